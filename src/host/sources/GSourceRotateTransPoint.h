// Record of a point turned about an apex A by the angle from A-B to A-C (a dart transfer):
// the result keeps the base point's distance to A.
#pragma once
#include "host/sources/GPointSource.h"

class GSourceRotateTransPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceRotateTransPoint)
 public:
  static constexpr int kKind = 4;
  GSourceRotateTransPoint() = default;
  GSourceRotateTransPoint(GPoint* result, GPoint* base, GPoint* apex, GPoint* from, GPoint* to);

  int GetKind() const override { return kKind; }

 protected:
  // The base point turned about the apex by the signed angle from apex->from to apex->to.
  bool ComputePosition(double& x, double& y) override;
};
