// Where a dart transfer cuts a piece's outline: the outline's members in cyclic order with the
// leg ends B, C and the new positions inserted, the side of the legs that is the dart's
// interior, the new positions in the order met walking from C away from the dart, the stretch
// after each of them (up to the next, the last up to B) that turns about the apex, and the
// curve entries that C or the first position split on the side that stays.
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
  // Lays the transfer out on the outline of `record`. False (nothing to build) when B, C or a
  // position is not on the outline, when a position lies inside the dart or on one of its leg
  // ends, when two positions fall on one place, or when the apex coincides with B, C or a
  // position.
  bool Locate(const GSource* record, GPoint* apex, GPoint* b, GPoint* c, const std::vector<GPoint*>& positions);
  // The new positions as the walk from C away from the dart meets them.
  const std::vector<GPoint*>& GetPositions() const { return m_positionPoints; }

  // The members, open (no repeated closing member), in outline order.
  int GetSize() const { return m_members.GetSize(); }
  GObject* At(int i) const { return m_members.At(i); }
  int GetIndexOfB() const { return m_b; }
  int GetIndexOfPosition(int k) const { return m_positions[static_cast<size_t>(k)]; }
  // The stretch that member i belongs to: k for the members after position k up to and
  // including the next position (the last: up to B); -1 between C and the first position and
  // inside the dart.
  int StretchOf(int i) const;
  bool IsInInterior(int i) const;
  // The new dart opens after D (… D, apex, D′ …) when the interior runs forward from B to C,
  // before it (… D′, apex, D …) otherwise.
  bool OpensAfterD() const { return m_forward; }

  // The members themselves, the replacements before anything is turned.
  std::vector<GObject*> Members() const;
  // Every member of stretch k that the caller has not replaced already (moved[i] is still the
  // member) is replaced by its image under turns[k], added to the new piece (points first,
  // then curves).
  void TurnStretches(GDerivedPiece& made, const std::vector<GImageMap>& turns, std::vector<GObject*>& moved) const;
  // The pieces of curves that C or the first position split on the fixed side become key-point
  // copies (once each, when both name the same piece).
  void KeepSplitCurves(GDerivedPiece& made, std::vector<GObject*>& moved) const;

  // The new outline: every member outside the interior replaced by moved[i], with darts[k]
  // (its entries in order from position k towards its turned stretch) beside position k.
  // `reference` receives the same with the members themselves in place of their replacements.
  void Assemble(const std::vector<GObject*>& moved, const std::vector<std::vector<GObject*>>& darts,
                GOutlineList& outline, GOutlineList& reference) const;

 private:
  // Steps forward from `from` to `to` along the cyclic members.
  int Steps(int from, int to) const;
  int Wrap(int i) const;
  // Steps from C to member i on the walk away from the dart.
  int WalkFromC(int i) const;

  GOutlineList m_members;
  int m_b = -1;
  int m_c = -1;
  std::vector<int> m_positions;  // in walk order from C
  std::vector<GPoint*> m_positionPoints;
  bool m_forward = true;  // the interior runs forward from B to C
  int m_splitC = -1;
  int m_splitD = -1;  // of the first position
};
