/*
 * Finds the end of a dart cap on the D side: the seam point that is as far from the bend C2 as the
 * peak C1 is. Peak and bend are read as parents 4 and 5, so both must be placed before this point
 * is computed.
 */
#include "host/sources/GSourcePleateCEPoint.h"

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSeamPath.h"

VEXA_IMPLEMENT_CLASS(GSourcePleateCEPoint, GDartCapSource)

GSourcePleateCEPoint::GSourcePleateCEPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1,
                                           GPoint* c2, GPoint* neighbour, GPoint* anchor)
    : GDartCapSource(result, d, e, f, g) {
  for (GPoint* p : {c1, c2, neighbour, anchor}) AddSrc(p);
  Update();
}

GSourcePleateCEPoint::GSourcePleateCEPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1,
                                           GPoint* c2, GCurve* neighbour)
    : GDartCapSource(result, d, e, f, g) {
  // The list type is spelled out because point and curve pointers differ, and a plain braced list
  // could not deduce one common type.
  for (GObject* p : std::initializer_list<GObject*>{c1, c2, neighbour}) AddSrc(p);
  Update();
}

bool GSourcePleateCEPoint::ComputePosition(double& x, double& y) {
  const GPoint *d, *e, *f, *g;
  const GPoint *c1 = PointAt(4), *c2 = PointAt(5);
  if (!Legs(d, e, f, g) || !c1 || !c2) return Fail("cap end needs four leg points, the peak and the bend");
  GSeamPath seam;
  if (!Seam(6, 8, *d, *f, seam)) return Fail("seam beyond D has no length");
  // A seam too short for this distance is no failure: the point then goes to the seam's end.
  seam.PointAtDistance(c2->x, c2->y, GMath::Distance(*c1, *c2), x, y);
  return true;
}
