/*
 * Measures between two points of a piece, straight or along a curve, and lists the results in a
 * table. The number of picks is the state: none waits for the first point, one for a second point
 * or a curve through the first, two for an end point on that curve. Each finished measurement
 * becomes a row in m_rows and resets the picks through Exit. Shift on the first point holds the
 * table back, so rows collect until a measurement started without Shift shows them all.
 */
#include "tools/annotate/GToolMeasureClean.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "host/dialogs/CMeasureTablePatDlg.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"

namespace {
constexpr int kPlain = 0;

// A curve without a record gives false, so it cannot be measured along.
bool CurvePassesThrough(const GCurve* curve, const GPoint* point) {
  const GCurveSource* record = curve->GetCurveSource();
  return record && record->IsOnCurvePoint(point);
}
}  // namespace

GToolMeasureClean::~GToolMeasureClean() = default;

void GToolMeasureClean::Enter() {
  GPickTool::Enter();
  m_rows.clear();
  m_accumulate = false;
}

// Leaves m_rows alone, because Measure ends with Exit while collected rows may still be waiting
// for the table. Enter, ShowTable and the right click clear them.
void GToolMeasureClean::Exit() {
  GPickTool::Exit();
  m_accumulate = false;
}

// Collected rows count as unfinished work even when no pick is active.
int GToolMeasureClean::IsIdeal() {
  GLayer* layer = WorkLayer();
  if (!layer) return 1;
  return m_rows.empty() && m_picks.IsEmpty() && !layer->GetSelectObject() ? 1 : 0;
}

void GToolMeasureClean::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case 0: PickFirst(nFlags, gpt, local); break;
    case kFirstPoint: PickSecondOrCurve(piece, gpt, local); break;
    case kAlongCurve: PickEndOnCurve(piece, gpt); break;
    default: break;
  }
}

void GToolMeasureClean::PickFirst(UINT nFlags, const GPoint& gpt, const GPoint& local) {
  GPoint* first = FindPiecePoint(gpt, false);
  if (!first) return;
  // Decided anew at each first point; Shift on the later clicks of the same measurement has no
  // effect.
  m_accumulate = (nFlags & MK_SHIFT) != 0;
  m_picks.StartWith(first, local);
  Refresh(0);
}

void GToolMeasureClean::PickSecondOrCurve(GPattern* piece, const GPoint& gpt, const GPoint& local) {
  GObject* hit = FindPieceObject(gpt, GKind::Point | GKind::Curve);
  GPoint* first = m_picks.PointAt(0);
  // A second click on the first point is ignored, which rules out a measurement from a point to
  // itself.
  if (!hit || hit == first) return;
  if (hit->Is<GPoint>()) {
    Measure(piece, static_cast<GPoint*>(hit), nullptr);
  } else if (hit->Is<GCurve>() && CurvePassesThrough(static_cast<GCurve*>(hit), first)) {
    MoveCursorTo(local);
    // The curve goes in at index 1, behind the first point, where PickEndOnCurve and OnDraw read
    // it.
    m_picks.InsertPicked(1, hit);
  }
}

// A point that is not on the picked curve is ignored, as a curve that misses the first point.
void GToolMeasureClean::PickEndOnCurve(GPattern* piece, const GPoint& gpt) {
  GPoint* end = FindPiecePoint(gpt, false);
  // The cast needs no type test: PickSecondOrCurve inserts at index 1 only after checking for
  // GCurve.
  auto* curve = static_cast<GCurve*>(m_picks.GetAt(1));
  if (!end || end == m_picks.PointAt(0) || !CurvePassesThrough(curve, end)) return;
  Measure(piece, end, curve);
}

// A null curve marks a straight measurement. For example, A-B and C-D started with Shift, then E-F
// without it, push three rows, and only the third call opens the table, with all three.
void GToolMeasureClean::Measure(GPattern* piece, GPoint* end, GCurve* curve) {
  MeasureSut row;
  row.pattern = piece;
  row.start = m_picks.PointAt(0);
  row.end = end;
  row.curve = curve;
  m_rows.push_back(row);
  // Must be tested before Exit, which resets m_accumulate.
  if (!m_accumulate) ShowTable();
  Exit();
}

void GToolMeasureClean::ShowTable() {
  CMeasureTablePatDlg table;
  table.Attach(m_pDoc->GetTopLayer(), static_cast<int>(GPattern::GetMarkMode()));
  for (const MeasureSut& row : m_rows) table.AddMeasureSut(row);
  GetDialogService().MeasureTable(table);
  // No result of the dialog is looked at, so the rows are dropped however it was closed.
  m_rows.clear();
}

void GToolMeasureClean::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!IsUsable()) return;
  // The first right click discards the picks and the collected rows without showing the table;
  // only with neither present does a right click clear the selection.
  if (!m_rows.empty() || !m_picks.IsEmpty()) {
    m_rows.clear();
    Exit();
    return;
  }
  GLayer* layer = WorkLayer();
  if (!layer || !layer->GetSelectObject()) return;
  layer->SetSelectObject(nullptr, 2);
  GLayer::MsgObjectSelected();
  Refresh(1);
}

void GToolMeasureClean::OnMouseMove(UINT, CPoint, GPoint gpt) {
  // UpdateMoveCursor stands first so that the mouse cursor is updated even when no measurement is
  // in progress.
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve) || !m_picks.HasCursor()) return;
  MoveCursorTo(ToPieceLocal(gpt));
}

void GToolMeasureClean::DrawRow(GDC* gdc, const GPoint& from, const GPoint& to, const GCurve* curve) const {
  if (!curve) {
    gdc->DrawLine(from.x, from.y, to.x, to.y, kPlain, kPlain);
    GFormula::DrawTextLine(gdc, from, to, kPlain, kPlain);
    return;
  }
  GPolyline along;
  std::vector<double> xs, ys;
  // The curve supplies the points for the stretch between the two ends, and the same temporary
  // polyline serves both the drawing and its text.
  curve->InterceptPolyline(from.x, from.y, to.x, to.y, xs, ys);
  along.SetPoints(std::move(xs), std::move(ys));
  along.Draw(gdc);
  GFormula::DrawTextPolyline(gdc, along, kPlain, kPlain);
}

void GToolMeasureClean::OnDraw(GDC* gdc) {
  if (!IsUsable()) return;
  GPattern* current = CurrPattern();
  for (const MeasureSut& row : m_rows) {
    // Each row is drawn in the frame of its own piece, so it stays in place when another piece is
    // current.
    GFeedbackScope scope(gdc, row.pattern->GetCoordinate(), GFeedbackScope::kToolColor);
    DrawRow(gdc, *static_cast<GPoint*>(row.start), *static_cast<GPoint*>(row.end), row.curve);
  }
  // Tested after the loop, so collected rows are drawn even without a current piece or a pick.
  if (!current || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, current->GetCoordinate(), GFeedbackScope::kToolColor);
  // Until a curve is picked, the preview to the cursor is a straight line.
  const GCurve* curve = m_picks.GetSize() == kAlongCurve ? static_cast<GCurve*>(m_picks.GetAt(1)) : nullptr;
  DrawRow(gdc, *m_picks.PointAt(0), m_picks.Cursor(), curve);
}
