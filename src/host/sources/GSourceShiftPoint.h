// Record of a point shifted relative to a line: P moved by `along` in the direction A->B and by
// `across` to the right of it (lengths), the shift a half of a piece gets when it slides along
// a cut A-B and away from it.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceShiftPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceShiftPoint)
 public:
  static constexpr int kKind = 22;
  GSourceShiftPoint() = default;
  GSourceShiftPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* p, GData* along, GData* across);

  int GetKind() const override { return kKind; }

 protected:
  // P + along * u + across * (right normal of u), u the unit of A->B; degenerate when A = B.
  bool ComputePosition(double& x, double& y) override;
};
