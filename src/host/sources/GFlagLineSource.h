// Record of a flag line of a piece, along a straight line (parents its head and tail points)
// or along another object of the piece (parent the object: a curve, polyline or line).
#pragma once
#include "host/sources/GFlagSource.h"

class GFlagLineSource : public GFlagSource {
  VEXA_DECLARE_CLASS(GFlagLineSource)
 public:
  static constexpr int kKind = 53;
  GFlagLineSource() = default;
  GFlagLineSource(GPolyline* flagLine, GPoint* head, GPoint* tail);
  GFlagLineSource(GPolyline* flagLine, GObject* along);

  int GetKind() const override { return kKind; }

 protected:
  // Two parents: the segment head-tail; one: the samples of the object followed.
  bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) override;
};
