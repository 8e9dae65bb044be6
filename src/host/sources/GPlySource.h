// Record of a ply band of a piece: an outline through four members (outline point, inner
// corner, inner corner, outline point). Its one opening has the legs from member 3 to member
// 2 and from member 0 to member 1.
#pragma once
#include "host/sources/GOutlineSource.h"

class GPlySource : public GOutlineSource {
  VEXA_DECLARE_CLASS(GPlySource)
 public:
  static constexpr int kKind = 40;
  GPlySource() = default;
  explicit GPlySource(GOutline* outline) : GOutlineSource(outline) {}

  int GetKind() const override { return kKind; }
  int GetPleatCount() const override;
  // Opening i as legs D-E and F-G; 0 when it has no four points or its mouth D-F is closed.
  int GetPleatPointsAt(GPoint** d, GPoint** e, GPoint** f, GPoint** g, int i) const override;
  // Every corner has its role: a ply that loses one goes with it.
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;

 protected:
  static constexpr int kCorners = 4;
  // LegsFromMembers, refused when the mouth D-F is closed (its two ends coincide).
  int Opening(int i, int j, int k, int l, GPoint** d, GPoint** e, GPoint** f, GPoint** g) const;
};
