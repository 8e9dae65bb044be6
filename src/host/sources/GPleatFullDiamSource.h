// Record of a dart whose sides are drawn curves from the apex S: curve 1 from S to E1 and
// curve 2 from S to E2, E1 and E2 on the outline. Parents S, E1, E2, curve 1, curve 2; the
// outline runs E1, curve 1 back to S, curve 2 out to E2, and closes across the mouth.
#pragma once
#include "host/sources/GPleatSource.h"

class GCurve;

class GPleatFullDiamSource : public GPleatSource {
  VEXA_DECLARE_CLASS(GPleatFullDiamSource)
 public:
  static constexpr int kKind = 33;
  GPleatFullDiamSource() = default;
  GPleatFullDiamSource(GOutline* outline, GObject* piece, GPoint* s, GPoint* e1, GPoint* e2, GCurve* curve1,
                       GCurve* curve2);

  int GetKind() const override { return kKind; }
  // D = E1 and F = E2; E and G are the curves' points next to them, so that the legs follow
  // the curves' directions at the mouth (S for a curve of two points).
  int GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const override;

 protected:
  std::vector<GObject*> ContourMembers() const override;

 private:
  // The point of `curve` next to its end `end`, or S.
  GPoint* NextTo(const GCurve* curve, const GPoint* end) const;
};
