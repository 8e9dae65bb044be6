/*
 * Carries a pick sequence from click to release: BeginClick admits a click, TrackCursor moves the
 * list's cursor point with the mouse, and ReleasePicks ends the sequence for Exit, Enter and the
 * destructor.
 */
#include "framework/GPickTool.h"

#include "host/document/GDesignView.h"

GPickTool::~GPickTool() { ReleasePicks(); }

void GPickTool::Exit() {
  // Comes before the usable test, so the temporaries are freed even when nothing can be repainted.
  ReleasePicks();
  if (!IsUsable()) return;
  m_pView->m_FlashLineManage.RemoveAll();
  Refresh(1);
}

void GPickTool::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!m_picks.IsEmpty()) Exit();
}

GPattern* GPickTool::BeginClick(const GPoint& gpt) {
  if (!IsUsable() || SelectOtherPattern(m_picks.IsEmpty(), gpt)) return nullptr;
  return CurrPattern();
}

bool GPickTool::TrackCursor(const GPoint& gpt, long kinds) {
  // UpdateMoveCursor runs first, hence also while the list has no cursor point.
  if (!UpdateMoveCursor(gpt, kinds) || !m_picks.HasCursor()) return false;
  MoveCursorTo(ToPieceLocal(gpt));
  return true;
}

void GPickTool::MoveCursorTo(GPickList& list, const GPoint& local) {
  GPoint& cursor = list.Cursor();
  cursor.x = local.x;
  cursor.y = local.y;
  Refresh(0);
}

void GPickTool::ReleasePicks() {
  if (!m_picks.IsEmpty() && m_pView) m_pView->m_FlashLineManage.RemoveAll();
  m_picks.Clear();
}
