// Where a dart transfer cuts a piece's outline: the outline's members in cyclic order with the
// leg ends B, C and the new position D inserted, the side of the legs that is the dart's
// interior, the stretch from D to B that turns about the apex, and the curve entries that C
// or D split on the side that stays.
#pragma once
#include <vector>

#include "geometry/GOutlineList.h"

class GDerivedPiece;
class GImageMap;
class GObject;
class GPoint;
class GSource;

class GDartTransferLayout {
 public:
  // Lays the transfer out on the outline of `record`. False (nothing to build) when B, C or D
  // is not on the outline, when D lies inside the dart or on one of its leg ends, or when the
  // apex coincides with B, C or D.
  bool Locate(const GSource* record, GPoint* apex, GPoint* b, GPoint* c, GPoint* d);

  // The members, open (no repeated closing member), in outline order.
  int GetSize() const { return m_members.GetSize(); }
  GObject* At(int i) const { return m_members.At(i); }
  bool IsInStretch(int i) const;
  bool IsInInterior(int i) const;
  // The new dart opens after D (… D, apex, D′ …) when the interior runs forward from B to C,
  // before it (… D′, apex, D …) otherwise.
  bool OpensAfterD() const { return m_forward; }
  // The curve entry on the fixed side of C, resp. of D, when that point split a curve; -1 otherwise.
  int GetSplitEntryOfC() const { return m_splitC; }
  int GetSplitEntryOfD() const { return m_splitD; }

  // The replacement of every member: its image under `turn` over the stretch, added to the
  // new piece (points first, then curves), the member itself elsewhere. B is replaced by
  // `imageOfB` when given (a point the caller made) instead of an image of its own.
  std::vector<GObject*> TurnStretch(GDerivedPiece& made, const GImageMap& turn, GObject* imageOfB = nullptr) const;
  // The pieces of curves that C or D split on the fixed side become key-point copies (once
  // each, when both name the same piece).
  void KeepSplitCurves(GDerivedPiece& made, std::vector<GObject*>& moved) const;

  // The new outline: every member outside the interior replaced by moved[i], with `dart` (its
  // entries in order from D towards the turned stretch) beside D. `reference` receives the
  // same with the members themselves in place of their replacements.
  void Assemble(const std::vector<GObject*>& moved, const std::vector<GObject*>& dart, GOutlineList& outline,
                GOutlineList& reference) const;

 private:
  // Steps forward from `from` to `to` along the cyclic members.
  int Steps(int from, int to) const;
  int Wrap(int i) const;

  GOutlineList m_members;
  int m_b = -1;
  int m_c = -1;
  int m_d = -1;
  bool m_forward = true;  // the interior runs forward from B to C
  int m_splitC = -1;
  int m_splitD = -1;
};
