/*
 * Works out where a dart and its new positions lie in an outline, then builds the changed outline
 * from that. Locate must succeed first: it stores the legs B and C, the side of the outline
 * between them that is the dart's interior, and the positions sorted by their walk from C.
 * TurnStretches and KeepSplitCurves then replace entries of moved, a list parallel to the members
 * in which an untouched slot still equals the member itself. Assemble comes last and merges moved
 * with the new darts, leaving the interior out.
 */
#include "tools/dart/GDartTransferLayout.h"

#include <algorithm>

#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

namespace {
// Compares coordinates exactly, with no tolerance.
bool SamePlace(const GPoint* p, const GPoint* q) { return p->x == q->x && p->y == q->y; }
}  // namespace

bool GDartTransferLayout::Locate(const GSource* record, GPoint* apex, GPoint* b, GPoint* c,
                                 const std::vector<GPoint*>& positions) {
  m_members.items.RemoveAll();
  m_positions.clear();
  m_positionPoints.clear();
  if (!record || !apex || !b || !c || positions.empty()) return false;
  if (SamePlace(apex, b) || SamePlace(apex, c)) return false;
  // B and C go first, so places[0] and places[1] are the legs and places[k] belongs to picks[k].
  std::vector<GPoint*> picks = {b, c};
  for (GPoint* d : positions) {
    if (!d || SamePlace(apex, d)) return false;
    picks.push_back(d);
  }
  for (int i = 0; i < record->GetSrcCount(); ++i) m_members.Add(record->GetAtSrc(i));
  // Worked on as a cycle, so that a member at the start and end of the record is one member.
  m_members.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(m_members, picks);
  if (places.empty()) return false;
  m_b = places[0].index;
  m_c = places[1].index;

  // The interior lies between the legs in outline order; when the apex is itself a member,
  // the interior is the side holding it, even where that side wraps past the record's start.
  const int a = IndexInOutline(m_members, apex);
  // With 10 members, B at 8, C at 3 and the apex at 0, the steps from B are 2 and 5, so the
  // interior runs forward over 9, 0, 1, 2. With the apex at 5 they are 7 and 5, and it is 4 to 7.
  m_forward = a >= 0 ? Steps(m_b, a) < Steps(m_b, m_c) : m_b < m_c;

  std::vector<size_t> order;
  for (size_t k = 2; k < places.size(); ++k) {
    const int d = places[k].index;
    if (d == m_b || d == m_c || IsInInterior(d)) return false;
    order.push_back(k);
  }
  std::sort(order.begin(), order.end(),
            [&](size_t p, size_t q) { return WalkFromC(places[p].index) < WalkFromC(places[q].index); });
  for (const size_t k : order) {
    // After sorting, equal places are neighbours, so comparing with the last one is enough.
    if (!m_positions.empty() && m_positions.back() == places[k].index) return false;  // one place twice
    m_positions.push_back(places[k].index);
    m_positionPoints.push_back(picks[k]);
  }

  const int away = m_forward ? 1 : -1;
  // The entries next to C and to the first position, on the stretch between them. With C at 4, the
  // position at 6 and a forward walk, both are 5.
  m_splitC = places[1].kind == 1 ? Wrap(m_c + away) : -1;
  m_splitD = places[order.front()].kind == 1 ? Wrap(m_positions.front() - away) : -1;
  return true;
}

int GDartTransferLayout::Wrap(int i) const {
  const int n = GetSize();
  // The remainder of a negative number is negative in C++, hence the second step: with 10 members
  // -3 gives -3, then 7. The outline must not be empty.
  return ((i % n) + n) % n;
}

int GDartTransferLayout::Steps(int from, int to) const { return Wrap(to - from); }

// The walk runs forward from C when the interior runs forward from B to C, backward otherwise.
int GDartTransferLayout::WalkFromC(int i) const { return m_forward ? Steps(m_c, i) : Steps(i, m_c); }

bool GDartTransferLayout::IsInInterior(int i) const {
  const int from = m_forward ? m_b : m_c;
  const int to = m_forward ? m_c : m_b;
  const int steps = Steps(from, i);
  // Both legs are excluded: with B at 2 and C at 5 only 3 and 4 are inside.
  return steps > 0 && steps < Steps(from, to);
}

int GDartTransferLayout::StretchOf(int i) const {
  if (IsInInterior(i)) return -1;
  const int walk = WalkFromC(i);
  int passed = 0;
  // Counts positions strictly before i, so a position belongs to the stretch that ends at it. With
  // 12 members, B at 2, C at 5 and positions 7 and 10, members 6 and 7 give -1, 8 to 10 give 0,
  // and 11 round to 2 give 1.
  for (const int d : m_positions) passed += WalkFromC(d) < walk ? 1 : 0;
  return passed - 1;
}

std::vector<GObject*> GDartTransferLayout::Members() const {
  std::vector<GObject*> members;
  for (int i = 0; i < GetSize(); ++i) members.push_back(At(i));
  return members;
}

void GDartTransferLayout::TurnStretches(GDerivedPiece& made, const std::vector<GImageMap>& turns,
                                        std::vector<GObject*>& moved) const {
  auto turnAll = [&](bool points) {
    for (int i = 0; i < GetSize(); ++i) {
      const int k = StretchOf(i);
      GObject*& slot = moved[static_cast<size_t>(i)];
      // Stretch -1 stays in place, and a slot replaced earlier is kept. The turns need one map for
      // each position.
      if (k < 0 || slot != At(i) || At(i)->Is<GPoint>() != points) continue;
      slot = made.AddImage(At(i), turns[static_cast<size_t>(k)]);
    }
  };
  // Points go first, so their images are already in the new piece when the other members are
  // added.
  turnAll(true);
  turnAll(false);
}

void GDartTransferLayout::KeepSplitCurves(GDerivedPiece& made, std::vector<GObject*>& moved) const {
  // Both entries lie between C and the first position, where StretchOf gives -1, so TurnStretches
  // has not replaced them.
  for (const int entry : {m_splitC, m_splitD}) {
    if (entry < 0 || !At(entry)->Is<GCurve>()) continue;
    GObject*& slot = moved[static_cast<size_t>(entry)];
    if (slot != At(entry)) continue;  // named by both C and the position: copied once
    slot = made.AddKeyPointCopy(static_cast<GCurve*>(At(entry)));
  }
}

// Adds to both lists in step, so an entry of outline and its counterpart in reference share an
// index. Each dart is given in walk order, starting from its position.
void GDartTransferLayout::Assemble(const std::vector<GObject*>& moved, const std::vector<std::vector<GObject*>>& darts,
                                   GOutlineList& outline, GOutlineList& reference) const {
  auto addDart = [&](const std::vector<GObject*>& dart, bool reversed) {
    const int count = static_cast<int>(dart.size());
    for (int k = 0; k < count; ++k) {
      GObject* entry = dart[static_cast<size_t>(reversed ? count - 1 - k : k)];
      outline.items.Add(entry);
      reference.items.Add(entry);
    }
  };
  auto dartAt = [&](int i) -> const std::vector<GObject*>* {
    for (size_t k = 0; k < m_positions.size(); ++k) {
      if (m_positions[k] == i) return &darts[k];
    }
    return nullptr;
  };
  for (int i = 0; i < GetSize(); ++i) {
    if (IsInInterior(i)) continue;
    const std::vector<GObject*>* dart = dartAt(i);
    // A backward walk runs against the index order, so the dart goes in before its position and
    // reversed: position p with dart x, y becomes y, x, p.
    if (dart && !m_forward) addDart(*dart, true);
    outline.items.Add(moved[static_cast<size_t>(i)]);
    reference.items.Add(At(i));
    if (dart && m_forward) addDart(*dart, false);
  }
}
