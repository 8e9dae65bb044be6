/*
 * Cuts the current piece along a picked path between two outline points and makes a new piece from
 * one of the halves, shifted by a drag. Clicks lead through tracing the path, choosing a half and
 * placing it, and GetStage derives the stage from the pick list and two flags. Path, cursor, cut
 * line, halves and drag points share that one list, so its layout and the flags have to change
 * together. AddToDocument needs the Placing stage and must run before Exit.
 */
#include "tools/piece/GToolSeparatePattern.h"

#include <memory>

#include "framework/GFeedbackScope.h"
#include "framework/GPickedPath.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GOutline.h"
#include "host/sources/GOutlineSource.h"

GToolSeparatePattern::~GToolSeparatePattern() = default;

void GToolSeparatePattern::Enter() {
  GPickTool::Enter();
  tracing = 0;
  placing = 0;
}

void GToolSeparatePattern::Exit() {
  GPickTool::Exit();
  tracing = 0;
  placing = 0;
}

// An empty list means Idle whatever the flags say; `tracing` takes precedence over `placing`.
GToolSeparatePattern::Stage GToolSeparatePattern::GetStage() const {
  if (m_picks.IsEmpty()) return Stage::Idle;
  if (tracing) return Stage::Tracing;
  return placing ? Stage::Placing : Stage::Choosing;
}

// Everything after the path is found by offset from this count. With three path entries at 0 to 2,
// the cursor is at 3, the cut line at 4, the halves at 5 and 6, the chosen half at 7 and the drag
// points at 8 and 9. An entry added to the list must be matched in the stage's extra count.
int GToolSeparatePattern::PathCount() const {
  const int count = m_picks.GetSize();
  switch (GetStage()) {
    case Stage::Tracing: return count - kTracingExtra;
    case Stage::Choosing: return count - kChoosingExtra;
    case Stage::Placing: return count - kPlacingExtra;
    case Stage::Idle: break;
  }
  return 0;
}

GPolyline* GToolSeparatePattern::PathPolyline() const {
  return static_cast<GPolyline*>(m_picks.GetAt(PathCount() + 1));
}

GOutline* GToolSeparatePattern::Half(int which) const { return m_picks.OutlineAt(PathCount() + 1 + which); }

GOutline* GToolSeparatePattern::ChosenHalf() const { return m_picks.OutlineAt(PathCount() + 4); }

const GPoint& GToolSeparatePattern::DragStart() const { return *m_picks.PointAt(m_picks.GetSize() - 2); }

const GPoint& GToolSeparatePattern::DragPoint() const { return *m_picks.PointAt(m_picks.GetSize() - 1); }

void GToolSeparatePattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (GetStage()) {
    case Stage::Idle: StartPath(gpt, local); break;
    case Stage::Tracing: ContinuePath(gpt); break;
    case Stage::Placing:
      // The shift comes from the drag point as the last mouse move left it; this click's own
      // position is not written there.
      AddToDocument();
      Exit();
      break;
    case Stage::Choosing: ChooseHalf(local); break;
  }
}

void GToolSeparatePattern::StartPath(const GPoint& gpt, const GPoint& local) {
  GPoint* first = FindPiecePoint(gpt, true);
  if (!first) return;
  m_picks.StartWith(first, local);
  tracing = 1;
  placing = 0;
  Refresh(0);
}

// A point or curve that continues the path goes before the cursor point (the same point twice
// in a row makes no edge and is ignored); a point on the outline ends the path.
void GToolSeparatePattern::ContinuePath(const GPoint& gpt) {
  GObject* hit = FindPieceObject(gpt, GKind::Point | GKind::Curve);
  // The cursor is the last entry, so the path's latest entry is one before it. A path of one point
  // has no entry ahead of that, hence the null.
  const int lastIndex = m_picks.GetSize() - 2;
  const GObject* beforeLast = lastIndex > 0 ? m_picks.GetAt(lastIndex - 1) : nullptr;
  if (!ContinuesPath(beforeLast, m_picks.GetAt(lastIndex), hit)) return;
  if (!m_picks.InsertNextBeforeCursor(hit)) return;
  MoveCursorTo(ToPieceLocal(gpt));
  if (hit->Is<GPoint>() && IsOnOutline(*static_cast<GPoint*>(hit))) SplitAlongPath();
}

void GToolSeparatePattern::SplitAlongPath() {
  auto path = std::make_unique<GPolyline>();
  std::vector<double> xs, ys;
  // Leaves out the cursor, which may stand beside the outline point just hit; the cut has to end
  // on that point.
  SamplePath(m_picks, m_picks.GetSize() - 1, xs, ys);
  path->SetPoints(std::move(xs), std::move(ys));
  auto half1 = std::make_unique<GOutline>();
  auto half2 = std::make_unique<GOutline>();
  if (!SplitOutlineByPolyline(half1.get(), half2.get(), CurrPattern(), path.get())) {
    // A path that does not split the outline is dropped whole, and picking starts again from Idle.
    Exit();
    return;
  }
  m_picks.AddOwned(std::move(path));
  m_picks.AddOwned(std::move(half1));
  m_picks.AddOwned(std::move(half2));
  // Changed only once the cut line and both halves are in the list and before the redraw, because
  // PathCount subtracts a different amount for each stage.
  tracing = 0;
  placing = 0;
  Refresh(0);
}

void GToolSeparatePattern::ChooseHalf(const GPoint& local) {
  GOutline* chosen = ChooseSide(Half(1), Half(2), local);
  if (!chosen) return;
  // Added as a picked entry, not an owned one: the list already owns both halves, and
  // FindKeptStretch later compares this pointer with Half(1). The two drag points start out equal,
  // so the half is first drawn unshifted.
  m_picks.AddPicked(chosen);
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  placing = 1;
}

void GToolSeparatePattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (GetStage()) {
    case Stage::Tracing: MoveCursorTo(local); break;
    case Stage::Placing: {
      GPoint* drag = m_picks.PointAt(m_picks.GetSize() - 1);
      drag->x = local.x;
      drag->y = local.y;
      Refresh(0);
      break;
    }
    case Stage::Choosing: HighlightSide(Half(2), Half(1), local); break;
    case Stage::Idle: break;
  }
}

// `count` decides whether the cursor belongs to the drawing: tracing passes the full list size for
// a line that follows the mouse, the later stages only the path's own entries.
void GToolSeparatePattern::DrawPath(GDC* gdc, int count) const {
  GPolyline samples;
  std::vector<double> xs, ys;
  SamplePath(m_picks, count, xs, ys);
  samples.SetPoints(std::move(xs), std::move(ys));
  samples.Draw(gdc);
}

void GToolSeparatePattern::DrawMovedHalf(GDC* gdc, double dx, double dy) const {
  GOutline moved;
  // Moves a copy, since shifting the chosen half itself would add up with every redraw.
  moved = *ChosenHalf();
  moved.Move(dx, dy);
  moved.Draw(gdc);
}

void GToolSeparatePattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  switch (GetStage()) {
    case Stage::Tracing: DrawPath(gdc, m_picks.GetSize()); break;
    case Stage::Choosing: DrawPath(gdc, PathCount()); break;
    case Stage::Placing:
      DrawPath(gdc, PathCount());
      DrawMovedHalf(gdc, DragPoint().x - DragStart().x, DragPoint().y - DragStart().y);
      PathPolyline()->Draw(gdc);
      break;
    case Stage::Idle: break;
  }
}

bool GToolSeparatePattern::FindKeptStretch(KeptStretch& stretch) const {
  GPattern* piece = CurrPattern();
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record || GetStage() != Stage::Placing) return false;
  stretch.list = GOutlineList(record);
  stretch.list.Open();
  stretch.places = PlaceInOutline(stretch.list, {PathStart(), PathEnd()});
  // The side follows from which half was chosen, while the places keep the order path start, path
  // end.
  stretch.side = ChosenHalf() == Half(1) ? 1 : 2;
  return !stretch.places.empty();
}

int GToolSeparatePattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  KeptStretch stretch;
  if (!piece || !FindKeptStretch(stretch)) return 0;
  GDerivedPiece separated(m_pDoc->GetTopLayer(), piece);
  const int i = stretch.places[0].index, j = stretch.places[1].index;
  GOutlineList kept;
  kept.AppendStretch(stretch.list, stretch.side, i, j);
  // True when the stretch runs from the path's start to its end. Side 1 climbs from the lower
  // index, so i 2 and j 5 run forward; side 2 goes from the higher index past the list's end to
  // the lower, so there i 5 and j 2 do.
  const bool forward = stretch.side == 1 ? i <= j : j < i;
  GOutlineList reference;
  reference.items.Copy(kept.items);
  // Done after `reference` was copied, so that list keeps the original curves, and before the path
  // is added, while the ends of `kept` are still the ends of the stretch.
  if (stretch.places[0].kind == 1) separated.KeepSplitCurveAtEnds(kept, PathStart());
  if (stretch.places[1].kind == 1) separated.KeepSplitCurveAtEnds(kept, PathEnd());
  // The path closes the half: back from Pk to P1, or on from P2 to Pk.
  const int k = PathCount();
  for (int p = forward ? 0 : 1; p < k; ++p) {
    GObject* entry = m_picks.GetAt(forward ? k - 1 - p : p);
    kept.Add(entry);
    reference.Add(entry);
  }
  separated.SetOutline(kept, reference);
  // The same difference as in the preview: pressed at (10,10) and dragged to (60,10), the piece is
  // placed 50 to the side.
  PlaceNewPatternMoved(separated, "分割", DragPoint().x - DragStart().x, DragPoint().y - DragStart().y);
  return FinishCommand(GCommandPolicy::NewPiece());
}
