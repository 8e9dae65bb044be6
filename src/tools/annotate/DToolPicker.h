// The selection tool: a click selects the point or curve under the mouse (in the piece view,
// otherwise the current piece's flag, pleat or ply there) or makes another piece current; a
// Shift-drag moves a point through its derivation record while everything derived from it
// follows; a double click on a formula annotation of the selected point opens the formula
// dialog on its value.
#pragma once
#include <memory>

#include "host/objects/GPoint.h"
#include "host/toolbase/GBaseTool.h"

class DToolPicker : public GBaseTool {
 public:
  static constexpr long kSelectKinds = 9;            // points and curves
  static constexpr long kPieceParts = 0xD00000;      // flags, pleats and plies

  DToolPicker(GDocument* pDoc, GDesignView* pView);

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

  int UpdateAll(GObject*) { return 1; }

  GObject* GetDragged() const { return m_pDragged; }

 private:
  void Select(const GPoint& gpt);
  // Moves the dragged point to the local point; true when it moved.
  bool DragTo(const GPoint& local);

  GObject* m_pDragged = nullptr;
  std::unique_ptr<GPoint> m_previous;
  std::unique_ptr<GPoint> m_current;
  bool m_moved = false;  // the drag has moved the point: the document changed
};
