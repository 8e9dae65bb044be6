// Record of a diamond dart opening on the outline: members leg end, widest point, tip, widest
// point, leg end; the legs run from each leg end to the widest point on its side.
#pragma once
#include "host/sources/GPleatSource.h"

class GPleatDiamSource : public GPleatSource {
  VEXA_DECLARE_CLASS(GPleatDiamSource)
 public:
  static constexpr int kKind = 31;
  GPleatDiamSource() = default;
  GPleatDiamSource(GOutline* outline, GObject* piece) : GPleatSource(outline, piece) {}

  int GetKind() const override { return kKind; }
  // D = member 0, E = member 1, F = member 4, G = member 3.
  int GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const override;
};
