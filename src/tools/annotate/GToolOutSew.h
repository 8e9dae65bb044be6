// Seam allowance: a double click gives the current piece its seam structure (the piece must
// belong to a fabric group of the top layer, or is put into the layer's selected group). On a
// piece that has one, a click on a segment of its outline opens the seam dialog with that
// segment's information and rebuilds the cut line from the answer, and the parts of the grain
// line can be dragged while the button is held.
#pragma once
#include "framework/GPickTool.h"

class GOutlineSource;
class GPattern;
class GSewOutline;

class GToolOutSew : public GPickTool {
 public:
  // The message of a double click on a piece outside every fabric group, with no group selected.
  static constexpr const char* kNoFabricGroup = "无面料组!";
  // While a grain-line part is dragged the pick list holds the previous and the current mouse
  // position and the press position.
  static constexpr int kDragging = 3;

  GToolOutSew(GDocument* pDoc, GDesignView* pView);
  ~GToolOutSew() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  // A right click never cancels a drag; only the button release ends it.
  void OnRButtonDown(UINT, CPoint, GPoint) override {}
  // The tool reports itself busy even when idle, as the base tool does.
  int IsIdeal() override { return 0; }

 private:
  // The seam dialog for the outline segment that PtIsOnSegment names by index and flag; on OK
  // its answer is stored and the cut line rebuilt.
  void EditSegment(GPattern* piece, GSewOutline* sew, GOutlineSource* record, int index, int flag);
  bool InFabricGroup(const GPattern* piece) const;
  void CreateMark(GPattern* piece);
  long DraggedPart() const;
  // Ends a drag of the grain line, recording the move.
  void EndDrag();
  // Marks the document modified and records an undo step.
  void RecordChange();

  long m_draggedPart = 0;  // the grain-line part of the present drag
  bool m_moved = false;   // the grain line moved in the present drag
};
