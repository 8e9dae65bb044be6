/*
 * Drops a perpendicular from a point to the line through two others, read in the constructor's
 * order.
 */
#include "host/sources/GSourceVertFootPoint.h"

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceVertFootPoint, GPointSource)

GSourceVertFootPoint::GSourceVertFootPoint(GPoint* result, GPoint* p0, GPoint* p1, GPoint* x) : GPointSource(result) {
  for (GPoint* p : {p0, p1, x}) AddSrc(p);
  Update();
}

bool GSourceVertFootPoint::ComputePosition(double& x, double& y) {
  const GPoint *p0 = PointAt(0), *p1 = PointAt(1), *from = PointAt(2);
  if (!p0 || !p1 || !from) return Fail("foot point needs a line and a point");
  // The foot may lie outside P0-P1: (12,5) over the line (0,0)-(10,0) gives (12,0).
  if (!GMath::MapPoint(x, y, from->x, from->y, p0->x, p0->y, p1->x, p1->y)) return Fail("line has zero length");
  return true;
}
