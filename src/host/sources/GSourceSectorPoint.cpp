/*
 * Computes where a point lands when a cut A-B is opened by separate amounts at its two ends,
 * either by a parallel shift or by a rigid turn about a hinge on the line A-B.
 */
#include "host/sources/GSourceSectorPoint.h"

#include <cmath>

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceSectorPoint, GPointSource)

GSourceSectorPoint::GSourceSectorPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* p, GData* amountA,
                                       GData* amountB)
    : GPointSource(result) {
  for (GPoint* q : {a, b, p}) AddSrc(q);
  AddData(amountA);
  AddData(amountB);
  Update();
}

bool GSourceSectorPoint::ComputePosition(double& x, double& y) {
  const GPoint *a = PointAt(0), *b = PointAt(1), *p = PointAt(2);
  double da = 0.0, db = 0.0;
  if (!a || !b || !p || !ValueAt(0, da) || !ValueAt(1, db)) return Fail("opened point needs a cut, a point and two amounts");
  const double length = GMath::Distance(*a, *b);
  if (length == 0.0) return Fail("cut has zero length");
  const double ux = (b->x - a->x) / length, uy = (b->y - a->y) / length;
  const double spread = da - db;
  // Equal amounts have no hinge, and the division by spread below would be by zero.
  if (spread == 0.0) {
    x = p->x + uy * da;  // right normal of A->B is (uy, -ux)
    y = p->y - ux * da;
    return true;
  }
  // Keeps the argument of asin at 1 or less; at the limit the turn is a half circle.
  if (std::fabs(spread) > 2.0 * length) return Fail("opening amounts differ by more than twice the cut length");
  // With dA 3, dB 1 and length 10 the hinge is 1.5, that is 15 from A and 5 beyond B. Amounts of
  // opposite sign put it between A and B.
  const double hinge = da / spread;
  const double hx = a->x + hinge * (b->x - a->x), hy = a->y + hinge * (b->y - a->y);
  // In that example sin(angle / 2) is 0.1, so the arms of 15 and 5 give chords of 3 and 1.
  const double angle = (spread > 0 ? 2.0 : -2.0) * std::asin(std::fabs(spread) / (2.0 * length));
  GMath::Rotate(x, y, p->x, p->y, hx, hy, angle);
  return true;
}
