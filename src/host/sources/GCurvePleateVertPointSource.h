// Record of a leg end of a diamond dart on an outline curve: the point of the curve at a half
// width across the dart. Parents: the curve, c, d (the side: left of c->d is positive) and
// e, f (the dart's direction); value: the half width.
#pragma once
#include "host/sources/GPointSource.h"

class GCurve;
class GData;

class GCurvePleateVertPointSource : public GPointSource {
  VEXA_DECLARE_CLASS(GCurvePleateVertPointSource)
 public:
  static constexpr int kKind = 21;
  GCurvePleateVertPointSource() = default;
  GCurvePleateVertPointSource(GPoint* result, GCurve* curve, GPoint* c, GPoint* d, GPoint* e, GPoint* f,
                              GData* width);

  int GetKind() const override { return kKind; }

 protected:
  // The crossing of the curve with the side line of GSourcePleateVertPoint nearest to where
  // the dart's side starts (the foot of e on that line).
  bool ComputePosition(double& x, double& y) override;
};
