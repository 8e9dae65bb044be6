/*
 * Gathers a cut path click by click, splits the outline along it and turns the chosen half about
 * the path's first point. The path may have any number of entries, so m_stage and not the list
 * size tells what a click, a move or a redraw does. When the path closes, m_halfChoiceSize is
 * fixed, and the end point, the polyline, the halves and the later picks are found relative to it.
 * The final click hands RebuildOneCut two callbacks, one that makes the angle value and the turned
 * point, and one that adds ply, flags and end correction.
 */
#include "tools/spread/GToolSwingPattern.h"

#include <memory>
#include <vector>

#include "framework/GFeedbackScope.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GSourceRotatePoint.h"

const char* const GToolSwingPattern::kAngleName = "旋转角度";

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);

// Casts without checking, so callers must already know that they hold a curve and a point. A curve
// without a source record counts as holding no point and so cannot join a path.
bool CurveHasPoint(const GObject* curve, const GObject* point) {
  const GCurveSource* record = static_cast<const GCurve*>(curve)->GetCurveSource();
  return record && record->IsOnCurvePoint(static_cast<const GPoint*>(point));
}
}  // namespace

GToolSwingPattern::GToolSwingPattern(GDocument* pDoc, GDesignView* pView) : GSpreadPatternTool(pDoc, pView) {}

GToolSwingPattern::~GToolSwingPattern() = default;

void GToolSwingPattern::Enter() {
  GSpreadPatternTool::Enter();
  m_stage = Stage::Idle;
}

void GToolSwingPattern::Exit() {
  GSpreadPatternTool::Exit();
  // The stage is kept apart from the pick list and must go back to Idle with it, since the other
  // stages read entries by position.
  m_stage = Stage::Idle;
}

void GToolSwingPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_stage) {
    case Stage::Idle: PickPivot(gpt, local); break;
    case Stage::Path: ExtendPath(gpt, local); break;
    case Stage::HalfChoice: ChooseHalf(local); break;
    case Stage::Swing:
      AddToDocument();
      Exit();
      break;
  }
}

void GToolSwingPattern::PickPivot(const GPoint& gpt, const GPoint& local) {
  GPoint* pivot = FindPiecePoint(gpt, true);
  if (!pivot) return;
  m_picks.StartWith(pivot, local);
  m_stage = Stage::Path;
  Refresh(0);
}

// A point follows a point (a straight segment) or a curve it lies on; a curve follows a point
// on it. A repeat of the last entry is ignored.
void GToolSwingPattern::ExtendPath(const GPoint& gpt, const GPoint& local) {
  GObject* hit = FindPieceObject(gpt, GKind::Point | GKind::Curve);
  GObject* last = m_picks.BeforeCursor();
  if (!hit || !last || hit == last) return;
  const bool lastIsPoint = last->Is<GPoint>();
  if (hit->Is<GPoint>()) {
    // A point after a curve must lie on that curve, because PathPolyline cuts the curve at its two
    // neighbours. A curve after a curve fits neither branch and is ignored, so curves in the path
    // stand between points.
    if (!lastIsPoint && !CurveHasPoint(last, hit)) {
      Refresh(0);
      return;
    }
    m_picks.InsertBeforeCursor(hit);
    MoveCursorTo(local);
    // An inner point lets the path go on, while a point on the outline ends it. A curve does not
    // close the path; the point picked after it does.
    if (IsOnOutline(*static_cast<GPoint*>(hit))) ClosePath();
  } else if (hit->Is<GCurve>() && lastIsPoint && CurveHasPoint(hit, last)) {
    m_picks.InsertBeforeCursor(hit);
    MoveCursorTo(local);
  }
}

void GToolSwingPattern::ClosePath() {
  // The cursor is the last entry and is left out, so the split follows picked entries alone.
  std::unique_ptr<GPolyline> path = PathPolyline(m_picks.GetSize() - 1);
  auto half1 = std::make_unique<GOutline>();
  auto half2 = std::make_unique<GOutline>();
  if (!SplitOutlineByPolyline(half1.get(), half2.get(), CurrPattern(), path.get())) {
    Exit();
    return;
  }
  m_picks.FreezeCursor();
  m_picks.AddOwned(std::move(path));
  m_picks.AddOwned(std::move(half1));
  m_picks.AddOwned(std::move(half2));
  // Taken after the halves are added and before the chosen half, as the accessors count from here.
  // For pivot, curve and end point, the frozen cursor is entry 3, the polyline 4 and the halves 5
  // and 6; the size is 7, so the end point is found at 7 - 5 = 2 and the chosen half will be entry
  // 7.
  m_halfChoiceSize = m_picks.GetSize();
  m_stage = Stage::HalfChoice;
  Refresh(0);
}

void GToolSwingPattern::ChooseHalf(const GPoint& local) {
  GOutline* chosen = ChooseSide(FirstHalf(), SecondHalf(), local);
  if (!chosen) return;
  m_picks.AddPicked(chosen);
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  // The cursor starts where the reference point is, so the preview begins unturned.
  m_picks.AddCursor(local.x, local.y);
  m_stage = Stage::Swing;
  Refresh(0);
}

std::unique_ptr<GPolyline> GToolSwingPattern::PathPolyline(int count) const {
  auto path = std::make_unique<GPolyline>();
  for (int i = 0; i < count; ++i) {
    GObject* entry = m_picks.GetAt(i);
    if (entry->Is<GPoint>()) {
      const GPoint* point = static_cast<GPoint*>(entry);
      path->AddPoint(point->x, point->y);
    } else if (entry->Is<GCurve>() && i > 0 && i + 1 < count) {
      // The neighbours are read as points without a check, which holds because ExtendPath lets a
      // curve in only after a point and takes only a point after it. A curve at either end of the
      // range has no second neighbour and adds nothing.
      const GPoint* from = m_picks.PointAt(i - 1);
      const GPoint* to = m_picks.PointAt(i + 1);
      std::vector<double> xs, ys;
      static_cast<GCurve*>(entry)->InterceptPolyline(from->x, from->y, to->x, to->y, xs, ys);
      for (size_t k = 0; k < xs.size(); ++k) path->AddPoint(xs[k], ys[k]);
    }
  }
  return path;
}

GPolyline* GToolSwingPattern::Path() const { return static_cast<GPolyline*>(m_picks.GetAt(m_halfChoiceSize - 3)); }

double GToolSwingPattern::SwingAngle() const { return GMath::Angle(*Pivot(), *ReferencePoint(), m_picks.Cursor()); }

// Over the halves, the second is tested first (cursor 8004), then the first (8005).
void GToolSwingPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_stage == Stage::Path || m_stage == Stage::Swing) {
    MoveCursorTo(local);
  } else if (m_stage == Stage::HalfChoice) {
    HighlightSide(SecondHalf(), FirstHalf(), local);
  }
}

void GToolSwingPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPickColor);
  if (m_stage == Stage::Path) {
    // The count takes in the cursor here, so the path is drawn on to the mouse, and a curve picked
    // last is drawn towards the cursor as its far neighbour.
    PathPolyline(m_picks.GetSize())->Draw(gdc);
  } else if (m_stage == Stage::Swing) {
    const GPoint& pivot = *Pivot();
    const GPoint& end = *EndPoint();
    const double angle = SwingAngle();
    GOutline turned;
    // A copy is turned, so the stored half keeps its place for the next redraw.
    turned = *ChosenHalf();
    turned.Rotate(pivot.x, pivot.y, angle);
    turned.Draw(gdc);
    Path()->Draw(gdc);
    double x, y;
    GMath::Rotate(x, y, end, pivot, angle);
    GFormula::DrawTextCircle(gdc, pivot.x, pivot.y, end.x, end.y, x, y, 0, 2);
  }
}

// The pivot stays: it is its own opened point. E, the end point turned about the pivot by the
// angle, stands next to the end point on the moving side; the angle starts at the previewed one.
int GToolSwingPattern::AddToDocument() {
  if (!CurrPattern() || m_stage != Stage::Swing) return 0;
  GPoint* pivot = Pivot();
  GPoint* end = EndPoint();
  const int side = ChosenHalf() == FirstHalf() ? 1 : 2;
  const double angle = SwingAngle();
  auto open = [&](GPattern* piece, GPattern* spread, GPoint*& openedPivot, GPoint*& turnedEnd) {
    auto* value = new GData(kAngleName, DATA_ANGLE);
    turnedEnd = new GPoint();
    // The point gets its place from the previewed angle before the source ties it to the pivot,
    // the end point and the value.
    GMath::Rotate(turnedEnd->x, turnedEnd->y, *end, *pivot, angle);
    new GSourceRotatePoint(turnedEnd, pivot, end, value);  // becomes the point's source
    openedPivot = nullptr;
    // If the edit does not go through, the value and the point are discarded and false is
    // returned; they are registered with the new piece only after it succeeds.
    if (!EditData(piece, value, nullptr)) {
      DiscardOpening({value}, {turnedEnd});
      return false;
    }
    RegisterOpening(spread, {value}, {turnedEnd});
    return true;
  };
  auto recordOpening = [&](GPattern* spread, GPoint* stayingPivot, GPoint* turned) {
    if (GetSysSetting()->AutoPly) {
      // The wedge closes at the pivot, so the pivot fills both middle corners and the
      // four-cornered ply is in effect a triangle.
      AddOpeningPly(spread, false, {turned, stayingPivot, stayingPivot, end});
      AddOpeningFlags(spread, {turned, stayingPivot, end});
    }
    if (GetSysSetting()->AutoCorrectPleat) CorrectOpeningEnd(spread, turned, stayingPivot, end, stayingPivot);
  };
  // Both callbacks capture locals of this method by reference, so they may be used only while this
  // call runs.
  return RebuildOneCut(pivot, end, [side](int, int) { return side; }, open, recordOpening, kTranslateName);
}
