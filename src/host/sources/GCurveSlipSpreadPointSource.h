// Record of a point of a strip laid along a curve: the segment F1-F2 is laid along the curve
// about the curve point S (S matching the midpoint of F1-F2), and the result is the curve
// point that corresponds to F. F1 and F2 land where the chord between them is as long as
// F1-F2, at equal arc distances from S, so that a strip carried from F1-F2 onto them keeps
// its size.
#pragma once
#include "host/sources/GPointSource.h"

class GCurve;

class GCurveSlipSpreadPointSource : public GPointSource {
  VEXA_DECLARE_CLASS(GCurveSlipSpreadPointSource)
 public:
  static constexpr int kKind = 15;
  GCurveSlipSpreadPointSource() = default;
  GCurveSlipSpreadPointSource(GPoint* result, GCurve* curve, GPoint* s, GPoint* f1, GPoint* f2, GPoint* f);

  int GetKind() const override { return kKind; }

 protected:
  // With u the unit of F1->F2, M their midpoint and h the half arc of S's chord as long as
  // F1-F2, the curve point at arc length arc(S) + sign * (F - M).u * 2h / |F1F2|, sign +1 when
  // u runs with the curve at S (clamped to the curve). On a straight curve h is half of F1-F2.
  bool ComputePosition(double& x, double& y) override;

 private:
  // The arc distance h for which the curve points at arc - h and arc + h (clamped to the
  // curve) are `chord` apart; the whole length when no chord of the curve is that long.
  static double HalfArcOfChord(const GCurve& curve, double at, double chord);
};
