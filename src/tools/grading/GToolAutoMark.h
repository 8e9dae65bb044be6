// Automatic grading: the grading tool that follows the grading mode, read again at every
// event. Mode 0 sets the piece's grading base point with a click on a point; modes 1 and 4
// grade points as the point-grading tool does, except that a Shift or Ctrl click on a rule
// edits it (there is no copy to a point) and a right click elsewhere keeps the highlight;
// mode 2 draws, edits and deletes line rules (lines are not dragged); mode 3 picks the scale
// record's point and edits its value. A drag or selection begun in one mode is dropped when
// the mode changes.
#pragma once
#include "host/document/MarkModeEnum.h"
#include "tools/grading/GToolPointMark.h"

class MarkLineSut;

class GToolAutoMark : public GToolPointMark {
 public:
  // In line mode the state shared with a rotation is a line being drawn.
  static constexpr int kDrawingLine = kRotating;
  // The pen of a rotation under way in the point modes.
  static constexpr COLORREF kRotationColor = 0x800000;

  GToolAutoMark(GDocument* pDoc, GDesignView* pView);
  ~GToolAutoMark() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  int IsIdeal() override;

  const CTypedPtrArray<CPtrArray, MarkLineSut*>& GetSelectedLines() const { return m_selectedLines; }

 private:
  // Takes the grading mode of this event; a state begun in another mode is dropped first.
  MarkModeEnum FollowMode();
  void DropState();

  void SetBasePoint(GPattern* piece, const GPoint& gpt);
  void EditScale(GPattern* piece, const GPoint& gpt);
  void PointModeDown(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece);
  void LineModeDown(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece);
  void PointModeRightClick(GPattern* piece, const GPoint& gpt);
  void LineModeRightClick(GPattern* piece, const GPoint& gpt);
  // A point of the current piece, or the scale record's point, lies under the pointer.
  bool OverScaleTarget(GPattern* piece, const GPoint& gpt) const;

  MarkModeEnum m_mode;
  CTypedPtrArray<CPtrArray, MarkLineSut*> m_selectedLines;
};
