/*
 * Selects objects with a plain click and drags a point with a Shift press; the drag lasts while
 * m_pDragged is set. During it DragTo turns mouse positions into steps, and ProcessCreateAll
 * follows each step that moved the point. The release applies its own position, rebuilds with
 * AutoCreateAll, lets Exit save the undo step and then sends the change message. The selection is
 * kept by the work layer, not by the tool, and drawing and double clicks read it there to find the
 * formulas of a selected point.
 */
#include "tools/annotate/DToolPicker.h"

#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "tools/annotate/GFormulaAnnotations.h"

DToolPicker::DToolPicker(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) { Enter(); }

int DToolPicker::IsUsable() { return GBaseTool::IsUsable() && WorkLayer() ? 1 : 0; }

void DToolPicker::Enter() {
  if (!IsUsable()) return;
  m_pDragged = nullptr;
  m_previous.reset();
  m_current.reset();
  m_moved = false;
}

void DToolPicker::Exit() {
  if (!IsUsable()) return;
  // Must be read before the resets below, which would make it false.
  const bool moved = m_pDragged && m_moved;
  m_pDragged = nullptr;
  m_previous.reset();
  m_current.reset();
  m_moved = false;
  // However the drag ends (a release, a right click, another tool), the moved point is one
  // undo step: the next undo would otherwise take it back with the command before.
  if (moved) AutoUndoSave();
  Refresh(1);
}

// Returns 1 without a work layer, or when there is neither a drag nor a selection.
int DToolPicker::IsIdeal() {
  GLayer* layer = WorkLayer();
  return layer && (m_pDragged || layer->GetSelectObject()) ? 0 : 1;
}

void DToolPicker::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  if (!IsUsable() || m_pDragged) return;
  if (SelectOtherPieceAt(gpt)) return;
  GLayer* layer = WorkLayer();
  // A Shift press that hits no point falls through to Select and acts as a plain click.
  if (nFlags & MK_SHIFT) {
    GDC* gdc = m_pView->GetGDC(nullptr);
    if (GObject* point = layer->FindObject(gdc, gpt.x, gpt.y, GKind::Point, nullptr, nullptr)) {
      const GPoint local = ToWorkLocal(gpt);
      m_pDragged = point;
      m_previous = std::make_unique<GPoint>(local);
      m_current = std::make_unique<GPoint>(local);
      m_moved = false;
      // Prepares the ProcessCreateAll calls that the following moves make for this point.
      InitProcessCreateAll();
      return;
    }
  }
  Select(gpt);
}

// Points and curves of the work layer win over piece parts, which are tried only in view state 2
// after a miss. When both searches miss, the old selection stays; a right click is what clears it.
void DToolPicker::Select(const GPoint& gpt) {
  GLayer* layer = WorkLayer();
  GDC* gdc = m_pView->GetGDC(nullptr);
  if (GObject* found = layer->FindObject(gdc, gpt.x, gpt.y, kSelectKinds, nullptr, nullptr)) {
    layer->SetSelectObject(found, 2);
    if (m_pView->GetViewState() == 2) {
      GDesignView::MsgObjectSelected();
    } else {
      GLayer::MsgObjectSelected();
    }
    Refresh(1);
    return;
  }
  GPattern* piece = m_pView->GetViewState() == 2 ? m_pDoc->GetCurrPattern() : nullptr;
  if (!piece) return;
  // FindPart is given the local point, while FindObject above is given the point as it came from
  // the event.
  const GPoint local = ToWorkLocal(gpt);
  if (GObject* part = piece->FindPart(gdc, local.x, local.y, kPieceParts, nullptr)) {
    layer->SetSelectObject(part, 2);
    GLayer::MsgObjectSelected();
    Refresh(1);
  }
}

// The point moves by the difference from m_previous, which advances even when DragBy reports no
// movement. A step that failed is thus not made up later: from x = 10, a failed move to 14 and
// then one to 15 asks for 1, not 5.
bool DToolPicker::DragTo(const GPoint& local) {
  *m_current = local;
  auto* point = static_cast<GPoint*>(m_pDragged);
  const bool moved = point->DragBy(local.x - m_previous->x, local.y - m_previous->y);
  *m_previous = local;
  if (moved) {
    // Stays true for the rest of the drag, even if later steps move nothing.
    m_moved = true;
    m_pDoc->SetModifiedFlag(1);
  }
  return moved;
}

void DToolPicker::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) {
    SetIconCursor(kCursorArrow);
    return;
  }
  if (m_pDragged) {
    if (DragTo(ToWorkLocal(gpt))) {
      ProcessCreateAll(m_pDragged);
      GLayer::MsgObjectSelected();
    }
    Refresh(1);
    return;
  }
  GDC* gdc = m_pView->GetGDC(nullptr);
  long part = 0;
  // Searches in the same order as Select, so the cursor shows the part a click would pick.
  // FindPart runs only after a miss, so it cannot overwrite the code of a point or curve that was
  // hit.
  if (!WorkLayer()->FindObject(gdc, gpt.x, gpt.y, kSelectKinds, &part, nullptr) && m_pView->GetViewState() == 2) {
    if (GPattern* piece = m_pDoc->GetCurrPattern()) {
      const GPoint local = ToWorkLocal(gpt);
      piece->FindPart(gdc, local.x, local.y, kPieceParts, &part);
    }
  }
  SetCursor(part);
}

void DToolPicker::OnLButtonUp(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || !m_pDragged) return;
  DragTo(ToWorkLocal(gpt));
  // Uses m_moved rather than DragTo's result, since the last step may be zero after a real drag.
  // The copy is needed because Exit clears the member.
  const bool moved = m_moved;
  // Has to come before Exit, which saves the undo step, so that the dependents are rebuilt by
  // then.
  if (moved) AutoCreateAll();
  Exit();
  if (moved) GLayer::MsgObjectChanged();
}

void DToolPicker::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!IsUsable()) return;
  if (m_pDragged) {
    // The drag stops where the last move left it; its dependents are already there.
    Exit();
    return;
  }
  GLayer* layer = WorkLayer();
  if (!layer->GetSelectObject()) return;
  layer->SetSelectObject(nullptr, 2);
  GLayer::MsgObjectSelected();
  Refresh(1);
}

void DToolPicker::OnLButtonDblClk(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || m_pDragged) return;
  GLayer* layer = WorkLayer();
  GObject* selected = layer->GetSelectObject();
  if (!selected || !selected->Is<GPoint>()) return;
  // Of does not test visibility, so formulas hidden on the layer are passed on as well.
  GFormulaAnnotations::EditValueUnder(*this, GFormulaAnnotations::Of(*layer, selected), ToWorkLocal(gpt));
}

void DToolPicker::OnDraw(GDC* gdc) {
  if (!IsUsable()) return;
  GLayer* layer = WorkLayer();
  GObject* selected = layer->GetSelectObject();
  if (!selected || !selected->Is<GPoint>()) return;
  GFormulaAnnotations::Draw(gdc, *layer, GFormulaAnnotations::Of(*layer, selected));
}
