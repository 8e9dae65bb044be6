// Record of a point carried with a segment: the result stands to segment to1-to2 as the base
// point stands to segment from1-from2 (the similarity taking from1 to to1 and from2 to to2).
#pragma once
#include "host/sources/GPointSource.h"

class GSourceLikePoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceLikePoint)
 public:
  static constexpr int kKind = 3;
  GSourceLikePoint() = default;
  GSourceLikePoint(GPoint* result, GPoint* base, GPoint* from1, GPoint* from2, GPoint* to1, GPoint* to2);

  int GetKind() const override { return kKind; }

 protected:
  // The image of the base point under the similarity carrying from1-from2 onto to1-to2.
  bool ComputePosition(double& x, double& y) override;
};
