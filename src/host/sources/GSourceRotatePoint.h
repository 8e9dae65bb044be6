// Record of a point turned about a centre by an angle value (degrees, counter-clockwise).
// An angle created without a number of its own takes the angle at which the tool placed the
// result.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourceRotatePoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceRotatePoint)
 public:
  static constexpr int kKind = 5;
  GSourceRotatePoint() = default;
  GSourceRotatePoint(GPoint* result, GPoint* centre, GPoint* from, GData* angle);

  int GetKind() const override { return kKind; }

 protected:
  // `from` turned about `centre` by the angle value.
  bool ComputePosition(double& x, double& y) override;
};
