/*
 * Builds one new piece from two, using two pairs of matching outline points picked one click at a
 * time. The pick list is both state and data: its size decides what the next click, mouse move or
 * repaint does, and fixed slots hold A (0), the other piece (2), B (3), A2 (4) and B2 (6), with
 * cursor points in 1 and 5. The fourth accepted click calls AddToDocument, which takes a stretch
 * of each outline, turns the carried one so that the two run on, maps it onto the seam and hands
 * both to a derived piece. The picks must be appended in slot order, because later code reads them
 * by index.
 */
#include "tools/piece/GToolCombinePattern.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"

namespace {
using ObjectList = CTypedPtrArray<CPtrArray, GObject*>;

// Record members from..to (inclusive), wrapping past the end, without consecutive repeats.
std::vector<GObject*> Stretch(const GSource* record, int from, int to) {
  // Both indices must lie in 0..n-1, because the loop stops only on reaching `to`. With n = 6,
  // going from 4 to 1 visits 4, 5, 0, 1; if entries 5 and 0 are the same object, three members
  // come back.
  const int n = record->GetSrcCount();
  std::vector<GObject*> members;
  for (int k = from;; k = (k + 1) % n) {
    GObject* member = record->GetAtSrc(k);
    if (members.empty() || members.back() != member) members.push_back(member);
    if (k == to) break;
  }
  return members;
}
}  // namespace

GToolCombinePattern::GToolCombinePattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolCombinePattern::~GToolCombinePattern() = default;

// Valid only from kOtherPiece on, when slot 2 is filled; the cast relies on PickOtherPiece having
// put a GPattern there.
GPattern* GToolCombinePattern::OtherPiece() const { return static_cast<GPattern*>(m_picks.GetAt(2)); }

void GToolCombinePattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kIdle: PickOnCurrentPiece(gpt, local, nullptr); break;
    case kFirstPoint: PickOtherPiece(gpt); break;
    case kOtherPiece: PickOnCurrentPiece(gpt, local, m_picks.PointAt(0)); break;
    case kSecondPoint: PickSecondMatch(gpt); break;
    default: break;
  }
}

// A (or A2, which must differ from A) and a cursor point at the click.
void GToolCombinePattern::PickOnCurrentPiece(const GPoint& gpt, const GPoint& local, const GPoint* other) {
  GPoint* picked = FindOutlinePoint(CurrPattern(), gpt);
  // Refusing A itself as A2 keeps the ends apart: equal ends would give an empty stretch and no
  // scale for the similarity.
  if (!picked || picked == other) return;
  if (other) {
    m_picks.AddPicked(picked);
    // This second cursor point starts at the click, so OnDraw has an end for the line from A2
    // before the first mouse move.
    m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  } else {
    m_picks.StartWith(picked, local);
  }
  Refresh(0);
}

// The first other piece of the top layer, in order, with a point of its outline under the
// click; the piece and that point B are appended.
void GToolCombinePattern::PickOtherPiece(const GPoint& gpt) {
  GPattern* current = CurrPattern();
  for (GPattern* piece : m_pDoc->GetTopLayer()->GetPatterns()) {
    if (piece == current) continue;
    GPoint* b = FindOutlinePoint(piece, gpt);
    if (!b) continue;
    // The piece goes in before B, which takes the list from size 2 to 4 in one click; a size of 3
    // is no state of the tool.
    m_picks.AddPicked(piece);
    m_picks.AddPicked(b);
    Refresh(0);
    return;
  }
}

void GToolCombinePattern::PickSecondMatch(const GPoint& gpt) {
  GPoint* b2 = FindOutlinePoint(OtherPiece(), gpt);
  if (!b2 || b2 == m_picks.GetAt(3)) return;
  m_picks.AddPicked(b2);
  // Exit runs whatever AddToDocument returns, a refusal included.
  AddToDocument();
  Exit();
}

GPoint* GToolCombinePattern::FindOutlinePoint(GPattern* piece, const GPoint& gpt) const {
  GPoint* found = piece->FindLayerPoint(ViewGDC(), gpt.x, gpt.y);
  // An inner point is refused here because AddToDocument looks the picks up in the outline record
  // and gets an empty stretch for one that is not a member.
  return found && piece->PtInOutline(found->x, found->y) ? found : nullptr;
}

void GToolCombinePattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece) {
    SetIconCursor(kCursorArrow);
    return;
  }
  switch (m_picks.GetSize()) {
    // The other piece is not chosen yet, so the piece under the pointer is looked up on every
    // move; at kSecondPoint it is already in slot 2.
    case kFirstPoint: {
      GObject* found = m_pDoc->GetTopLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::PatternAny, nullptr, nullptr);
      TrackPointer(found && found->Is<GPattern>() ? static_cast<GPattern*>(found) : nullptr, m_picks.Cursor(), gpt);
      break;
    }
    case kSecondPoint: TrackPointer(OtherPiece(), *m_picks.PointAt(5), gpt); break;
    default: SetIconCursor(ViewGDC(), piece, gpt, GKind::Point); break;
  }
}

void GToolCombinePattern::TrackPointer(GPattern* searched, GPoint& cursor, const GPoint& gpt) {
  const bool overPoint = searched && searched->FindLayerPoint(ViewGDC(), gpt.x, gpt.y);
  SetIconCursor(overPoint ? kCursorTakePoint : kCursorArrow);
  // The hit test takes the global point, but the cursor point is kept in the current piece's frame
  // even while the other piece is searched, because OnDraw draws the line from A or A2 in that
  // frame.
  const GPoint local = ToPieceLocal(gpt);
  cursor.x = local.x;
  cursor.y = local.y;
  Refresh(0);
}

void GToolCombinePattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  const int count = m_picks.GetSize();
  if (!piece || count < kFirstPoint) return;
  const GPoint* a = m_picks.PointAt(0);
  if (count > kFirstPoint) {
    // The seam match A-B joins two frames: drawn in global coordinates.
    double ax = a->x, ay = a->y;
    // LToG overwrites its arguments, hence the copies: the picked points must keep their local
    // values.
    piece->LToG(gdc, ax, ay);
    const GPoint* b = m_picks.PointAt(3);
    double bx = b->x, by = b->y;
    OtherPiece()->LToG(gdc, bx, by);
    GFeedbackScope global(gdc, GCoordinate(), GFeedbackScope::kToolColor);
    gdc->DrawLine(ax, ay, bx, by, 0, 2);
  }
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  auto rubberBand = [&](int pointIndex) {
    const GPoint* from = m_picks.PointAt(pointIndex);
    const GPoint* cursor = m_picks.PointAt(pointIndex + 1);
    gdc->DrawLine(from->x, from->y, cursor->x, cursor->y, 0, 2);
  };
  // Each cursor slot directly follows its start point, so 0 draws A to slot 1 and 4 draws A2 to
  // slot 5. At kOtherPiece neither applies and only the seam line shows.
  if (count == kFirstPoint) rubberBand(0);
  if (count == kSecondPoint) rubberBand(4);
}

void GToolCombinePattern::GetPolylineofOutline(GOutline* pPiece, GPoint* pFrom, GPoint* pTo, ObjectList& result) {
  result.SetSize(0, -1);
  GSource* record = pPiece ? pPiece->GetSource() : nullptr;
  if (!record || !record->Is<GOutlineSource>()) return;
  const int s = record->FindSrc(pFrom);
  const int e = record->FindSrc(pTo);
  if (s < 0 || e < 0 || s == e) return;
  // Length is counted in members, not in distance, and the result runs in record order, whichever
  // point was passed first. In a record of 8 distinct members with picks at 1 and 3, the inner
  // stretch 1..3 has 3 members and the wrapping one 3..7, 0, 1 has 7, so the result starts at the
  // pick at 3.
  const int low = std::min(s, e), high = std::max(s, e);
  const std::vector<GObject*> inner = Stretch(record, low, high);
  const std::vector<GObject*> wrapping = Stretch(record, high, low);
  for (GObject* member : wrapping.size() < inner.size() ? inner : wrapping) result.Add(member);
}

// Returns 0 with nothing built when the picks are incomplete or a stretch is empty. The similarity
// also scales: with A and A2 10 apart and B and B2 20 apart, the carried stretch comes out twice
// as large.
int GToolCombinePattern::AddToDocument() {
  GPattern* current = CurrPattern();
  if (!current || m_picks.GetSize() != kComplete) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPattern* other = OtherPiece();
  GPoint* b = m_picks.PointAt(3);
  GPoint* a2 = m_picks.PointAt(4);
  GPoint* b2 = m_picks.PointAt(6);
  ObjectList shared, carried;
  GetPolylineofOutline(other, b, b2, shared);
  GetPolylineofOutline(current, a, a2, carried);
  if (shared.IsEmpty() || carried.IsEmpty()) return 0;

  GDerivedPiece combined(m_pDoc->GetTopLayer(), other);
  GOutlineList members, reference;
  for (int k = 0; k < shared.GetSize(); ++k) {
    members.Add(shared.GetAt(k));
    combined.Piece()->AddObject(shared.GetAt(k));
  }
  // The carried stretch continues from the point where the shared one ends.
  const int m = carried.GetSize();
  GObject* sharedEnd = shared.GetAt(shared.GetSize() - 1);
  GObject* carriedStart = carried.GetAt(0);
  // The joint must pair B with A or B2 with A2, and either stretch may come back in either
  // direction. Shared B..B2 with carried A..A2 fails both tests, so carried is reversed to A2..A;
  // had it been A2..A already, it would stay.
  if (!(sharedEnd == b && carriedStart == a) && !(sharedEnd == b2 && carriedStart == a2)) {
    for (int k = 0; k < m / 2; ++k) {
      GObject* front = carried.GetAt(k);
      carried.SetAt(k, carried.GetAt(m - 1 - k));
      carried.SetAt(m - 1 - k, front);
    }
  }
  reference.items.Copy(members.items);
  // The carried points first, then the carried curves, each the image under the similarity
  // that takes A to B and A2 to B2; the picked ends land on B and B2 themselves, so that the
  // seam has no doubled corner.
  const GImageMap carry = GImageMap::Like(a, a2, b, b2);
  const int n = members.GetSize();
  for (int j = 0; j < m; ++j) {
    GObject* member = carried.GetAt(j);
    GObject* image = nullptr;
    if (member == a) image = b;
    if (member == a2) image = b2;
    if (!image && member->Is<GPoint>()) image = combined.AddPointImage(static_cast<GPoint*>(member), carry);
    // A curve goes in as null for now, which keeps carried member j at index n + j and in step
    // with reference; the next loop fills the gap. With 5 shared members, a curve at j = 2 lands
    // in slot 7.
    members.Add(image);
    reference.Add(member);
  }
  for (int j = 0; j < m; ++j) {
    if (carried.GetAt(j)->Is<GCurve>()) {
      members.items.SetAt(n + j, combined.AddCurveImage(static_cast<GCurve*>(carried.GetAt(j)), carry));
    }
  }
  combined.SetOutline(members, reference);
  // Made from the other piece, it is placed off the current one.
  const double offset = ViewGDC()->DToLLen(20.0);
  combined.FinishMoved("合并", offset, offset, current);
  TransformPattern(combined.Piece());
  return FinishCommand(GCommandPolicy::NewPiece());
}
