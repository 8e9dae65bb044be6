// Line grading: two clicks draw a grading line across the piece (the first starts a rubber
// line, Shift at the second snaps the end to a direction), a click on a line opens its two
// increments, a drag moves it, a right click marks it for deletion and the next left click
// deletes it. Works only in grading mode 2; every change of a rule regenerates the graded
// outlines, a moved line waits for the next regeneration; a double click regenerates them.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class MarkLineSut;

class GToolLineMark : public GMarkBaseTool {
 public:
  static constexpr int kIdle = -1;
  static constexpr int kDrawing = 0;
  static constexpr int kDeletePending = 1;
  static constexpr int kMoving = 2;

  GToolLineMark(GDocument* pDoc, GDesignView* pView);
  ~GToolLineMark() override;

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
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override { return m_state == kIdle ? TRUE : FALSE; }

  int GetState() const { return m_state; }
  int GetPressPointCount() const { return m_picks.GetSize(); }
  const CTypedPtrArray<CPtrArray, MarkLineSut*>& GetSelectedMarks() const { return m_selectedMarks; }
  const MarkLineSut* GetCurrentLine() const { return m_currentLine; }

 private:
  void ClickIdle(GPattern* piece, const GPoint& gpt, const GPoint& local);
  void FinishLine(GPattern* piece, const GPoint& local, UINT flags);
  void DeleteSelected(GPattern* piece);
  void EndMove(GPattern* piece);
  void StartDrag(const GPoint& local, int state);
  void ResetState();
  GPoint* PressPoint(int i) const { return m_picks.PointAt(i); }

  int m_state = kIdle;
  CTypedPtrArray<CPtrArray, MarkLineSut*> m_selectedMarks;
  MarkLineSut* m_currentLine = nullptr;
};
