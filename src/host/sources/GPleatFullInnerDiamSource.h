// Record of a dart inside a piece bounded by two drawn curves from S to E. Parents S, E,
// curve 1, curve 2; the outline runs S, curve 1 to E, curve 2 back to S. It has no mouth on
// the outline, so it offers no legs to correct.
#pragma once
#include "host/sources/GPleatSource.h"

class GCurve;

class GPleatFullInnerDiamSource : public GPleatSource {
  VEXA_DECLARE_CLASS(GPleatFullInnerDiamSource)
 public:
  static constexpr int kKind = 34;
  GPleatFullInnerDiamSource() = default;
  GPleatFullInnerDiamSource(GOutline* outline, GObject* piece, GPoint* s, GPoint* e, GCurve* curve1, GCurve* curve2);

  int GetKind() const override { return kKind; }
  int GetPleatPoints(GPoint**, GPoint**, GPoint**, GPoint**) const override { return 0; }

 protected:
  std::vector<GObject*> ContourMembers() const override;
};
