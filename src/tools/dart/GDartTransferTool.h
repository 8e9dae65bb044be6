// Base of the dart-transfer tools: the picks of a dart's apex A, its leg ends B and C and the
// new positions on the current piece, the cursor point that follows the mouse from the first
// pick on, and the red preview of the dart in the piece's frame.
#pragma once
#include "framework/GPickTool.h"

class GDartTransferTool : public GPickTool {
 public:
  GDartTransferTool(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GDartTransferTool() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnDraw(GDC* gdc) override;

  // Pick-list states: the picks made so far followed by the cursor point.
  static constexpr int kIdle = 0;
  static constexpr int kApex = 2;
  static constexpr int kFirstLeg = 3;
  static constexpr int kSecondLeg = 4;
  static constexpr int kNewPosition = 5;

 protected:
  // A click's pick: the point of the current piece under it starts the list (with the cursor
  // point at the click) or goes in before the cursor. False when nothing was picked: no usable
  // click, no point, a list of `full` entries already, or the pick before picked again.
  bool PickPoint(const GPoint& gpt, int full);
  // The preview for the list's state, in the piece's frame with the dart pen: by default A-X;
  // then the opening A, B, X; then the opening A, B, C and A-X (X the cursor point).
  virtual void DrawPicks(GDC* gdc);
  // The dart triangle apex, leg1, leg2 hatched, its legs and the dotted line across its opening.
  static void DrawOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2);
  // A dotted line in the dart pen's colour.
  static void DrawDottedLine(GDC* gdc, const GPoint& from, const GPoint& to);
};
