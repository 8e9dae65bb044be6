// Record of a notch at a dart's leg end: parents the piece, the leg's inner end E and the
// leg end D on the outline.
#pragma once
#include "host/sources/GFlagSource.h"

class GComLine;

class GOuterLineFlagSource : public GFlagSource {
  VEXA_DECLARE_CLASS(GOuterLineFlagSource)
 public:
  static constexpr int kKind = 51;
  GOuterLineFlagSource() = default;
  GOuterLineFlagSource(GComLine* flag, GObject* piece, GPoint* from, GPoint* at);

  int GetKind() const override { return kKind; }

 protected:
  // A notch of kNotchLength from D along the leg towards E.
  bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) override;
};
