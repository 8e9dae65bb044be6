/*
 * Carries out the steps pattern tools share, from click to finished command. The usability checks
 * test m_pDoc and m_pView, which most other methods then dereference directly, so a handler asks
 * them first. Event points arrive in global coordinates: picking passes them on as they are, while
 * side and outline tests want them converted by ToPieceLocal. A command places its derived piece,
 * then ends in FinishCommand.
 */
#include "framework/GPatBaseTool.h"

#include "geometry/GDerivedPiece.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/sources/GOutlineSource.h"

GPatBaseTool::~GPatBaseTool() = default;

void GPatBaseTool::TransformPattern(GPattern* piece) {
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record) return;
  // The record is brought up to date before the piece's samples are read, since the direction test
  // works on those samples.
  record->Update();
  const int samples = piece->GetSize();
  if (GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), samples) <= 0) return;
  const int n = record->GetSrcCount();
  // Mirrors the entries in place: with n = 5, entries 0 and 4 swap, then 1 and 3, and entry 2
  // stays. An odd middle entry needs no swap.
  for (int j = 0; j < n / 2; ++j) {
    GObject* a = record->GetAtSrc(j);
    record->SetAt(j, record->GetAtSrc(n - 1 - j));
    record->SetAt(n - 1 - j, a);
  }
  // Reversal exchanges the neighbours of a curve: P, C, Q becomes Q, C, P, so C must now start at
  // Q and end at P. The first and last entries are left out because they lack a neighbour on one
  // side.
  for (int j = 1; j <= n - 2; ++j) {
    GObject* element = record->GetAtSrc(j);
    GCurveSource* curve = element && element->Is<GCurve>() ? static_cast<GCurve*>(element)->GetCurveSource() : nullptr;
    if (!curve) continue;
    // A curve that follows another curve passes that link on again, so only its two ends change.
    if (GCurve* link = curve->GetLinkCurve()) {
      curve->SetLinkObject(link, record->GetAtSrc(j - 1), record->GetAtSrc(j + 1));
    } else {
      curve->SetLinkObject(record->GetAtSrc(j - 1), record->GetAtSrc(j + 1));
    }
  }
  record->Update();
}

GPattern* GPatBaseTool::CurrPattern() const { return m_pDoc ? m_pDoc->GetCurrPattern() : nullptr; }

GDC* GPatBaseTool::ViewGDC() const {
  CClientDC dc(m_pView);
  return m_pView->GetGDC(&dc);
}

int GPatBaseTool::IsPieceToolUsable() const { return m_pDoc && m_pView && m_pDoc->GetTopLayer() ? 1 : 0; }

int GPatBaseTool::IsPieceViewToolUsable() const {
  return IsPieceToolUsable() && m_pView->GetViewState() == 2 ? 1 : 0;
}

int GPatBaseTool::IsLayerToolUsable() const { return m_pDoc && m_pView && m_pDoc->GetCurrLayer() ? 1 : 0; }

bool GPatBaseTool::SelectOtherPattern(bool noPicks, const GPoint& gpt, GLayer* searchLayer) {
  if (!noPicks || m_pView->GetViewState() != 2) return false;
  GLayer* layer = searchLayer ? searchLayer : m_pDoc->GetTopLayer();
  if (!layer) return true;  // no top layer: the click is ignored
  GObject* found = layer->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::Pattern, nullptr, nullptr);
  if (!found || !found->Is<GPattern>() || found == CurrPattern()) return false;
  // An object of the current piece wins over the other piece: the method returns false and the
  // caller can still take the click as a pick.
  if (HitsCurrentPatternObject(gpt)) return false;
  m_pDoc->SetCurrPattern(static_cast<GPattern*>(found), 2);
  if (searchLayer) GLayer::MsgPatternSelected();
  Refresh(1);
  return true;
}

bool GPatBaseTool::HitsCurrentPatternObject(const GPoint& gpt) const {
  GPattern* current = CurrPattern();
  if (!current) return false;
  return FindPieceObject(gpt, GKind::Point | GKind::Line | GKind::Curve) ||
         current->FindSiLiuLne(ViewGDC(), gpt.x, gpt.y) != SILIU_NONE;
}

GPoint GPatBaseTool::ToPieceLocal(const GPoint& gpt) const {
  // Converts a copy, leaving the caller's event point global; without a current piece the
  // coordinates come back unchanged.
  GPoint local(gpt.x, gpt.y);
  if (GPattern* piece = CurrPattern()) piece->GToL(ViewGDC(), local.x, local.y);
  return local;
}

GObject* GPatBaseTool::FindPieceObject(const GPoint& gpt, long kinds, long* part) const {
  GPattern* piece = CurrPattern();
  if (!piece) return nullptr;
  return piece->FindObject(ViewGDC(), gpt.x, gpt.y, kinds, part, nullptr);
}

GPoint* GPatBaseTool::FindPiecePoint(const GPoint& gpt, bool onOutline) const {
  GObject* found = FindPieceObject(gpt, GKind::Point);
  if (!found || !found->Is<GPoint>()) return nullptr;
  GPoint* point = static_cast<GPoint*>(found);
  if (onOutline && !IsOnOutline(*point)) return nullptr;
  return point;
}

bool GPatBaseTool::IsOnOutline(const GPoint& local) const {
  GPattern* piece = CurrPattern();
  return piece && piece->PtInOutline(local.x, local.y);
}

GPattern* GPatBaseTool::UsablePattern() { return IsUsable() ? CurrPattern() : nullptr; }

GPattern* GPatBaseTool::BeginMove() {
  GPattern* piece = UsablePattern();
  if (!piece) SetIconCursor(kCursorArrow);
  return piece;
}

bool GPatBaseTool::UpdateMoveCursor(const GPoint& gpt, long kinds) const {
  GPattern* piece = CurrPattern();
  if (!piece) {
    SetIconCursor(kCursorArrow);
    return false;
  }
  SetIconCursor(ViewGDC(), piece, gpt, kinds);
  return true;
}

// Both halves must be non-null. The highlight is rebuilt only when the half under the point is not
// flashing yet, but the feedback is repainted on each call over a half. Over neither, it repaints
// only if there was a highlight to remove.
void GPatBaseTool::HighlightSide(GOutline* first, GOutline* second, const GPoint& local) {
  CFlashLineManage& flash = m_pView->m_FlashLineManage;
  GOutline* tested[2] = {first, second};
  for (int k = 0; k < 2; ++k) {
    if (!tested[k]->PtIsIn(local.x, local.y)) continue;
    if (!flash.FindFlashLine(tested[k])) {
      flash.RemoveAll();
      flash.Create(CurrPattern(), tested[k], 1);
    }
    SetIconCursor(k == 0 ? kCursorFirstHalf : kCursorSecondHalf);
    Refresh(0);
    return;
  }
  if (!flash.IsEmpty()) {
    flash.RemoveAll();
    Refresh(0);
  }
}

// A point inside both halves yields half1, matching HighlightSide when the halves are passed in
// the same order, so the click takes the half that was lit.
GOutline* GPatBaseTool::ChooseSide(GOutline* half1, GOutline* half2, const GPoint& local) {
  if (half1->PtIsIn(local.x, local.y)) return half1;
  if (half2->PtIsIn(local.x, local.y)) return half2;
  return nullptr;
}

void GPatBaseTool::PlaceNewPattern(GDerivedPiece& piece, const CString& name) {
  piece.Finish(name, ViewGDC()->DToLLen(20.0));
}

void GPatBaseTool::PlaceNewPatternMoved(GDerivedPiece& piece, const CString& name, double dx, double dy) {
  // The move in global coordinates: the difference of its ends' global positions.
  GPattern* current = CurrPattern();
  // Subtracting the converted origin cancels the frame's offset. If the frame only shifts by (100,
  // 50), a move of (3, 4) gives (103, 54) - (100, 50) = (3, 4). Needs a current piece.
  double x0 = 0, y0 = 0, x1 = dx, y1 = dy;
  current->LToG(ViewGDC(), x0, y0);
  current->LToG(ViewGDC(), x1, y1);
  piece.FinishMoved(name, x1 - x0, y1 - y0);
}

int GPatBaseTool::FinishCommand(const GCommandPolicy& policy) {
  // The two tests of modifiedLast are opposites, so the flag is set once per command.
  // RecordedEdit, for example, sets it, saves an undo step and posts no message.
  if (!policy.modifiedLast) m_pDoc->SetModifiedFlag(1);
  if (policy.evaluate) AutoCreateAll();
  if (policy.undoStep) AutoUndoSave();
  if (policy.modifiedLast) m_pDoc->SetModifiedFlag(1);
  switch (policy.change) {
    case GCommandPolicy::Change::None: break;
    case GCommandPolicy::Change::PieceAdded:
      GLayer::MsgObjectAdd();
      GLayer::MsgPatternAdd();
      break;
    case GCommandPolicy::Change::PieceChanged: GLayer::MsgPatternChanged(); break;
  }
  return 1;
}
