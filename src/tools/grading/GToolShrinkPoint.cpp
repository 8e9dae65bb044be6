/*
 * Sets, replaces or removes the base point held in the current piece's mark group. A left click
 * picks a point unless m_selected is set, in which case it removes the base point; m_selected is
 * set only by the right click, so removal takes two steps.
 */
#include "tools/grading/GToolShrinkPoint.h"

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

GToolShrinkPoint::GToolShrinkPoint(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolShrinkPoint::~GToolShrinkPoint() = default;

void GToolShrinkPoint::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginGradingClick(gpt, true);
  if (!piece) return;
  GMarkGroup* group = piece->GetPatternMark();
  GPoint* base = nullptr;
  if (m_selected) {
    m_selected = nullptr;
  } else {
    base = FindPiecePoint(gpt, false);
    if (!base) return;
  }
  // After a removal click base is still null, so SetBasePoint clears the base point. Picking the
  // present base point again gives changed as false, but Regenerate is still called.
  const bool changed = base != group->GetBasePoint();
  group->SetBasePoint(base);
  Regenerate(piece, changed);
  Refresh(1);
}

void GToolShrinkPoint::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  const GMarkGroup* group = piece ? piece->GetPatternMark() : nullptr;
  GPoint* base = group ? group->GetBasePoint() : nullptr;
  if (!base) return;
  const GPoint* picked = FindPiecePoint(gpt, false);
  // Coordinates are compared, not pointers, so another point lying exactly on the base point also
  // selects it. m_selected takes the group's own pointer, which OnDraw compares.
  if (!picked || picked->x != base->x || picked->y != base->y) return;
  m_selected = base;
  Refresh(0);
}

void GToolShrinkPoint::OnMouseMove(UINT, CPoint, GPoint gpt) {
  SetIconCursor(CurrPattern() && FindPiecePoint(gpt, false) ? kCursorTakePoint : kCursorArrow);
}

void GToolShrinkPoint::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  RebuildGrading(piece);
  Refresh(1);
}

void GToolShrinkPoint::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), 0x000000);
  DrawNest(gdc, piece);
  const GMarkGroup* group = piece->GetPatternMark();
  GPoint* base = group ? group->GetBasePoint() : nullptr;
  if (base && base == m_selected) base->DrawDelete(gdc);
}
