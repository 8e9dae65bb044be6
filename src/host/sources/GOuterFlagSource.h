// Record of an outer flag (a notch) at an outline point of a piece. Parents: the piece and
// the point.
#pragma once
#include "host/sources/GFlagSource.h"

class GComLine;

class GOuterFlagSource : public GFlagSource {
  VEXA_DECLARE_CLASS(GOuterFlagSource)
 public:
  static constexpr int kKind = 50;
  GOuterFlagSource() = default;
  GOuterFlagSource(GComLine* flag, GObject* piece, GPoint* at);

  int GetKind() const override { return kKind; }

 protected:
  // A notch of kNotchLength from the point, perpendicular to the piece's contour there (the
  // bisector at a corner), into the piece.
  bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) override;
};
