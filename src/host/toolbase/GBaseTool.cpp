/*
 * Gives the tools their shared services: cursors, picking, undo checkpoints, rebuilds and
 * repaints, passed on to the cursor state, the document, the view or the dialog service. Calls
 * that need a missing document or view are dropped, except ToWorkLocal, which needs both. For a
 * click in the piece view, SelectOtherPieceAt may switch the current piece first; WorkLayer then
 * decides where to pick and ToWorkLocal converts the point.
 */
#include "host/toolbase/GBaseTool.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/toolbase/GCursorState.h"
#include "support/CUndoManage.h"

namespace {
// The icon handles of the library's cursor resources, one per id.
HICON IconHandle(UINT id) {
  // Static, so a handle stays valid for the whole run and the same id gives the same pointer: 8007
  // uses slot 7. Ids outside 8000 to 8031 have no slot and give null.
  static VexaIcon icons[32];
  if (id < 8000 || id >= 8032) return nullptr;
  icons[id - 8000].id = id;
  return &icons[id - 8000];
}
}  // namespace

GBaseTool::~GBaseTool() = default;

int GBaseTool::IsUsable() { return m_pDoc && m_pView ? 1 : 0; }

void GBaseTool::Refresh(int full) {
  if (m_pView) m_pView->Refresh(full);
}

HICON GBaseTool::SetIconCursor(UINT id) {
  GCursorState::SetIcon(id);
  return IconHandle(id);
}

void GBaseTool::SetIconCursor(GDC* gdc, GLayer* layer, GPoint gpt, long kinds) {
  const bool hit = gdc && layer && layer->FindObject(gdc, gpt.x, gpt.y, kinds, nullptr, nullptr);
  SetIconCursor(hit ? kCursorTakePoint : kCursorArrow);
}

void GBaseTool::SetCursor(long part) {
  GCursorState::SetPart(part);
  // The code is compared as a whole, not bit by bit: 0x30000000 matches neither of the first two
  // cases and gets the take-point cursor, as does every other unlisted value.
  switch (part) {
    case 0x10000000: SetIconCursor(kCursorLineEnd); break;
    case 0x20000000: SetIconCursor(kCursorArrowHead); break;
    case 0x40000000: SetIconCursor(kCursorMove); break;
    case 0: SetIconCursor(kCursorArrow); break;
    default: SetIconCursor(kCursorTakePoint); break;
  }
}

void GBaseTool::AutoCreateAll() {
  if (m_pDoc) m_pDoc->AutoCreateAll();
}

void GBaseTool::AutoUndoSave() {
  CUndoManage* undo = GetUndoManage();
  // The test of m_pDoc matters when the undo manager has no document either: two nulls would
  // compare equal and set a checkpoint for nothing.
  if (undo->GetDocument() == m_pDoc && m_pDoc) undo->CheckPoint();
}

void GBaseTool::InitProcessCreateAll() {
  if (m_pDoc) m_pDoc->InitProcessCreateAll();
}

void GBaseTool::ProcessCreateAll(GObject* object) {
  if (m_pDoc) m_pDoc->ProcessCreateAll(object);
}

int GBaseTool::EditData(GLayer* layer, GData* value, GData* other) {
  return GetDialogService().EditData(layer, value, other);
}

GObject* GBaseTool::FindPoint(GDC* gdc, GCurve* curve, double x, double y) {
  GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  if (!source || !gdc) return nullptr;
  GObject* best = nullptr;
  double bestDistance = gdc->HitTolerance();
  for (int i = 0; i < source->GetPointSize(); ++i) {
    GPoint* p = source->GetAtPoint(i);
    if (!p) continue;
    const double d = p->HitDistance(x, y);
    // Starting from the tolerance makes it the outer limit, itself included. With a tolerance of 5
    // and distances 6, 2, 2 the third point wins, because a tie goes to the later one.
    if (d <= bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

int GBaseTool::FindPoint(GCurve* curve, GPoint* point) {
  GCurveSource* source = curve ? curve->GetCurveSource() : nullptr;
  return source ? source->FindSrc(point) : -1;
}

int GBaseTool::IsPoint(GObject* object) { return object && object->Is<GPoint>() ? 1 : 0; }
int GBaseTool::IsCurve(GObject* object) { return object && object->Is<GCurve>() ? 1 : 0; }

GLayer* GBaseTool::WorkLayer() const {
  if (!m_pDoc) return nullptr;
  GPattern* piece = m_pDoc->GetCurrPattern();
  if (piece && m_pView && m_pView->GetViewState() == 2) return piece;
  return m_pDoc->GetCurrLayer();
}

GPoint GBaseTool::ToWorkLocal(const GPoint& gpt) const {
  GPoint local(gpt.x, gpt.y);
  WorkLayer()->GToL(m_pView->GetGDC(nullptr), local.x, local.y);
  return local;
}

bool GBaseTool::SelectOtherPieceAt(const GPoint& gpt) {
  if (!m_pDoc || !m_pView || m_pView->GetViewState() != 2) return false;
  GLayer* top = m_pDoc->GetTopLayer();
  GPattern* current = m_pDoc->GetCurrPattern();
  GDC* gdc = m_pView->GetGDC(nullptr);
  GObject* found = top ? top->FindObject(gdc, gpt.x, gpt.y, GKind::Pattern, nullptr, nullptr) : nullptr;
  if (!found || !found->Is<GPattern>() || found == current) return false;
  // What the current piece has under the pointer goes first, so a point on top of a neighbouring
  // piece can still be picked without switching pieces.
  if (current && current->FindObject(gdc, gpt.x, gpt.y, GKind::Point | GKind::Line | GKind::Curve, nullptr, nullptr)) {
    return false;
  }
  m_pDoc->SetCurrPattern(static_cast<GPattern*>(found), 2);
  Refresh(1);
  return true;
}
