// Record of the wedge inserted where a cut is opened: members opened A, opened B, B, A. It
// has an opening at each end of the cut: legs opened A - opened B with A - B, and opened B -
// opened A with B - A; an end whose amount is zero is closed and offers no opening.
#pragma once
#include "host/sources/GPlySource.h"

class GTwoPlySource : public GPlySource {
  VEXA_DECLARE_CLASS(GTwoPlySource)
 public:
  static constexpr int kKind = 41;
  GTwoPlySource() = default;
  explicit GTwoPlySource(GOutline* outline) : GPlySource(outline) {}

  int GetKind() const override { return kKind; }
  int GetPleatCount() const override;
  int GetPleatPointsAt(GPoint** d, GPoint** e, GPoint** f, GPoint** g, int i) const override;
};
