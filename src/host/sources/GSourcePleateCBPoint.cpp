/*
 * Finds the bend point of a dart cap by crossing the seam's tangent at D with the line C1-F
 * mirrored in the dart's centre line. The four leg points come first among the parents, C1 is
 * parent 4 and the seam's parents follow, so the constructors and the indices in ComputePosition
 * must stay in step.
 */
#include "host/sources/GSourcePleateCBPoint.h"

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSeamPath.h"

VEXA_IMPLEMENT_CLASS(GSourcePleateCBPoint, GDartCapSource)

GSourcePleateCBPoint::GSourcePleateCBPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1,
                                           GPoint* neighbour, GPoint* anchor)
    : GDartCapSource(result, d, e, f, g) {
  for (GPoint* p : {c1, neighbour, anchor}) AddSrc(p);
  Update();
}

GSourcePleateCBPoint::GSourcePleateCBPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1,
                                           GCurve* neighbour)
    : GDartCapSource(result, d, e, f, g) {
  AddSrc(c1);
  AddSrc(neighbour);
  Update();
}

bool GSourcePleateCBPoint::ComputePosition(double& x, double& y) {
  const GPoint *d, *e, *f, *g;
  const GPoint* c1 = PointAt(4);
  double c1x, c1y, c2x, c2y;
  if (!Legs(d, e, f, g) || !c1) return Fail("cap bend point needs four leg points and the peak");
  if (!CentreLine(c1x, c1y, c2x, c2y)) return Fail("dart has no centre line");
  GSeamPath seam;
  // The neighbour is parent 5 in both forms; 7 equals the parent count of the point form, while
  // the curve form has 6.
  if (!Seam(5, 7, *d, *f, seam)) return Fail("seam beyond D has no length");
  double ux, uy;
  seam.StartDirection(ux, uy);
  double px, py, fx, fy;
  // Both ends of C1-F are mirrored, so the edge is right even if C1 is not exactly on the centre
  // line.
  GMath::GetSymmetryPoint(px, py, c1x, c1y, c2x, c2y, c1->x, c1->y);
  GMath::GetSymmetryPoint(fx, fy, c1x, c1y, c2x, c2y, f->x, f->y);
  if (GMath::IntersectPoint(x, y, d->x, d->y, d->x + ux, d->y + uy, px, py, fx, fy)) return true;
  // On a straight seam the cap edge runs along the seam through D: the bend is D itself.
  double footX, footY;
  // A failed crossing does not tell coinciding lines from merely parallel ones, so the distance of
  // D from the mirrored edge decides. The tolerance grows with the edge: for a length of 99 it is
  // 1e-7.
  GMath::MapPoint(footX, footY, d->x, d->y, px, py, fx, fy);
  if (GMath::Distance(footX, footY, d->x, d->y) <= 1e-9 * (1.0 + GMath::Distance(px, py, fx, fy))) {
    x = d->x;
    y = d->y;
    return true;
  }
  return Fail("seam tangent at D is parallel to the cap edge");
}
