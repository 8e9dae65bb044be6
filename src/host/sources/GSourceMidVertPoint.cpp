/*
 * Places a point on the perpendicular bisector of two points, at a signed length from their
 * midpoint. The constructor first offers the present position as the length, then updates, and
 * ComputePosition works from the stored value.
 */
#include "host/sources/GSourceMidVertPoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSourceVertPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceMidVertPoint, GPointSource)

GSourceMidVertPoint::GSourceMidVertPoint(GPoint* result, GPoint* p1, GPoint* p2, GData* length)
    : GPointSource(result) {
  AddSrc(p1);
  AddSrc(p2);
  AddData(length);
  // Has to come before Update, which may move the result. With P1 (0,0), P2 (10,0) and the result
  // at (5,3) the offered length is 3.
  if (result && p1 && p2) AdoptUnsetValue(0, GSourceVertPoint::AcrossDistance(*p1, *p2, result->x, result->y));
  Update();
}

bool GSourceMidVertPoint::ComputePosition(double& x, double& y) {
  const GPoint *p1 = PointAt(0), *p2 = PointAt(1);
  double length = 0.0;
  if (!p1 || !p2 || !ValueAt(0, length)) return Fail("bisector point needs two points and a length");
  const double mx = (p1->x + p2->x) / 2, my = (p1->y + p2->y) / 2;
  if (!GMath::GetVertPoint(x, y, p1->x, p1->y, p2->x, p2->y, mx, my, length)) return Fail("P1 and P2 coincide");
  return true;
}
