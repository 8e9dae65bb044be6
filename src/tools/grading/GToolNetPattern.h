// Grading nets: over the current piece, a net spanned by two of its points, on the side of
// their line where the mouse is, with the lines parallel and square to it at a spacing asked
// (docs/grading.md, Grading nets). Two clicks on points and a third anywhere make a net; a
// click on a net with nothing picked, away from points, edits its spacing; a right click
// abandons the picks, else unmarks the net marked for deletion, else marks the net under the
// pointer, which the next left click deletes; a double click rebuilds every net of the piece.
// Each change is one undo step.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class GNetData;

class GToolNetPattern : public GMarkBaseTool {
 public:
  static constexpr COLORREF kNetColor = 0x808080;
  // Pick-list sizes: nothing picked, the first point picked, both points picked (with the cursor).
  static constexpr int kNoPick = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kBothPoints = 3;
  // The reason a spacing that is not positive is refused.
  static constexpr const char* kSpacingExpected = "a spacing greater than 0 expected";

  GToolNetPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolNetPattern() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT, CPoint, GPoint) override {}
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override { return m_picks.IsEmpty() && !m_deletion ? TRUE : FALSE; }

  GNetData* GetDeletionNet() const { return m_deletion; }

 private:
  bool AskSpacing(GPattern* piece, GData& spacing);
  // The third click: the spacing asked and, confirmed, the net on the cursor's side added and
  // built; the picks end either way.
  void CompleteNet(GPattern* piece);
  void EditSpacing(GPattern* piece, GNetData* net);
  void DeleteMarked(GPattern* piece);
  // The net while the current piece still holds it, or null.
  GNetData* Live(GNetData* net) const;

  GNetData* m_deletion = nullptr;
};
