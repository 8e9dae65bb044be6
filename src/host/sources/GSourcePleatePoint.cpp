/*
 * Finds the peak of a dart cap by folding along leg F-G: the centre line is mirrored in the leg,
 * crossed with the seam beyond F, and the crossing is mirrored back.
 */
#include "host/sources/GSourcePleatePoint.h"

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSeamPath.h"

VEXA_IMPLEMENT_CLASS(GSourcePleatePoint, GDartCapSource)

GSourcePleatePoint::GSourcePleatePoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* anchor,
                                       GPoint* neighbour)
    : GDartCapSource(result, d, e, f, g) {
  // The anchor goes before the neighbour, the reverse of GSourcePleateCBPoint, because
  // ComputePosition takes the last parent as the neighbour in both forms.
  AddSrc(anchor);
  AddSrc(neighbour);
  Update();
}

GSourcePleatePoint::GSourcePleatePoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GCurve* neighbour)
    : GDartCapSource(result, d, e, f, g) {
  AddSrc(neighbour);
  Update();
}

bool GSourcePleatePoint::ComputePosition(double& x, double& y) {
  const GPoint *d, *e, *f, *g;
  double c1x, c1y, c2x, c2y;
  if (!Legs(d, e, f, g)) return Fail("dart cap needs four leg points");
  if (!CentreLine(c1x, c1y, c2x, c2y)) return Fail("dart has no centre line");
  if (GMath::Distance(*f, *g) == 0.0) return Fail("leg F-G has zero length");
  GSeamPath seam;
  // Six parents mean the point form, with the anchor in slot 4; the curve form has five, and its
  // seam starts at F.
  const GPoint* start = GetSrcCount() == 6 ? PointAt(4) : f;
  if (!start || !seam.Build(GetAtSrc(GetSrcCount() - 1), *start, *d)) return Fail("seam beyond F has no length");
  double m1x, m1y, m2x, m2y;
  GMath::GetSymmetryPoint(m1x, m1y, f->x, f->y, g->x, g->y, c1x, c1y);
  GMath::GetSymmetryPoint(m2x, m2y, f->x, f->y, g->x, g->y, c2x, c2y);
  double qx, qy;
  if (!seam.CrossLine(m1x, m1y, m2x, m2y, f->x, f->y, qx, qy)) return Fail("mirrored centre line misses the seam");
  // Mirroring twice in the same line restores a point, so this takes Q from the mirrored centre
  // line back to the real one.
  GMath::GetSymmetryPoint(x, y, f->x, f->y, g->x, g->y, qx, qy);
  return true;
}
