/*
 * Projects F onto F1-F2 as a signed offset from the midpoint, then walks that offset along the
 * curve from S. ComputePosition stretches the offset by the ratio that HalfArcOfChord finds by
 * bisection, because a bent curve needs more arc than chord.
 */
#include "host/sources/GCurveSlipSpreadPointSource.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GCurveSlipSpreadPointSource, GPointSource)

GCurveSlipSpreadPointSource::GCurveSlipSpreadPointSource(GPoint* result, GCurve* curve, GPoint* s, GPoint* f1,
                                                         GPoint* f2, GPoint* f)
    : GPointSource(result) {
  // ComputePosition reads the parents by index, so the curve must stay at 0 and the points at 1 to
  // 4.
  AddSrc(curve);
  for (GPoint* p : {s, f1, f2, f}) AddSrc(p);
  Update();
}

bool GCurveSlipSpreadPointSource::ComputePosition(double& x, double& y) {
  const GCurve* curve = ParentAs<GCurve>(0);
  const GPoint *s = PointAt(1), *f1 = PointAt(2), *f2 = PointAt(3), *f = PointAt(4);
  if (!curve || !s || !f1 || !f2 || !f) return Fail("strip point needs a curve and four points");
  const double length = curve->Length();
  const double span = GMath::Distance(*f1, *f2);
  if (length == 0.0) return Fail("curve has zero length");
  if (span == 0.0) return Fail("strip segment has zero length");
  const double ux = (f2->x - f1->x) / span, uy = (f2->y - f1->y) / span;
  const double along = (f->x - (f1->x + f2->x) / 2) * ux + (f->y - (f1->y + f2->y) / 2) * uy;
  const double at = curve->Locate(s->x, s->y).arc;
  // The curve's direction at S, from points a little before and after it.
  const double step = std::min(0.01 * length, 0.05);
  double bx, by, ax, ay;
  curve->PointAtArc(std::max(0.0, at - step), bx, by);
  curve->PointAtArc(std::min(length, at + step), ax, ay);
  const double sign = (ax - bx) * ux + (ay - by) * uy < 0.0 ? -1.0 : 1.0;
  // Arc length per unit of strip: a span of 10 with half arc 5.5 gives 1.1, so an offset of 5
  // moves 5.5.
  const double stretch = 2.0 * HalfArcOfChord(*curve, at, span) / span;
  curve->PointAtArc(std::clamp(at + sign * along * stretch, 0.0, length), x, y);
  return true;
}

double GCurveSlipSpreadPointSource::HalfArcOfChord(const GCurve& curve, double at, double chord) {
  const double length = curve.Length();
  auto chordOf = [&](double h) {
    double x1, y1, x2, y2;
    curve.PointAtArc(std::clamp(at - h, 0.0, length), x1, y1);
    curve.PointAtArc(std::clamp(at + h, 0.0, length), x2, y2);
    return std::hypot(x2 - x1, y2 - y1);
  };
  // A chord is never longer than its arc: the half arc is at least half the chord.
  double low = chord / 2, high = low;
  // Fails on a bend, or where an end is clamped: with S at the start of a long straight curve,
  // chord 10 needs h = 10, not 5.
  if (chordOf(low) >= chord) return low;
  while (chordOf(high) < chord) {
    if (high >= length) return length;
    low = high;
    high = std::min(2 * high, length);
  }
  // The chord at low stays too short and the one at high long enough; the count ends the loop when
  // rounding stops the interval from shrinking.
  for (int i = 0; i < 100 && high - low > 1e-15 * length; ++i) {
    const double middle = (low + high) / 2;
    (chordOf(middle) < chord ? low : high) = middle;
  }
  return high;
}
