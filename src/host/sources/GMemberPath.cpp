/*
 * Builds one polyline by walking the member list once. Points go straight to the output, while a
 * curve looks at the entries on either side of it to decide how much of itself to add. Between two
 * points it cuts its own stretch; otherwise a copy of all its samples is turned to fit and then
 * appended.
 */
#include "host/sources/GMemberPath.h"

#include <algorithm>

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

namespace {
const GPoint* AsPoint(const GObject* o) { return o && o->Is<GPoint>() ? static_cast<const GPoint*>(o) : nullptr; }

void Push(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  // Exact comparison with the last sample only: points that differ by rounding both stay, and a
  // closed chain may still end on its first point.
  if (!xs.empty() && xs.back() == x && ys.back() == y) return;
  xs.push_back(x);
  ys.push_back(y);
}

// The whole curve, reversed when its end rather than its start meets the neighbour.
void WholeCurve(const GCurve& curve, const GPoint* before, const GPoint* after, std::vector<double>& cx,
                std::vector<double>& cy) {
  cx = curve.GetXArray();
  cy = curve.GetYArray();
  if (cx.empty()) return;
  const size_t last = cx.size() - 1;
  bool reverse = false;
  if (before) {
    // For samples running (0,0) to (10,0) after a point at (9,0), the last is 1 away and the first
    // 9, so the copy is reversed; a tie keeps the stored direction.
    reverse = GMath::Distance(before->x, before->y, cx[last], cy[last]) < GMath::Distance(before->x, before->y, cx[0], cy[0]);
  } else if (after) {
    reverse = GMath::Distance(after->x, after->y, cx[0], cy[0]) < GMath::Distance(after->x, after->y, cx[last], cy[last]);
  }
  if (reverse) {
    std::reverse(cx.begin(), cx.end());
    std::reverse(cy.begin(), cy.end());
  }
}
}  // namespace

void GMemberPath::Sample(const std::vector<GObject*>& members, bool closed, std::vector<double>& xs,
                         std::vector<double>& ys) {
  const int count = static_cast<int>(members.size());
  for (int k = 0; k < count; ++k) {
    const GObject* element = members[static_cast<size_t>(k)];
    if (const GPoint* p = AsPoint(element)) {
      Push(xs, ys, p->x, p->y);
      continue;
    }
    if (!element || !element->Is<GCurve>()) continue;
    const GCurve& curve = *static_cast<const GCurve*>(element);
    const bool hasBefore = closed || k > 0;
    const bool hasAfter = closed || k + 1 < count;
    // Adding count keeps the index non-negative: k = 0 of 4 gives 3. A neighbour that is itself a
    // curve yields null.
    const GPoint* before = hasBefore ? AsPoint(members[static_cast<size_t>((k - 1 + count) % count)]) : nullptr;
    const GPoint* after = hasAfter ? AsPoint(members[static_cast<size_t>((k + 1) % count)]) : nullptr;
    // The stretch is appended as Push would add it: repeats of the last sample dropped.
    if (before && after) {
      curve.InterceptPolyline(before->x, before->y, after->x, after->y, xs, ys);
      continue;
    }
    std::vector<double> cx, cy;
    WholeCurve(curve, before, after, cx, cy);
    for (size_t i = 0; i < cx.size(); ++i) Push(xs, ys, cx[i], cy[i]);
  }
}
