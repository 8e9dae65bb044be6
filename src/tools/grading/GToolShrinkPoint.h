// The grading base point of the current piece, which stays in place in every size of the nest
// (docs/grading.md): a click on a point of the piece makes it the base point; a right click on
// a point lying exactly at the base point selects the base point, and the next left click,
// wherever it is made, removes it. Every change regenerates the graded outlines and is one
// undo step.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class GToolShrinkPoint : public GMarkBaseTool {
 public:
  GToolShrinkPoint(GDocument* pDoc, GDesignView* pView);
  ~GToolShrinkPoint() override;

  void Enter() override { m_selected = nullptr; }
  void Exit() override { m_selected = nullptr; }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT, CPoint, GPoint) override {}
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override { return m_selected ? FALSE : TRUE; }

  // The base point selected for removal, or null.
  GPoint* GetSelectedBasePoint() const { return m_selected; }

 private:
  GPoint* m_selected = nullptr;
};
