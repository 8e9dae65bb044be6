// Record of a point of an opened cut. The cut A-B is opened by dA at A and dB at B (lengths,
// positive to the right of A->B): the moving side turns rigidly about the hinge point of the
// line A-B where the opening is zero, so that A moves by the chord dA and B by the chord dB
// (equal amounts give a parallel shift). The result is where P lands under that movement;
// for P = A and P = B these are the two ends of the opened cut.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceSectorPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceSectorPoint)
 public:
  static constexpr int kKind = 11;
  GSourceSectorPoint() = default;
  GSourceSectorPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* p, GData* amountA, GData* amountB);

  int GetKind() const override { return kKind; }

 protected:
  // Hinge H = A + dA / (dA - dB) * (B - A), turn = sign(dA - dB) * 2 asin(|dA - dB| / 2|AB|);
  // with dA = dB a shift by dA along the right normal. Degenerate when |dA - dB| > 2|AB|.
  bool ComputePosition(double& x, double& y) override;
};
