/*
 * Places a point at a fraction of the arc length of a path sampled from its parents. The parents'
 * order is the path's order, and the path can go on with fewer members: CanDropInputs gives the
 * verdict, DropInputs removes the entries without checking again.
 */
#include "host/sources/GSourcePartPoint.h"

#include <algorithm>

#include "host/objects/GData.h"
#include "host/objects/GPoint.h"
#include "host/objects/GPolyline.h"
#include "host/sources/GMemberPath.h"

VEXA_IMPLEMENT_CLASS(GSourcePartPoint, GPointSource)

GSourcePartPoint::GSourcePartPoint(GPoint* result, CTypedPtrArray<CPtrArray, GObject*>& members, GData* ratio)
    : GPointSource(result) {
  for (int i = 0; i < members.GetSize(); ++i) AddSrc(members.GetAt(i));
  AddData(ratio);
  Update();
}

bool GSourcePartPoint::ComputePosition(double& x, double& y) {
  double ratio = 0.0;
  if (!ValueAt(0, ratio)) return Fail("path point needs a ratio");
  std::vector<double> xs, ys;
  GMemberPath::Sample(m_parents, false, xs, ys);
  if (xs.empty()) return Fail("path has no points");
  GPolyline path;
  path.SetPoints(std::move(xs), std::move(ys));
  // On a path of length 40, ratio 0.25 asks for arc 10, while 1.5 is clamped and asks for 40, the
  // path's end.
  path.PointAtArc(std::clamp(ratio, 0.0, 1.0) * path.Length(), x, y);
  return true;
}

bool GSourcePartPoint::CanDropInputs(const std::unordered_set<const GObject*>& gone) const {
  // The ratio has no substitute, so losing it rules out survival however many members are left.
  if (GetAtData(0) && gone.count(GetAtData(0))) return false;
  const auto kept = std::count_if(m_parents.begin(), m_parents.end(), [&gone](GObject* m) { return !gone.count(m); });
  return kept >= 2;
}

void GSourcePartPoint::DropInputs(const std::unordered_set<const GObject*>& gone) {
  // remove_if keeps the survivors in their order, so the path still runs the same way.
  m_parents.erase(std::remove_if(m_parents.begin(), m_parents.end(), [&gone](GObject* m) { return gone.count(m) > 0; }),
                  m_parents.end());
}
