// Record of a point turned about a dart's apex A by a fraction of the dart angle (the signed
// angle from A-B to A-C). With parents A, B, C the turned point is B (where B lands when a
// ratio r of the dart is transferred); with A, B, C, X it is X. The ratio value is a plain
// fraction: 1 turns by the whole dart angle.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceAnglePartPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceAnglePartPoint)
 public:
  static constexpr int kKind = 6;
  GSourceAnglePartPoint() = default;
  GSourceAnglePartPoint(GPoint* result, GPoint* apex, GPoint* b, GPoint* c, GData* ratio);
  GSourceAnglePartPoint(GPoint* result, GPoint* apex, GPoint* b, GPoint* c, GPoint* moved, GData* ratio);

  int GetKind() const override { return kKind; }

 protected:
  // B (or the fourth parent) turned about A by ratio * angle(A; B -> C).
  bool ComputePosition(double& x, double& y) override;
};
