#include "tools/dart/GDartTransferLayout.h"

#include "geometry/GDerivedPiece.h"
#include "geometry/GOutlineEdit.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

namespace {
bool SamePlace(const GPoint* p, const GPoint* q) { return p->x == q->x && p->y == q->y; }
}  // namespace

bool GDartTransferLayout::Locate(const GSource* record, GPoint* apex, GPoint* b, GPoint* c, GPoint* d) {
  m_members.items.RemoveAll();
  if (!record || !apex || !b || !c || !d) return false;
  if (SamePlace(apex, b) || SamePlace(apex, c) || SamePlace(apex, d)) return false;
  for (int i = 0; i < record->GetSrcCount(); ++i) m_members.Add(record->GetAtSrc(i));
  // Worked on as a cycle, so that a member at the start and end of the record is one member.
  m_members.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(m_members, {b, c, d});
  if (places.empty()) return false;
  m_b = places[0].index;
  m_c = places[1].index;
  m_d = places[2].index;
  if (m_d == m_b || m_d == m_c) return false;

  // The interior lies between the legs in outline order; when the apex is itself a member,
  // the interior is the side holding it, even where that side wraps past the record's start.
  const int a = IndexInOutline(m_members, apex);
  m_forward = a >= 0 ? Steps(m_b, a) < Steps(m_b, m_c) : m_b < m_c;
  if (IsInInterior(m_d)) return false;

  const int away = m_forward ? 1 : -1;
  m_splitC = places[1].kind == 1 ? Wrap(m_c + away) : -1;
  m_splitD = places[2].kind == 1 ? Wrap(m_d - away) : -1;
  return true;
}

int GDartTransferLayout::Wrap(int i) const {
  const int n = GetSize();
  return ((i % n) + n) % n;
}

int GDartTransferLayout::Steps(int from, int to) const { return Wrap(to - from); }

bool GDartTransferLayout::IsInInterior(int i) const {
  const int from = m_forward ? m_b : m_c;
  const int to = m_forward ? m_c : m_b;
  const int steps = Steps(from, i);
  return steps > 0 && steps < Steps(from, to);
}

// From D (exclusive) forward to B when the dart opens after D, from B back to D (exclusive)
// otherwise: the side of D away from the dart, up to and including B.
bool GDartTransferLayout::IsInStretch(int i) const {
  if (m_forward) {
    const int steps = Steps(m_d, i);
    return steps > 0 && steps <= Steps(m_d, m_b);
  }
  return Steps(m_b, i) < Steps(m_b, m_d);
}

std::vector<GObject*> GDartTransferLayout::TurnStretch(GDerivedPiece& made, const GImageMap& turn,
                                                       GObject* imageOfB) const {
  const int n = GetSize();
  std::vector<GObject*> moved;
  for (int i = 0; i < n; ++i) moved.push_back(At(i));
  if (imageOfB) moved[static_cast<size_t>(m_b)] = imageOfB;
  for (int i = 0; i < n; ++i) {
    if (IsInStretch(i) && At(i)->Is<GPoint>() && !(imageOfB && i == m_b)) {
      moved[static_cast<size_t>(i)] = made.AddPointImage(static_cast<GPoint*>(At(i)), turn);
    }
  }
  for (int i = 0; i < n; ++i) {
    if (IsInStretch(i) && At(i)->Is<GCurve>()) {
      moved[static_cast<size_t>(i)] = made.AddCurveImage(static_cast<GCurve*>(At(i)), turn);
    }
  }
  return moved;
}

void GDartTransferLayout::KeepSplitCurves(GDerivedPiece& made, std::vector<GObject*>& moved) const {
  for (const int entry : {m_splitC, m_splitD}) {
    if (entry < 0 || !At(entry)->Is<GCurve>()) continue;
    GObject*& slot = moved[static_cast<size_t>(entry)];
    if (slot != At(entry)) continue;  // named by both C and D: copied once
    slot = made.AddKeyPointCopy(static_cast<GCurve*>(At(entry)));
  }
}

void GDartTransferLayout::Assemble(const std::vector<GObject*>& moved, const std::vector<GObject*>& dart,
                                   GOutlineList& outline, GOutlineList& reference) const {
  auto addDart = [&](bool reversed) {
    const int count = static_cast<int>(dart.size());
    for (int k = 0; k < count; ++k) {
      GObject* entry = dart[static_cast<size_t>(reversed ? count - 1 - k : k)];
      outline.items.Add(entry);
      reference.items.Add(entry);
    }
  };
  for (int i = 0; i < GetSize(); ++i) {
    if (IsInInterior(i)) continue;
    if (i == m_d && !m_forward) addDart(true);
    outline.items.Add(moved[static_cast<size_t>(i)]);
    reference.items.Add(At(i));
    if (i == m_d && m_forward) addDart(false);
  }
}
