/*
 * Collects picks in one list whose last entry is the cursor, and builds either a band or a path
 * from them. PickSecond sets m_mode while the list holds just P1 and the cursor; from then on the
 * mode steers the clicks, the drawing and AddToDocument. A band uses the cursor entry as its depth
 * point, while a path leaves it out. AddToDocument has to run before Exit, which resets the mode
 * it reads.
 */
#include "tools/dart/GToolPly.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "framework/GPickedPath.h"
#include "framework/GPiecePartPick.h"
#include "geometry/GCurveCopy.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceVertPoint.h"
#include "host/sources/GWillPlySource.h"

namespace {
// The piece's parts a click on empty space selects: flag marks, pleats and plies.
constexpr long kPartKinds = GKind::FlagPoint | GKind::Pleat | GKind::Ply;
// What the second pick and the further picks of a path may hit; P1 is looked up as a point alone.
constexpr long kPathKinds = GKind::Point | GKind::Curve;
}  // namespace

const char* const GToolPly::kDepthName = "长度";

GToolPly::GToolPly(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolPly::~GToolPly() = default;

void GToolPly::Enter() {
  m_mode = kUndecided;
  GPickTool::Enter();
}

void GToolPly::Exit() {
  m_mode = kUndecided;
  GPickTool::Exit();
}

void GToolPly::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    m_mode = kUndecided;
    if (GPoint* p1 = FindPiecePoint(gpt, false)) {
      // A point off the outline is dropped here and does not fall through to selecting a part
      // under it.
      if (!IsOnOutline(*p1)) return;
      m_picks.StartWith(p1, local);
      Refresh(0);
    } else if (SelectPiecePart(piece, ViewGDC(), local, kPartKinds)) {
      Refresh(1);
    }
    return;
  }
  if (m_picks.GetSize() == 2) {
    PickSecond(FindPieceObject(gpt, kPathKinds));
    return;
  }
  if (m_mode == kPath) {
    ContinuePath(FindPieceObject(gpt, kPathKinds));
    return;
  }
  // The band's depth: a click inside the piece, not on its outline.
  if (!piece->PtIsIn(local.x, local.y) || IsOnOutline(local)) return;
  MoveCursorTo(local);  // the cursor point becomes the depth point
  AddToDocument();
  Exit();
}

// The hit is a point or a curve, as kPathKinds asked for, so what is no point can be cast to a
// curve. A refused hit leaves the mode undecided and P1 picked.
void GToolPly::PickSecond(GObject* hit) {
  GObject* p1 = m_picks.GetAt(0);
  if (!hit || hit == p1) return;
  if (hit->Is<GPoint>()) {
    m_mode = IsOnOutline(*static_cast<GPoint*>(hit)) ? kBand : kPath;
  } else {
    const GCurveSource* record = static_cast<GCurve*>(hit)->GetCurveSource();
    // P1 has to be one of the on-curve points in the curve's record; a curve without a record
    // cannot show that and is refused.
    if (!record || !record->IsOnCurvePoint(static_cast<GPoint*>(p1))) return;
    m_mode = kPath;
  }
  m_picks.InsertPicked(1, hit);
  Refresh(0);
}

// Keeps the rule AddPath relies on: a curve is accepted only after a point that lies on it, so no
// two curves meet and each has a point on both sides once the path is complete.
void GToolPly::ContinuePath(GObject* hit) {
  GObject* last = m_picks.BeforeCursor();
  if (!hit || hit == last) return;
  if (hit->Is<GCurve>()) {
    const auto* curve = static_cast<GCurve*>(hit);
    if (!last->Is<GPoint>()) return;
    const auto* from = static_cast<GPoint*>(last);
    if (!curve->PtInPolyline(from->x, from->y)) return;
    m_picks.InsertBeforeCursor(hit);
    Refresh(0);
    return;
  }
  const auto* point = static_cast<GPoint*>(hit);
  // With P1, K and the cursor in the list the size is 3, so the entry before curve K is at 3 - 3 =
  // 0, which is P1.
  if (last->Is<GCurve>()) {
    // Back to the point the curve was entered from, the curve would have no stretch.
    if (hit == m_picks.GetAt(m_picks.GetSize() - 3)) return;
    if (IsOnOutline(*point) && !static_cast<GCurve*>(last)->PtInPolyline(point->x, point->y)) return;
  }
  if (!IsOnOutline(*point)) {
    m_picks.InsertBeforeCursor(hit);
    Refresh(0);
    return;
  }
  // The path ends at another point of the outline than P1.
  if (hit == m_picks.GetAt(0)) return;
  m_picks.InsertBeforeCursor(hit);
  AddToDocument();
  Exit();
}

void GToolPly::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  SetCursor(PiecePartCode(piece, ViewGDC(), gpt, local, kPathKinds, kPartKinds));
  if (m_picks.HasCursor()) MoveCursorTo(local);
}

void GToolPly::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (m_mode == kBand) {
    DrawBand(gdc);
    return;
  }
  // The picks from P1 to the cursor and, on a path, back to P1.
  std::vector<double> xs, ys;
  // The count includes the cursor, so the line follows the pointer. Before the second pick this is
  // a single stretch from P1.
  SamplePath(m_picks, m_picks.GetSize(), xs, ys);
  if (m_mode == kPath) {
    xs.push_back(xs.front());
    ys.push_back(ys.front());
  }
  for (size_t i = 0; i + 1 < xs.size(); ++i) gdc->DrawLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 0, 0);
}

// The offset from the cursor's foot on P1-P2 to the cursor is added to both ends. For P1 (0,0), P2
// (10,0) and a cursor at (4,3) the foot is (4,0) and the offset (0,3), giving far corners (10,3)
// and (0,3).
void GToolPly::DrawBand(GDC* gdc) const {
  const GPoint& p1 = *m_picks.PointAt(0);
  const GPoint& p2 = *m_picks.PointAt(1);
  const GPoint& x = m_picks.Cursor();
  double mx = 0, my = 0;
  GMath::MapPoint(mx, my, x.x, x.y, p1.x, p1.y, p2.x, p2.y);
  const double dx = x.x - mx, dy = x.y - my;
  const double xs[] = {p1.x, p2.x, p2.x + dx, p1.x + dx};
  const double ys[] = {p1.y, p2.y, p2.y + dy, p1.y + dy};
  GFeedbackScope::FillHatched(gdc, xs, ys, 4, 0x000000);
  gdc->DrawLine(p1.x, p1.y, p2.x, p2.y, 0, 0);
  gdc->DrawLine(p1.x, p1.y, xs[3], ys[3], 0, 0);
  gdc->DrawLine(p2.x, p2.y, xs[2], ys[2], 0, 0);
}

int GToolPly::AddToDocument() {
  GPattern* piece = CurrPattern();
  // Fewer than three entries means that no second pick was accepted, so there is no mode to build
  // from.
  if (!piece || m_picks.GetSize() < 3) return 0;
  return m_mode == kBand ? AddBand(piece) : AddPath(piece);
}

int GToolPly::AddBand(GPattern* piece) {
  GPoint* p1 = m_picks.PointAt(0);
  GPoint* p2 = m_picks.PointAt(1);
  const GPoint& depthPoint = m_picks.Cursor();
  // Without a number of its own, the depth takes the distance of the click across P1-P2.
  auto* depth = new GData(kDepthName, DATA_LENGTH);
  // Both corners start at the click because the depth is taken from there, not because they belong
  // there. Sharing one depth value keeps R1 and R2 equally far from P1-P2: a click at (4,3) over
  // P1 (0,0) and P2 (10,0) puts them at (0,3) and (10,3).
  auto* r1 = new GPoint(depthPoint.x, depthPoint.y);
  auto* r1Record = new GSourceVertPoint(r1, p1, p2, p1, depth);
  auto* r2 = new GPoint(depthPoint.x, depthPoint.y);
  auto* r2Record = new GSourceVertPoint(r2, p1, p2, p2, depth);
  auto* ply = new GOutline();
  auto* record = new GPlySource(ply);  // adopted with the ply
  // The order walks round the band. Exchanging R1 and R2 would make its sides cross.
  for (GObject* corner : std::vector<GObject*>{p1, r1, r2, p2}) record->Add(corner);
  record->AddData(depth);
  piece->AddData(depth);
  piece->AddPoint(r1);
  piece->AddSource(r1Record);
  piece->AddPoint(r2);
  piece->AddSource(r2Record);
  piece->AddPly(ply);
  record->Update();
  AddOutlineNotch(piece, p1);
  AddOutlineNotch(piece, p2);
  AddInnerMark(piece, r1);
  AddInnerMark(piece, r2);
  return FinishPly(piece, ply);
}

// Picks P1, K, Q, P2 and the cursor give n = 4: P1 and P2 are notched, Q is marked, and curve K is
// copied for the stretch from P1 to Q. Counting the cursor would make it the end of the path and
// turn P2 into an inner mark.
int GToolPly::AddPath(GPattern* piece) {
  const int n = m_picks.GetSize() - 1;  // the picks before the cursor
  auto* ply = new GOutline();
  auto* record = new GWillPlySource(ply);
  for (int i = 0; i < n; ++i) {
    GObject* entry = m_picks.GetAt(i);
    if (entry->Is<GPoint>()) {
      record->Add(entry);
      GPoint* point = m_picks.PointAt(i);
      if (i == 0 || i == n - 1) {
        AddOutlineNotch(piece, point);
      } else {
        AddInnerMark(piece, point);
      }
      continue;
    }
    // Curves stand between two points of the path (never first or last).
    GCurve* copy = CopyCurveOnKeyPointsLinked(m_pDoc->GetTopLayer(), piece, static_cast<GCurve*>(entry),
                                              m_picks.GetAt(i - 1), m_picks.GetAt(i + 1));
    record->Add(copy);
    piece->AddCurve(copy);
    piece->AddSource(copy->GetSource());
  }
  record->Update();
  piece->AddPly(ply);
  return FinishPly(piece, ply);
}

int GToolPly::FinishPly(GPattern* piece, GOutline* ply) {
  piece->SetSelectObject(ply, 2);
  FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectAdd();
  GLayer::MsgObjectSelected();
  return 1;
}
