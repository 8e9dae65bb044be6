// Record of a point of a strip laid along a curve: the segment F1-F2 is laid along the curve
// about the curve point S (S matching the midpoint of F1-F2), and the result is the curve
// point that corresponds to F.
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
  // With u the unit of F1->F2 and M their midpoint, the curve point at arc length
  // arc(S) + sign * (F - M).u, sign +1 when u runs with the curve at S (clamped to the curve).
  bool ComputePosition(double& x, double& y) override;
};
