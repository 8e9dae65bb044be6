/*
 * Deletes an object in two clicks, the first of which previews what would go with it. Pick fills
 * m_victims, and a non-empty m_victims makes the next left click call Delete instead of picking
 * again. m_pTarget is the object to delete; m_pOwner remembers a selected curve, so that Delete
 * can tell a free point of that curve from an ordinary deletion. A right click drops the pending
 * deletion first and the layer's selection on a further click. FindUnder is the hit test shared by
 * clicks and cursor; it needs a work layer, which the mouse handlers check beforehand.
 */
#include "tools/piece/GToolDelete.h"

#include "host/document/GCurveOperate.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"

namespace {
constexpr long kLayerKinds = GKind::Point | GKind::Line | GKind::Curve;

// Draws with a pen of the colour for the lifetime of the scope.
class PenScope {
 public:
  // Declaration order matters here: m_pen has to be constructed before the initialiser of m_old
  // selects it.
  PenScope(GDC* gdc, COLORREF color) : m_gdc(gdc), m_pen(PS_SOLID, 1, color), m_old(gdc->SelectObject(&m_pen)) {}
  // The body runs before the members are destroyed, so m_pen is out of the device context when it
  // dies.
  ~PenScope() { m_gdc->SelectObject(m_old); }
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;

 private:
  GDC* m_gdc;
  CPen m_pen;
  CPen* m_old;
};

// The frame an object is drawn in: its owner layer's (a victim may belong to another piece
// than the one picked on), or the given layer's for an object no layer owns.
GCoordinate FrameOf(const GObject* object, const GLayer* fallback) {
  const GLayer* owner = object->GetOwnerLayer();
  return owner ? owner->GetCoordinate() : fallback->GetCoordinate();
}
}  // namespace

GToolDelete::GToolDelete(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) {}

// Returns 0 while a deletion is pending or something is selected, and 1 otherwise, also when there
// is no work layer.
int GToolDelete::IsIdeal() {
  GLayer* layer = WorkLayer();
  return layer && (!m_victims.IsEmpty() || layer->GetSelectObject()) ? 0 : 1;
}

void GToolDelete::Enter() {
  m_part = 0;
  m_pTarget = nullptr;
  m_victims.RemoveAll();
}

// The layer's own selection stays; OnRButtonDown clears that separately.
void GToolDelete::Exit() {
  m_part = 0;
  m_pOwner = nullptr;
  m_pTarget = nullptr;
  m_victims.RemoveAll();
  Refresh(1);
}

void GToolDelete::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || !WorkLayer()) return;
  // Tested before any hit test: once a preview is up, a left click anywhere goes to Delete, not
  // just one on the target.
  if (!m_victims.IsEmpty()) {
    Delete();
    return;
  }
  if (m_pView->GetViewState() == 2 && SelectOtherPattern(gpt)) return;
  Pick(gpt);
}

bool GToolDelete::SelectOtherPattern(const GPoint& gpt) {
  GLayer* top = m_pDoc->GetTopLayer();
  GDC* gdc = m_pView->GetGDC(nullptr);
  GObject* found = top ? top->FindObject(gdc, gpt.x, gpt.y, GKind::Pattern, nullptr, nullptr) : nullptr;
  if (!found || found == m_pDoc->GetCurrPattern()) return false;
  // A click on an object of the current piece picks it, even over another piece.
  long part = 0;
  bool fromPiece = false;
  // Only the result counts here; the two outputs are passed because FindUnder writes through both
  // pointers unconditionally.
  if (FindUnder(gpt, &part, &fromPiece)) return false;
  m_pDoc->SetCurrPattern(static_cast<GPattern*>(found), 2);
  Refresh(1);
  return true;
}

GObject* GToolDelete::FindUnder(const GPoint& gpt, long* part, bool* fromPiece) {
  GLayer* layer = WorkLayer();
  GDC* gdc = m_pView->GetGDC(nullptr);
  const int state = m_pView->GetViewState();
  *part = 0;
  *fromPiece = false;
  // In any other view state nothing is found and part stays 0, which OnMouseMove hands to
  // SetCursor.
  if (state != 1 && state != 2) return nullptr;
  GPattern* piece = m_pDoc->GetCurrPattern();
  if (state == 2 && piece) {
    // GToL converts in place, so it works on copies: the parts are searched in the piece's frame,
    // while the layer search below still needs the global point.
    double x = gpt.x, y = gpt.y;
    piece->GToL(gdc, x, y);
    if (GObject* found = piece->FindPart(gdc, x, y, kPieceParts, part)) {
      *fromPiece = true;
      return found;
    }
  }
  return layer->FindObject(gdc, gpt.x, gpt.y, kLayerKinds, part, nullptr);
}

void GToolDelete::Pick(const GPoint& gpt) {
  GLayer* layer = WorkLayer();
  long part = 0;
  bool fromPiece = false;
  GObject* found = FindUnder(gpt, &part, &fromPiece);
  if (!found) return;
  const GSource* record = fromPiece ? nullptr : found->GetSource();
  // The first click on such a curve only selects it and leaves m_victims empty, so the next click
  // picks again. Once the curve is selected, a click on it fails the last test and goes on to the
  // deletion preview.
  if (record && record->GetKind() == GCurveSource::kKind && found != layer->GetSelectObject()) {
    m_pOwner = found;
    layer->SetSelectObject(found, 2);
    GLayer::MsgObjectSelected();
    Refresh(1);
    return;
  }
  if (!fromPiece && IsLoneFreePointOfSelection(found)) {
    // Keeping the curve as owner is what lets Delete take the branch without a question.
    m_pOwner = layer->GetSelectObject();
    m_pTarget = found;
    m_victims.RemoveAll();
    m_victims.Add(found);
    Refresh(1);
    return;
  }
  m_part = part;
  if (found->Is<GPoint>()) {
    // Without this reset, a free point on which other objects depend could reach Delete with its
    // curve still as owner and be removed without a question.
    m_pOwner = nullptr;
    layer->SetSelectObject(found, 2);
    GLayer::MsgObjectSelected();
  }
  PrepareDeletion(found);
  Refresh(1);
}

bool GToolDelete::IsLoneFreePointOfSelection(GObject* object) {
  GLayer* layer = WorkLayer();
  GObject* selected = layer->GetSelectObject();
  if (!selected || !selected->Is<GCurve>() || !object->Is<GPoint>()) return false;
  if (!GCurveOperate::IsFreePointOf(static_cast<GCurve*>(selected), static_cast<GPoint*>(object))) return false;
  // Only the point and its own record go: anything else built on it needs the preview and
  // the question of an ordinary deletion.
  CTypedPtrArray<CPtrArray, GObject*> victims;
  // If the list holds only point P and P's own record, the answer is true; a line built on P in
  // the list makes it false.
  layer->SearchViewDelObject(victims, object);
  for (int i = 0; i < victims.GetSize(); ++i) {
    GObject* victim = victims.GetAt(i);
    if (victim != object && victim != object->GetSource()) return false;
  }
  return true;
}

void GToolDelete::PrepareDeletion(GObject* object) {
  m_pTarget = object;
  m_victims.RemoveAll();
  WorkLayer()->SearchViewDelObject(m_victims, object);
}

void GToolDelete::Delete() {
  GLayer* layer = WorkLayer();
  GLayer* top = m_pDoc->GetTopLayer();
  // Cleared before the question, so an answer of no leaves nothing armed and the next left click
  // picks again. m_pTarget stays set in that case, so a right click still goes through Exit.
  m_victims.RemoveAll();
  if (GCurveOperate::IsFreePointOf(m_pOwner && m_pOwner->Is<GCurve>() ? static_cast<GCurve*>(m_pOwner) : nullptr,
                                   m_pTarget && m_pTarget->Is<GPoint>() ? static_cast<GPoint*>(m_pTarget) : nullptr)) {
    GCurveOperate::DeleteFreePoint(top, static_cast<GCurve*>(m_pOwner), static_cast<GPoint*>(m_pTarget));
  } else {
    if (m_pView->MessageBox("是否确定需要删除?", "删除", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The selection may be the very object about to go, so the layer lets go of it first.
    layer->SetSelectObject(nullptr, 2);
    GLayer::DeleteObject(top, m_pTarget);
  }
  m_pTarget = nullptr;
  // Clears the tool's pointers before the repaint and the regeneration, when the objects they
  // named may be gone.
  Exit();
  m_pDoc->SetModifiedFlag(1);
  AutoCreateAll();
  AutoUndoSave();
  GLayer::MsgPatternDel();
}

void GToolDelete::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || !WorkLayer()) {
    SetIconCursor(kCursorArrow);
    return;
  }
  long part = 0;
  bool fromPiece = false;
  FindUnder(gpt, &part, &fromPiece);
  SetCursor(part);
}

void GToolDelete::OnRButtonDown(UINT, CPoint, GPoint) {
  GLayer* layer = WorkLayer();
  if (!IsUsable() || !layer) return;
  if (m_pTarget) {
    Exit();
  } else if (layer->GetSelectObject()) {
    layer->SetSelectObject(nullptr, 2);
    GLayer::MsgObjectSelected();
  }
}

void GToolDelete::OnDraw(GDC* gdc) {
  GLayer* layer = WorkLayer();
  if (!IsUsable() || !layer) return;
  // Attach changes the frame for each object, so the caller's frame is saved here and restored at
  // the end.
  gdc->SaveCoord();
  if (GObject* selected = layer->GetSelectObject()) {
    PenScope pen(gdc, kSelectColor);
    gdc->Attach(FrameOf(selected, layer));
    selected->DrawSelect(gdc);
  }
  // The victims come after the selection, so an object that is both is drawn last in the deletion
  // colour.
  PenScope pen(gdc, kDeleteColor);
  for (int i = 0; i < m_victims.GetSize(); ++i) {
    GObject* victim = m_victims.GetAt(i);
    gdc->Attach(FrameOf(victim, layer));
    victim->DrawDelete(gdc);
  }
  gdc->RestoreCoord();
}
