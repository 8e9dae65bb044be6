// The formula annotation editor: a press on a formula's text drags its text frame, a press on
// its dimension line drags the line; Shift with the press edits the style of the part instead;
// a double click on a point shows or hides its formula annotations, a double click on a
// formula's text opens the formula dialog on its value.
#pragma once
#include <memory>

#include "host/objects/GPoint.h"
#include "host/toolbase/GBaseTool.h"

class GFormula;

class DToolFormulaEdit : public GBaseTool {
 public:
  enum DragMode { kIdle = 0, kDragFrame = 1, kDragLine = 3 };

  DToolFormulaEdit(GDocument* pDoc, GDesignView* pView);

  int IsUsable() override;
  void Enter() override;
  void Exit() override;
  int IsIdeal() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;

  int GetDragMode() const { return m_dragMode; }
  GFormula* GetFormula() const { return m_pFormula; }

 private:
  void StartDrag(GFormula* formula, DragMode mode, const GPoint& local);
  // A style edit of a formula: one undo step.
  void RecordStyleEdit();
  // Shows or hides every formula annotation of the point; false when it has none.
  bool ToggleFormulasOf(GObject* point);

  GFormula* m_pFormula = nullptr;
  std::unique_ptr<GPoint> m_previous;
  std::unique_ptr<GPoint> m_current;
  int m_dragMode = kIdle;
  bool m_moved = false;
};
