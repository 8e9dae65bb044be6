/*
 * Places a point at a signed length across the line A-B, standing at a third point. AcrossDistance
 * is the reverse measurement, used to offer a length before the first update.
 */
#include "host/sources/GSourceVertPoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceVertPoint, GPointSource)

GSourceVertPoint::GSourceVertPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* at, GData* length)
    : GPointSource(result) {
  for (GPoint* p : {a, b, at}) AddSrc(p);
  AddData(length);
  if (result && a && b) AdoptUnsetValue(0, AcrossDistance(*a, *b, result->x, result->y));
  Update();
}

// The cross product of A->B and A->point divided by |AB|, positive on the left. With A (0,0), B
// (4,0) and the point (1,3) it is 12 / 4 = 3. Coinciding ends give 0 instead of a division by
// zero.
double GSourceVertPoint::AcrossDistance(const GPoint& a, const GPoint& b, double x, double y) {
  const double d = GMath::Distance(a, b);
  if (d == 0.0) return 0.0;
  return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / d;
}

bool GSourceVertPoint::ComputePosition(double& x, double& y) {
  const GPoint *a = PointAt(0), *b = PointAt(1), *at = PointAt(2);
  double length = 0.0;
  if (!a || !b || !at || !ValueAt(0, length)) return Fail("across point needs a line, a point and a length");
  if (!GMath::GetVertPoint(x, y, a->x, a->y, b->x, b->y, at->x, at->y, length)) return Fail("line has zero length");
  return true;
}
