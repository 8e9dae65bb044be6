// Record of the foot of the perpendicular from a point X on the line P0-P1.
#pragma once
#include "host/sources/GPointSource.h"

class GSourceVertFootPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceVertFootPoint)
 public:
  static constexpr int kKind = 8;
  GSourceVertFootPoint() = default;
  GSourceVertFootPoint(GPoint* result, GPoint* p0, GPoint* p1, GPoint* x);

  int GetKind() const override { return kKind; }

 protected:
  // The orthogonal projection of X on the line through P0 and P1.
  bool ComputePosition(double& x, double& y) override;
};
