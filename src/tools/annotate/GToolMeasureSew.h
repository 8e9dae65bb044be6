// The measurement table of the pieces: a double click inside the current piece opens it, with
// every piece of the top layer measured (outline and cut line). A click only selects a piece.
#pragma once
#include "framework/GPickTool.h"

class GToolMeasureSew : public GPickTool {
 public:
  GToolMeasureSew(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GToolMeasureSew() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT, CPoint, GPoint) override {}
};
