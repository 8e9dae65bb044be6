/*
 * Runs a drag of one formula annotation's text frame or dimension line. A press stores the
 * formula, the mode and the start point in the work layer's frame, each move applies the step from
 * the previous point, and a left release or a right press ends the drag through Exit. A null
 * m_pFormula means that no drag is running, and the handlers branch on it. Style edits and
 * show/hide toggles finish within one event and save their own undo step, without touching the
 * drag state.
 */
#include "tools/annotate/DToolFormulaEdit.h"

#include <algorithm>
#include <vector>

#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"
#include "tools/annotate/GFormulaAnnotations.h"

// Virtual dispatch inside a constructor stops at the class being built, so this runs this class's
// Enter even when a derived tool is created.
DToolFormulaEdit::DToolFormulaEdit(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) { Enter(); }

int DToolFormulaEdit::IsUsable() { return GBaseTool::IsUsable() && WorkLayer() ? 1 : 0; }

void DToolFormulaEdit::Enter() {
  if (!IsUsable()) return;
  m_pFormula = nullptr;
  m_previous.reset();
  m_current.reset();
  m_dragMode = kIdle;
  m_moved = false;
  InitProcessCreateAll();
}

void DToolFormulaEdit::Exit() {
  if (!IsUsable()) return;
  // Read before the resets below, which clear both operands.
  const bool moved = m_pFormula && m_moved;
  m_pFormula = nullptr;
  m_dragMode = kIdle;
  m_previous.reset();
  m_current.reset();
  m_moved = false;
  // However the drag ends, a moved frame or line is one undo step.
  if (moved) AutoUndoSave();
  Refresh(1);
}

int DToolFormulaEdit::IsIdeal() { return !WorkLayer() || !m_pFormula ? 1 : 0; }

void DToolFormulaEdit::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  // A press during a running drag is ignored, so it cannot replace the formula or the start point.
  if (!IsUsable() || m_pFormula) return;
  if (SelectOtherPieceAt(gpt)) return;
  long part = 0;
  GObject* found = WorkLayer()->FindObject(m_pView->GetGDC(nullptr), gpt.x, gpt.y, GKind::Formula, &part, nullptr);
  if (!found || !found->Is<GFormula>()) return;
  auto* formula = static_cast<GFormula*>(found);
  const bool shift = (nFlags & MK_SHIFT) != 0;
  // The border bit overrides the text and line bits: a hit with both text and border skips the two
  // drag branches and does something only with Shift.
  const bool border = (part & GFormula::kPartBorder) != 0;
  if ((part & GFormula::kPartText) && !border) {
    if (!shift) return StartDrag(formula, kDragFrame, ToWorkLocal(gpt));
    formula->EditTextFrameStyle();
    RecordStyleEdit();
  } else if ((part & GFormula::kPartLine) && !border) {
    if (!shift) return StartDrag(formula, kDragLine, ToWorkLocal(gpt));
    formula->EditFormulaLineStyle();
    RecordStyleEdit();
  } else if (border && shift) {
    formula->EditTextFrameStyle();
    RecordStyleEdit();
  }
}

// Both points start at the press position, so the first move is measured from there. With m_moved
// false, a press and release without motion saves no undo step.
void DToolFormulaEdit::StartDrag(GFormula* formula, DragMode mode, const GPoint& local) {
  m_pFormula = formula;
  m_dragMode = mode;
  m_previous = std::make_unique<GPoint>(local);
  m_current = std::make_unique<GPoint>(local);
  m_moved = false;
}

void DToolFormulaEdit::RecordStyleEdit() {
  // A style is stored with the formula: the edit is a change of the document, one undo step.
  m_pDoc->SetModifiedFlag(1);
  AutoUndoSave();
  GLayer::MsgObjectChanged();
  Refresh(1);
}

void DToolFormulaEdit::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) {
    SetIconCursor(kCursorArrow);
    return;
  }
  // Without a drag the found object is ignored: the search runs only for the part code that
  // selects the cursor.
  if (!m_pFormula) {
    long part = 0;
    WorkLayer()->FindObject(m_pView->GetGDC(nullptr), gpt.x, gpt.y, GKind::Point | GKind::Formula, &part, nullptr);
    SetCursor(part);
    return;
  }
  const GPoint local = ToWorkLocal(gpt);
  // A move event at an unchanged position leaves the document unmodified and m_moved as it was.
  if (local.x == m_previous->x && local.y == m_previous->y) return;
  // Moves are passed as successive steps: a press at x = 10 followed by moves to 13 and 15 passes
  // 10 to 13, then 13 to 15. m_previous therefore has to advance after each call, or the first 3
  // units would be applied twice.
  if (m_dragMode == kDragFrame) {
    m_pFormula->MoveTextFrame(*m_previous, local);
  } else {
    m_pFormula->MoveFormulaLine(*m_previous, local);
  }
  *m_previous = local;
  *m_current = local;
  m_moved = true;
  m_pDoc->SetModifiedFlag(1);
  // The annotation is the document's: its drawing changed.
  Refresh(1);
}

// The release position is not applied; the formula stays where the last move put it.
void DToolFormulaEdit::OnLButtonUp(UINT, CPoint, GPoint) {
  if (IsUsable() && m_pFormula) Exit();
}

void DToolFormulaEdit::OnRButtonDown(UINT, CPoint, GPoint) {
  if (IsUsable() && m_pFormula) Exit();
}

// Each formula flips on its own state, so a point with one shown and one hidden formula ends with
// the two swapped, not both alike.
bool DToolFormulaEdit::ToggleFormulasOf(GObject* point) {
  const std::vector<GFormula*> formulas = GFormulaAnnotations::Of(*WorkLayer(), point);
  if (formulas.empty()) return false;
  // A formula listed twice (its value used twice by the record) is toggled once.
  std::vector<GFormula*> toggled;
  for (GFormula* formula : formulas) {
    if (std::find(toggled.begin(), toggled.end(), formula) != toggled.end()) continue;
    formula->SetVisible(formula->GetVisible() ? FALSE : TRUE);
    toggled.push_back(formula);
  }
  m_pDoc->SetModifiedFlag(1);
  AutoUndoSave();
  Refresh(1);
  return true;
}

void DToolFormulaEdit::OnLButtonDblClk(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || m_pFormula) return;
  GLayer* layer = WorkLayer();
  GDC* gdc = m_pView->GetGDC(nullptr);
  if (GObject* point = layer->FindObject(gdc, gpt.x, gpt.y, GKind::Point, nullptr, nullptr)) {
    // A point without formulas does not use up the double click, which goes on to the value text
    // below.
    if (ToggleFormulasOf(point)) return;
  }
  GFormulaAnnotations::EditValueUnder(*this, GFormulaAnnotations::Visible(*layer), ToWorkLocal(gpt));
}

void DToolFormulaEdit::OnDraw(GDC* gdc) {
  if (!IsUsable()) return;
  GLayer* layer = WorkLayer();
  GFormulaAnnotations::Draw(gdc, *layer, GFormulaAnnotations::Visible(*layer));
}
