/*
 * Finds where a line beside a dart, at a given width, crosses a curve. GSourcePleateVertPoint
 * turns the four points and the width into that line and a foot on it, GSeamPath takes in the
 * whole curve, and the two are then crossed. Each step needs the one before it, and a failure
 * stops with its own reason.
 */
#include "host/sources/GCurvePleateVertPointSource.h"

#include "host/objects/GCurve.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSeamPath.h"
#include "host/sources/GSourcePleateVertPoint.h"

VEXA_IMPLEMENT_CLASS(GCurvePleateVertPointSource, GPointSource)

GCurvePleateVertPointSource::GCurvePleateVertPointSource(GPoint* result, GCurve* curve, GPoint* c, GPoint* d,
                                                         GPoint* e, GPoint* f, GData* width)
    : GPointSource(result) {
  AddSrc(curve);
  // ComputePosition reads these back by index, 1 to 4 after the curve, so the order must not
  // change.
  for (GPoint* p : {c, d, e, f}) AddSrc(p);
  AddData(width);
  Update();
}

bool GCurvePleateVertPointSource::ComputePosition(double& x, double& y) {
  const GCurve* curve = ParentAs<GCurve>(0);
  const GPoint *c = PointAt(1), *d = PointAt(2), *e = PointAt(3), *f = PointAt(4);
  double width = 0.0;
  if (!curve || !c || !d || !e || !f || !ValueAt(0, width)) return Fail("dart leg end needs a curve, four points and a width");
  double line[4], footX, footY;
  if (!GSourcePleateVertPoint::SideLine(*c, *d, *e, *f, width, line, footX, footY)) {
    return Fail("dart side has no direction");
  }
  GSeamPath path;
  if (!path.BuildWhole(*curve)) return Fail("curve has zero length");
  // The line can cross the curve more than once; the foot decides which crossing is taken.
  if (!path.CrossLine(line[0], line[1], line[2], line[3], footX, footY, x, y)) return Fail("dart side misses the curve");
  return true;
}
