/*
 * Carries a point along with a segment: it is shifted, turned and scaled just as from1-from2
 * becomes to1-to2. ComputePosition finds its five parents by the order in which the constructor
 * adds them.
 */
#include "host/sources/GSourceLikePoint.h"

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceLikePoint, GPointSource)

GSourceLikePoint::GSourceLikePoint(GPoint* result, GPoint* base, GPoint* from1, GPoint* from2, GPoint* to1,
                                   GPoint* to2)
    : GPointSource(result) {
  for (GPoint* p : {base, from1, from2, to1, to2}) AddSrc(p);
  Update();
}

bool GSourceLikePoint::ComputePosition(double& x, double& y) {
  const GPoint *base = PointAt(0), *from1 = PointAt(1), *from2 = PointAt(2), *to1 = PointAt(3), *to2 = PointAt(4);
  if (!base || !from1 || !from2 || !to1 || !to2) return Fail("carried point needs five points");
  // The scale is relative to this segment's length, so a zero length leaves it undefined. A zero
  // length to1-to2 is not refused here.
  if (from1->x == from2->x && from1->y == from2->y) return Fail("reference segment has zero length");
  GMath::RelativePoint(x, y, *from1, *from2, *to1, *to2, *base);
  return true;
}
