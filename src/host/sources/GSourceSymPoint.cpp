/*
 * Mirrors a base point in an axis taken from one, two or four further points. The form is not
 * stored: Axis tells it from the parent count, 2, 3 or 5, so another form would need a count of
 * its own.
 */
#include "host/sources/GSourceSymPoint.h"

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceSymPoint, GPointSource)

GSourceSymPoint::GSourceSymPoint(GPoint* result, GPoint* base, GPoint* axis1, GPoint* axis2) : GPointSource(result) {
  AddSrc(base);
  AddSrc(axis1);
  AddSrc(axis2);
  Update();
}

GSourceSymPoint::GSourceSymPoint(GPoint* result, GPoint* base, GPoint* centre) : GPointSource(result) {
  AddSrc(base);
  AddSrc(centre);
  Update();
}

GSourceSymPoint::GSourceSymPoint(GPoint* result, GPoint* base, GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4)
    : GPointSource(result) {
  AddSrc(base);
  AddSrc(p1);
  AddSrc(p2);
  AddSrc(p3);
  AddSrc(p4);
  Update();
}

// Gives two points of the axis, or false for a null axis parent or an unknown count. Whether the
// two points differ is left to ComputePosition.
bool GSourceSymPoint::Axis(double& ax, double& ay, double& bx, double& by) const {
  for (int i = 1; i < GetSrcCount(); ++i) {
    if (!PointAt(i)) return false;
  }
  switch (GetSrcCount()) {
    case 2:
      // Only the direction matters for a vertical axis, so the second point just needs the same x
      // and a different y.
      ax = bx = PointAt(1)->x;
      ay = PointAt(1)->y;
      by = ay + 100.0;
      return true;
    case 3:
      ax = PointAt(1)->x, ay = PointAt(1)->y, bx = PointAt(2)->x, by = PointAt(2)->y;
      return true;
    case 5:
      // Parent 1 pairs with 3 and 2 with 4: (0,0) with (4,0) and (0,10) with (4,10) give the axis
      // from (2,0) to (2,10).
      ax = (PointAt(1)->x + PointAt(3)->x) / 2, ay = (PointAt(1)->y + PointAt(3)->y) / 2;
      bx = (PointAt(2)->x + PointAt(4)->x) / 2, by = (PointAt(2)->y + PointAt(4)->y) / 2;
      return true;
    default:
      return false;
  }
}

bool GSourceSymPoint::ComputePosition(double& x, double& y) {
  const GPoint* base = PointAt(0);
  double ax = 0, ay = 0, bx = 0, by = 0;
  if (!base || !Axis(ax, ay, bx, by)) return Fail("mirror needs a base point and axis points");
  // Tested on the derived axis because four distinct points can still share one midpoint, as the
  // two diagonals of a rectangle do.
  if (ax == bx && ay == by) return Fail("mirror axis has zero length");
  GMath::GetSymmetryPoint(x, y, ax, ay, bx, by, base->x, base->y);
  return true;
}
