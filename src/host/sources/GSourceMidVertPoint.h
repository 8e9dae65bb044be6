// Record of a point on the perpendicular bisector of P1-P2, at a length from the midpoint
// (left of P1->P2 positive): the apex of a straight dart. A length created without a number
// of its own takes the across-distance at which the tool placed the result.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceMidVertPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceMidVertPoint)
 public:
  static constexpr int kKind = 9;
  GSourceMidVertPoint() = default;
  GSourceMidVertPoint(GPoint* result, GPoint* p1, GPoint* p2, GData* length);

  int GetKind() const override { return kKind; }

 protected:
  // midpoint(P1, P2) + length * (left unit normal of P1->P2).
  bool ComputePosition(double& x, double& y) override;
};
