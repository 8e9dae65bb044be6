// Flags: a click on a point of the current piece places a flag point there (an outer flag, a
// notch into the seam edge, on an outline point of a piece with a seam structure; an inner
// flag at a point inside), on a line with a record or a curve a flag line along it. A click on
// an existing flag selects it. A right click marks the flag under it for deletion (a right
// click again unmarks it) and the next click deletes the marked flag. Each placement and each
// deletion is one undo step.
#pragma once
#include "framework/GPickTool.h"

class GToolFlag : public GPickTool {
 public:
  GToolFlag(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GToolFlag() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;

  // The flags a click selects instead of placing another, and a right click marks.
  static constexpr long kFlagParts = 0x300000;
  // The pen of the marked flags: solid red.
  static constexpr COLORREF kMarkColor = 0x0000FF;
  // The picks hold the marked flag, which the piece owns.

 private:
  void DeleteMarked(GPattern* piece);
  // The flag the click places on the piece (added to it), or null when nothing under the
  // click takes one.
  GObject* PlaceFlag(GPattern* piece, const GPoint& gpt);
};
