// Record of an inner flag (a drill mark) at a point inside a piece.
#pragma once
#include "host/sources/GFlagSource.h"

class GComLine;

class GInnerFlagSource : public GFlagSource {
  VEXA_DECLARE_CLASS(GInnerFlagSource)
 public:
  static constexpr int kKind = 52;
  GInnerFlagSource() = default;
  GInnerFlagSource(GComLine* flag, GPoint* at);

  int GetKind() const override { return kKind; }

 protected:
  // A cross of arms kMarkArm centred on the point, drawn as one polyline: left to right,
  // back to the centre, then up to down.
  bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) override;
};
