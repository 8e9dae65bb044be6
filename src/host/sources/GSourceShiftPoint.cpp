/*
 * Shifts a point by one length along a line and another at right angles to it; the constructor
 * adds parents and values in the order ComputePosition indexes them, and only then calls Update.
 */
#include "host/sources/GSourceShiftPoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceShiftPoint, GPointSource)

GSourceShiftPoint::GSourceShiftPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* p, GData* along, GData* across)
    : GPointSource(result) {
  for (GPoint* q : {a, b, p}) AddSrc(q);
  AddData(along);
  AddData(across);
  Update();
}

bool GSourceShiftPoint::ComputePosition(double& x, double& y) {
  const GPoint *a = PointAt(0), *b = PointAt(1), *p = PointAt(2);
  double along = 0.0, across = 0.0;
  if (!a || !b || !p || !ValueAt(0, along) || !ValueAt(1, across)) {
    return Fail("shifted point needs a line, a point and two lengths");
  }
  const double length = GMath::Distance(*a, *b);
  if (length == 0.0) return Fail("line has zero length");
  const double ux = (b->x - a->x) / length, uy = (b->y - a->y) / length;
  // With A (0,0), B (10,0), P (3,4), along 2 and across 1, u is (1,0) and the result (5,3).
  x = p->x + along * ux + across * uy;  // right normal of A->B is (uy, -ux)
  y = p->y + along * uy - across * ux;
  return true;
}
