// Base of the pattern tools that collect picks: the typed pick list and the handler steps they
// share, so that a tool's handlers hold only its own steps. The shared defaults: Enter empties
// the list, IsIdeal is 1 exactly when it is empty, a right click abandons the sequence through
// Exit, and Exit (like deletion) frees every temporary the same way and repaints.
#pragma once
#include "framework/GPatBaseTool.h"
#include "framework/GPickList.h"

class GPickTool : public GPatBaseTool {
 public:
  GPickTool(GDocument* pDoc, GDesignView* pView) : GPatBaseTool(pDoc, pView) {}
  ~GPickTool() override;

  void Enter() override { ReleasePicks(); }
  // Frees the temporaries; when usable, clears the highlight and repaints fully.
  void Exit() override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int IsIdeal() override { return m_picks.IsEmpty() ? 1 : 0; }

  const GPickList& GetPicks() const { return m_picks; }

 protected:
  // The click prologue: the current piece when the tool is usable, the click did not just
  // select another piece and there is a current piece; null when the click is over.
  GPattern* BeginClick(const GPoint& gpt);
  // The mouse-move steps of a tool whose cursor point follows the mouse: the move cursor for
  // `kinds`, then the cursor point moved to the pointer and the feedback repainted. False
  // (nothing moved) without a current piece or a cursor.
  bool TrackCursor(const GPoint& gpt, long kinds);
  // Moves the cursor point to the local position and repaints the feedback.
  void MoveCursorTo(const GPoint& local) { MoveCursorTo(m_picks, local); }
  // The same for the cursor point of another list of the tool (a second line being drawn).
  void MoveCursorTo(GPickList& list, const GPoint& local);
  // Empties the list, freeing the temporaries; the view's highlight, which may name one of
  // them, goes first.
  void ReleasePicks();

  GPickList m_picks;
};
