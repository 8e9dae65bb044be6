/*
 * Places a leg end where an outline edge a-b meets a side line of the dart, which runs along e->f
 * at a signed half width from c. SideLine builds that line without needing a record, and
 * ComputePosition uses its two points but not the foot.
 */
#include "host/sources/GSourcePleateVertPoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourcePleateVertPoint, GPointSource)

GSourcePleateVertPoint::GSourcePleateVertPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* c, GPoint* d, GPoint* e,
                                               GPoint* f, GData* width)
    : GPointSource(result) {
  for (GPoint* p : {a, b, c, d, e, f}) AddSrc(p);
  AddData(width);
  Update();
}

bool GSourcePleateVertPoint::SideLine(const GPoint& c, const GPoint& d, const GPoint& e, const GPoint& f,
                                      double width, double line[4], double& footX, double& footY) {
  if (GMath::Distance(e, f) == 0.0) return false;
  // Here c is both the start of the direction and the point to stand at. With c (0,0), d (10,0)
  // and width 3 the line starts at (0,3).
  if (!GMath::GetVertPoint(line[0], line[1], c.x, c.y, d.x, d.y, c.x, c.y, width)) return false;
  // Adding the whole vector e->f gives the second point; the check on e and f above ensures that
  // the line has a direction.
  line[2] = line[0] + (f.x - e.x);
  line[3] = line[1] + (f.y - e.y);
  GMath::MapPoint(footX, footY, e.x, e.y, line[0], line[1], line[2], line[3]);
  return true;
}

bool GSourcePleateVertPoint::ComputePosition(double& x, double& y) {
  const GPoint *a = PointAt(0), *b = PointAt(1), *c = PointAt(2), *d = PointAt(3), *e = PointAt(4), *f = PointAt(5);
  double width = 0.0;
  if (!a || !b || !c || !d || !e || !f || !ValueAt(0, width)) return Fail("dart leg end needs six points and a width");
  double line[4], footX, footY;
  if (!SideLine(*c, *d, *e, *f, width, line, footX, footY)) return Fail("dart side has no direction");
  // The line through a and b is crossed, not just the stretch between them, so the result can lie
  // beyond either end.
  if (!GMath::IntersectPoint(x, y, a->x, a->y, b->x, b->y, line[0], line[1], line[2], line[3])) {
    return Fail("outline edge is parallel to the dart side or has zero length");
  }
  return true;
}
