/*
 * Trues an outline at a dart or ply in two ways: from the record of what a double click finds, or
 * from corners picked one by one. Clicks fill m_picks, whose last entry follows the mouse and
 * which OnDraw previews; the click that picks L passes control to AddToDocument, which has the
 * derived tool read the corners, builds the cap and, in the piece view, may splice it into the
 * outline. The picks must stay until AddToDocument has read them, so Exit, which clears them,
 * comes after it.
 */
#include "tools/dart/DDartCorrectionTool.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GDartCorrection.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/objects/GSource.h"

const char* const DDartCorrectionTool::kCorrectPieceQuestion = "是否修正纸样?";
const char* const DDartCorrectionTool::kCorrectDartQuestion = "是否修正省?";
const char* const DDartCorrectionTool::kCorrectPleatQuestion = "是否修正褶?";

namespace {
constexpr COLORREF kPreviewColor = RGB(100, 100, 255);
constexpr long kPointOrCurve = GKind::Point | GKind::Curve;

bool AnswersYes(const char* question) {
  return GetDialogService().MessageBox(question, CString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}  // namespace

DDartCorrectionTool::DDartCorrectionTool(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) {
  DDartCorrectionTool::Enter();
}

DDartCorrectionTool::~DDartCorrectionTool() = default;

int DDartCorrectionTool::IsUsable() { return m_pDoc && m_pView && m_pDoc->GetCurrLayer() ? 1 : 0; }

void DDartCorrectionTool::Enter() { m_picks.Clear(); }

void DDartCorrectionTool::Exit() {
  m_picks.Clear();
  if (IsUsable()) Refresh(1);
}

int DDartCorrectionTool::IsIdeal() {
  GLayer* layer = WorkLayer();
  if (!m_pDoc || !m_pDoc->GetCurrLayer() || !layer) return 1;
  return m_picks.IsEmpty() && !layer->GetSelectObject() ? 1 : 0;
}

GDC* DDartCorrectionTool::ViewGDC() const { return m_pView->GetGDC(nullptr); }

bool DDartCorrectionTool::SelectOtherPattern(const GPoint& gpt, GLayer* layer) {
  if (m_pView->GetViewState() != 2) return false;
  GObject* found = m_pDoc->GetCurrLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::Pattern, nullptr, nullptr);
  GPattern* current = m_pDoc->GetCurrPattern();
  if (!found || !found->Is<GPattern>() || found == current) return false;
  // A click on an object of the current piece picks it, even over another piece.
  if (current && layer->FindObject(ViewGDC(), gpt.x, gpt.y, kPointOrCurve | GKind::Line, nullptr, nullptr)) {
    return false;
  }
  m_pDoc->SetCurrPattern(static_cast<GPattern*>(found), 2);
  Refresh(1);
  return true;
}

void DDartCorrectionTool::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GLayer* layer = IsUsable() ? WorkLayer() : nullptr;
  if (!layer) return;
  // The hit tests below take the click as it came; the pick list keeps points in the layer's own
  // frame, hence the converted copy.
  GPoint local(gpt.x, gpt.y);
  layer->GToL(ViewGDC(), local.x, local.y);
  const int size = m_picks.GetSize();
  if (size == kIdle) {
    if (SelectOtherPattern(gpt, layer)) return;
    GObject* m = layer->FindObject(ViewGDC(), gpt.x, gpt.y, kPointOrCurve, nullptr, nullptr);
    if (!m) return;
    m_picks.StartWith(m, local);
    Refresh(0);
    return;
  }
  // The list counts the cursor point, so with PointsPicked() at 5 the sizes 2, 3 and 4 take D, E
  // and F, points only, and size 5 takes L, which may be a curve.
  const bool last = size == PointsPicked();
  GObject* hit = layer->FindObject(ViewGDC(), gpt.x, gpt.y, last ? kPointOrCurve : GKind::Point, nullptr, nullptr);
  if (!hit || size > PointsPicked()) return;
  m_picks.InsertBeforeCursor(hit);
  if (!last) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

int DDartCorrectionTool::AddToDocument() {
  if (m_picks.GetSize() < 5) return 0;
  const Legs legs = ReadLegs();
  GPattern* piece = m_pDoc->GetCurrPattern();
  if (m_pView->GetViewState() != 2 || !piece) {
    const GDartCap cap = BuildDartCapBetween(m_pDoc->GetCurrLayer(), legs.m, legs.d, legs.e, legs.f, legs.g, legs.l);
    return FinishOutsidePieceView(cap.built);
  }
  const GDartCap cap = BuildDartCapBetween(piece, legs.m, legs.d, legs.e, legs.f, legs.g, legs.l);
  // Without a cap there is nothing to splice: no question is asked and no undo step is recorded.
  if (!cap.built) return 1;
  // The cap's points and curves are in the piece's layer whatever the answer.
  if (AnswersYes(kCorrectPieceQuestion)) SpliceDartCapKeepingOutline(piece, cap, legs.d, legs.e, legs.f);
  RecordChange(true);
  return 1;
}

void DDartCorrectionTool::OnLButtonDblClk(UINT, CPoint, GPoint gpt) {
  GPattern* piece = IsUsable() && m_pView->GetViewState() == 2 ? m_pDoc->GetCurrPattern() : nullptr;
  if (!piece) return;
  double x = gpt.x, y = gpt.y;
  piece->GToL(ViewGDC(), x, y);
  // Darts are looked up before plies, so where both lie under the pointer the dart wins; a dart
  // without a record ends the search as well.
  if (GObject* dart = piece->FindPart(ViewGDC(), x, y, GKind::Pleat, nullptr)) {
    if (GSource* record = dart->GetSource()) CorrectPleat(piece, record);
    return;
  }
  GObject* ply = piece->FindPart(ViewGDC(), x, y, GKind::Ply, nullptr);
  GSource* record = ply ? ply->GetSource() : nullptr;
  if (record && record->GetPleatCount() > 0) CorrectPly(piece, record);
}

void DDartCorrectionTool::CorrectPleat(GPattern* piece, GSource* record) {
  GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
  // The question comes last, so the user is not asked about a dart whose corners cannot be read.
  if (!record->GetPleatPoints(&d, &e, &f, &g) || !AnswersYes(kCorrectDartQuestion)) return;
  if (!CorrectDartKeepingOutline(piece, d, e, f, g)) return;
  RecordChange(true);
  Refresh(1);
}

void DDartCorrectionTool::CorrectPly(GPattern* piece, GSource* record) {
  if (!AnswersYes(kCorrectPleatQuestion)) return;
  bool trued = false;
  const int openings = record->GetPleatCount();
  for (int i = 0; i < openings; ++i) {
    GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
    // The correction stands left of ||, so it runs for each opening whose points can be read; with
    // `trued ||` in front, the first success would skip the rest.
    if (record->GetPleatPointsAt(&d, &e, &f, &g, i)) trued = CorrectDartKeepingOutline(piece, d, e, f, g) || trued;
  }
  if (trued) m_pDoc->SetModifiedFlag(1);
  AutoCreateAll();
  AutoUndoSave();
  Refresh(1);
}

void DDartCorrectionTool::RecordChange(bool evaluate) {
  m_pDoc->SetModifiedFlag(1);
  if (evaluate) AutoCreateAll();
  AutoUndoSave();
}

void DDartCorrectionTool::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GLayer* layer = IsUsable() ? WorkLayer() : nullptr;
  if (!layer) {
    SetIconCursor(kCursorArrow);
    return;
  }
  SetIconCursor(ViewGDC(), layer, gpt, kPointOrCurve);
  // There is a cursor point only after the first pick; before that a move changes just the mouse
  // cursor.
  if (!m_picks.HasCursor()) return;
  GPoint local(gpt.x, gpt.y);
  layer->GToL(ViewGDC(), local.x, local.y);
  m_picks.Cursor().x = local.x;
  m_picks.Cursor().y = local.y;
  Refresh(0);
}

void DDartCorrectionTool::OnRButtonDown(UINT, CPoint, GPoint) {
  GLayer* layer = IsUsable() ? WorkLayer() : nullptr;
  if (!layer) return;
  // A right click goes back one level at a time: picks in progress first, and only when there are
  // none the layer's selection.
  if (!m_picks.IsEmpty()) {
    Exit();
    return;
  }
  if (!layer->GetSelectObject()) return;
  layer->SetSelectObject(nullptr, 2);
  GLayer::MsgObjectSelected();
  Refresh(1);
}

void DDartCorrectionTool::OnDraw(GDC* gdc) {
  GLayer* layer = IsUsable() ? WorkLayer() : nullptr;
  if (!layer || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, layer->GetCoordinate(), kPreviewColor);
  int first = 0;
  // A curve M is drawn whole and the polyline starts after it: with M a curve, D, E and the
  // cursor, the segments are D-E and E to the cursor. With M a point, M-D is drawn as well.
  if (m_picks.GetAt(0)->Is<GCurve>()) {
    m_picks.GetAt(0)->Draw(gdc);
    first = 1;
  }
  for (int i = first; i + 1 < m_picks.GetSize(); ++i) {
    const GPoint* a = m_picks.PointAt(i);
    const GPoint* b = m_picks.PointAt(i + 1);
    if (a && b) gdc->DrawLine(a->x, a->y, b->x, b->y, 0, 0);
  }
  DrawPickAnnotation(gdc);
}
