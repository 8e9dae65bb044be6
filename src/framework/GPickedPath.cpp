/*
 * Decides whether a pick may extend a path of points and curves, and turns an accepted path into
 * sample coordinates.
 */
#include "framework/GPickedPath.h"

#include "framework/GPickList.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"

namespace {
bool CurveHolds(const GObject* curve, const GObject* point) {
  const GCurveSource* record = static_cast<const GCurve*>(curve)->GetCurveSource();
  return record && record->IsOnCurvePoint(static_cast<const GPoint*>(point));
}
}  // namespace

bool ContinuesPath(const GObject* beforeLast, const GObject* last, const GObject* next) {
  if (!last || !next) return false;
  if (next->Is<GCurve>()) return last->Is<GPoint>() && CurveHolds(next, last);
  if (!next->Is<GPoint>()) return false;
  if (last->Is<GPoint>()) return true;
  // With P1, C picked, P2 on C is accepted but P1 is refused, as it would lead back out of the
  // curve's entry. A second curve directly after C is refused above, since a curve must follow a
  // point.
  return last->Is<GCurve>() && CurveHolds(last, next) && next != beforeLast;
}

void SamplePath(const GPickList& entries, int count, std::vector<double>& xs, std::vector<double>& ys) {
  for (int i = 0; i < count; ++i) {
    const GObject* entry = entries.GetAt(i);
    if (entry->Is<GPoint>()) {
      // For P1, C, P2 and count 3, this adds P1, the stretch of C between them, then P2. With
      // count 2 the curve has no end yet and adds nothing.
      xs.push_back(entries.PointAt(i)->x);
      ys.push_back(entries.PointAt(i)->y);
    } else if (entry->Is<GCurve>() && i > 0 && i + 1 < count && entries.GetAt(i - 1)->Is<GPoint>() &&
               entries.GetAt(i + 1)->Is<GPoint>()) {
      const GPoint* from = entries.PointAt(i - 1);
      const GPoint* to = entries.PointAt(i + 1);
      static_cast<const GCurve*>(entry)->InterceptPolyline(from->x, from->y, to->x, to->y, xs, ys);
    }
  }
}
