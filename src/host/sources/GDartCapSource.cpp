/*
 * Gives the dart-cap records their leg points, fold line and seam path. CentreLine reads its
 * points through Legs, and a false return from these helpers sets no status, so reporting is left
 * to the caller.
 */
#include "host/sources/GDartCapSource.h"

#include "host/objects/GPoint.h"
#include "host/sources/GSeamPath.h"

VEXA_IMPLEMENT_ABSTRACT_CLASS(GDartCapSource, GPointSource)

GDartCapSource::GDartCapSource(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g) : GPointSource(result) {
  for (GPoint* p : {d, e, f, g}) AddSrc(p);
}

bool GDartCapSource::Legs(const GPoint*& d, const GPoint*& e, const GPoint*& f, const GPoint*& g) const {
  // The outputs are written even when one is null, so test the return value before using them.
  d = PointAt(0), e = PointAt(1), f = PointAt(2), g = PointAt(3);
  return d && e && f && g;
}

bool GDartCapSource::CentreLine(double& ax, double& ay, double& bx, double& by) const {
  const GPoint *d, *e, *f, *g;
  if (!Legs(d, e, f, g)) return false;
  // With D (0,0), F (2,0) and both E and G at (1,5), the line runs from (1,0) to (1,5).
  ax = (d->x + f->x) / 2, ay = (d->y + f->y) / 2;
  bx = (e->x + g->x) / 2, by = (e->y + g->y) / 2;
  return ax != bx || ay != by;
}

bool GDartCapSource::Seam(int neighbour, int pointFormCount, const GPoint& leg, const GPoint& other,
                          GSeamPath& seam) const {
  // The parent count alone tells the two forms apart, so adding a parent to a record changes where
  // its seam starts.
  const GPoint* start = GetSrcCount() == pointFormCount ? PointAt(neighbour + 1) : &leg;
  return start && seam.Build(GetAtSrc(neighbour), *start, other);
}
