// Record of a diamond dart lying inside a piece: members tip, widest point, tip, widest point
// and the first tip again. It has no mouth on the outline, so it offers no legs to correct.
#pragma once
#include "host/sources/GPleatSource.h"

class GPleatInnerDiamSource : public GPleatSource {
  VEXA_DECLARE_CLASS(GPleatInnerDiamSource)
 public:
  static constexpr int kKind = 32;
  GPleatInnerDiamSource() = default;
  explicit GPleatInnerDiamSource(GOutline* outline) : GPleatSource(outline, nullptr) {}

  int GetKind() const override { return kKind; }
  int GetPleatPoints(GPoint**, GPoint**, GPoint**, GPoint**) const override { return 0; }
};
