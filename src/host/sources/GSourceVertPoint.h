// Record of a point standing at a length across the line a->b (left positive), at the point
// `at`. A length created without a number of its own takes the across-distance at which the
// tool placed the result.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceVertPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceVertPoint)
 public:
  static constexpr int kKind = 7;
  GSourceVertPoint() = default;
  GSourceVertPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* at, GData* length);

  int GetKind() const override { return kKind; }
  // Signed distance of (x, y) across the directed line a->b, left positive; 0 when a = b.
  static double AcrossDistance(const GPoint& a, const GPoint& b, double x, double y);

 protected:
  // at + length * (left unit normal of a->b).
  bool ComputePosition(double& x, double& y) override;
};
