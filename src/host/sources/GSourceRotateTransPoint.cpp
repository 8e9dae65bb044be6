/*
 * Turns a base point about an apex by the signed angle between two directions. No angle is stored:
 * it is measured afresh from the parents at each computation.
 */
#include "host/sources/GSourceRotateTransPoint.h"

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceRotateTransPoint, GPointSource)

GSourceRotateTransPoint::GSourceRotateTransPoint(GPoint* result, GPoint* base, GPoint* apex, GPoint* from, GPoint* to)
    : GPointSource(result) {
  for (GPoint* p : {base, apex, from, to}) AddSrc(p);
  Update();
}

bool GSourceRotateTransPoint::ComputePosition(double& x, double& y) {
  const GPoint *base = PointAt(0), *apex = PointAt(1), *from = PointAt(2), *to = PointAt(3);
  if (!base || !apex || !from || !to) return Fail("turned point needs four points");
  if (GMath::Distance(*apex, *from) == 0.0 || GMath::Distance(*apex, *to) == 0.0) {
    return Fail("turn angle is undefined: a direction point lies on the apex");
  }
  // The two arms may differ in length. With the apex at (0,0), from (1,0) and to (0,5), the base
  // turns by 90 degrees and is not scaled.
  GMath::Rotate(x, y, *base, *apex, GMath::Angle(*apex, *from, *to));
  return true;
}
