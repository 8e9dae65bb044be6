/*
 * Makes a new piece by cutting parts out of the current outline between four picks A, B, C and D
 * and closing the gap. Picks after the first go in before the cursor point, which stays last, and
 * the list's size tells OnDraw which preview to show. The fourth pick runs AddToDocument: it
 * places the picks in a list made from the outline, Roles sorts the entries into kept, carried and
 * removed, and the similarity that takes A to B and C to D brings the carried stretch up against
 * the kept one.
 */
#include "tools/piece/GToolDigPattern.h"

#include <set>

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"

namespace {
// The steps from index `from` forwards to `to` around a cycle of n entries.
int StepsForward(int from, int to, int n) { return (to - from + n) % n; }
}  // namespace

GToolDigPattern::GToolDigPattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolDigPattern::~GToolDigPattern() = default;

void GToolDigPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  if (!hit) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(hit, local);
    Refresh(0);
    return;
  }
  // If the list refuses the pick, the click ends here and the tool stays in the same state.
  if (!m_picks.InsertNextBeforeCursor(hit)) return;
  MoveCursorTo(local);
  if (m_picks.GetSize() < kComplete) return;
  AddToDocument();
  Exit();
}

void GToolDigPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  TrackCursor(gpt, GKind::Point | GKind::Line | GKind::Curve);
}

void GToolDigPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  const GPoint& a = *m_picks.PointAt(0);
  const GPoint& x = m_picks.Cursor();
  switch (m_picks.GetSize()) {
    case kFirst: gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0); break;
    case kSecond: {
      const GPoint& b = *m_picks.PointAt(1);
      const double xs[] = {a.x, b.x, x.x};
      const double ys[] = {a.y, b.y, x.y};
      GFeedbackScope::FillHatched(gdc, xs, ys, 3, 0);
      gdc->DrawLine(a.x, a.y, b.x, b.y, 0, 0);
      gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0);
      gdc->DrawLine(b.x, b.y, x.x, x.y, 0, 0);
      break;
    }
    case kThird: {
      const GPoint& b = *m_picks.PointAt(1);
      const GPoint& c = *m_picks.PointAt(2);
      // The corners go round the area as A, C, D, B, with the cursor standing in for D. Pick order
      // A, B, C, D would make the sides cross.
      const double xs[] = {a.x, c.x, x.x, b.x};
      const double ys[] = {a.y, c.y, x.y, b.y};
      GFeedbackScope::FillHatched(gdc, xs, ys, 4, 0);
      gdc->DrawLine(a.x, a.y, c.x, c.y, 0, 0);
      gdc->DrawLine(b.x, b.y, x.x, x.y, 0, 0);
      gdc->DrawLine(a.x, a.y, b.x, b.y, 0, 0);
      gdc->DrawLine(c.x, c.y, x.x, x.y, 0, 0);
      break;
    }
    default: break;
  }
}

std::vector<GToolDigPattern::Role> GToolDigPattern::Roles(int n, int a, int b, int c, int d) {
  // Two picks on the same entry leave a stretch without extent, so no roles are given.
  if (std::set<int>{a, b, c, d}.size() != 4) return {};
  // The outline runs B, D, C, A forwards, or A, C, D, B forwards (B, D, C, A backwards).
  const bool runsBDCA = StepsForward(b, d, n) < StepsForward(b, c, n) && StepsForward(b, c, n) < StepsForward(b, a, n);
  // Steps are compared rather than indices because a stretch may wrap. With n = 10 and B, D, C, A
  // at 7, 9, 1, 4, the steps from B are 2, 4 and 7, so the first order holds. Picks that run B, C,
  // D, A match neither order and give no roles.
  const bool runsACDB = StepsForward(a, c, n) < StepsForward(a, d, n) && StepsForward(a, d, n) < StepsForward(a, b, n);
  if (!runsBDCA && !runsACDB) return {};
  std::vector<Role> roles(static_cast<size_t>(n), Role::Removed);
  // Marks both ends and wraps past n - 1; it stops only at `to`, so both indices must lie in
  // 0..n-1.
  const auto mark = [&](int from, int to, Role role) {
    for (int k = from;; k = (k + 1) % n) {
      roles[static_cast<size_t>(k)] = role;
      if (k == to) break;
    }
  };
  // In the example above, 7..9 become Kept and 1..4 Carried, while 0, 5 and 6 stay Removed.
  if (runsBDCA) {
    mark(b, d, Role::Kept);
    mark(c, a, Role::Carried);
  } else {
    mark(a, c, Role::Carried);
    mark(d, b, Role::Kept);
  }
  return roles;
}

int GToolDigPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kComplete) return 0;
  GOutlineSource* record = piece->GetOutlineSource();
  if (!record) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  GPoint* c = m_picks.PointAt(2);
  GPoint* d = m_picks.PointAt(3);

  GOutlineList list(record);
  list.Open();
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {a, b, c, d});
  if (places.empty()) return 0;
  // Read after the picks are placed, so that the count fits the returned indices, which come in
  // the order A, B, C, D.
  const int n = list.GetSize();
  const std::vector<Role> roles = Roles(n, places[0].index, places[1].index, places[2].index, places[3].index);
  if (roles.empty()) return 0;
  const auto role = [&](int k) { return roles[static_cast<size_t>(k)]; };

  // Every test that can refuse the picks lies before this point, so a refusal leaves no piece
  // begun.
  GDerivedPiece dug(m_pDoc->GetTopLayer(), piece);
  // A pick on a curve splits it: each side that the new piece uses becomes a copy of the curve
  // bounded by its new neighbours.
  std::set<int> splitSides;
  for (const GOutlinePlace& place : places) {
    if (place.kind != 1) continue;
    // The set keeps an entry between two picks from being copied twice: places 3 and 5 both name
    // entry 4. Place 0 wraps to n - 1.
    splitSides.insert((place.index + n - 1) % n);
    splitSides.insert((place.index + 1) % n);
  }
  for (int k : splitSides) {
    if (role(k) == Role::Removed || !list.At(k)->Is<GCurve>()) continue;
    // The copy takes the curve's place in the list, so the images and the reference below are
    // built from the bounded part, not from the whole curve.
    list.items.SetAt(k, dug.AddLinkedCopy(static_cast<GCurve*>(list.At(k)), list.At((k + n - 1) % n),
                                          list.At((k + 1) % n)));
  }

  // The carried entries' images: the points first, then the curves, which the outline then
  // bounds by their imaged neighbours.
  const GImageMap like = GImageMap::Like(a, c, b, d);
  // Copied only after the split sides are replaced. Kept entries pass through unchanged, and
  // carried ones are overwritten by their images.
  GOutlineList images(list);
  for (bool curves : {false, true}) {
    for (int k = 0; k < n; ++k) {
      if (role(k) == Role::Carried && list.At(k)->Is<GCurve>() == curves)
        images.items.SetAt(k, dug.AddImage(list.At(k), like));
    }
  }
  GOutlineList members, reference;
  // Both lists skip the same entries, so equal indices pair a member with its source; a kept entry
  // is paired with itself.
  for (int k = 0; k < n; ++k) {
    if (role(k) == Role::Removed) continue;
    members.Add(images.At(k));
    reference.Add(list.At(k));
  }
  dug.SetOutline(members, reference);
  PlaceNewPattern(dug, "挖掉");
  return FinishCommand(GCommandPolicy::NewPiece());
}
