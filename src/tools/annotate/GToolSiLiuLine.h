// Grain line: drags the grain line of the current piece by its end (lengthening or shortening
// it), by its head (turning it about its end) or by its body (moving it). The body stays
// grabbed after the button is released: it follows the mouse, and each click on a straight
// line of the piece makes the grain line parallel to that line, until a click elsewhere or a
// right click lets it go. A double click opens the piece's information dialog.
#pragma once
#include "framework/GPickTool.h"

class GToolSiLiuLine : public GPickTool {
 public:
  GToolSiLiuLine(GDocument* pDoc, GDesignView* pView);
  ~GToolSiLiuLine() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;

  // Grab modes: idle, or the part of the grain line grabbed.
  static constexpr int kIdle = 0;
  static constexpr int kEnd = 1;
  static constexpr int kHead = 2;
  static constexpr int kBody = 3;
  int GetGrabMode() const { return m_grabMode; }
  // While a part is grabbed the pick list holds the previous mouse position and the press
  // position.

 private:
  void Grab(const GPoint& gpt, const GPoint& local);
  // With the body grabbed: a click on a straight line of the piece turns the grain line
  // parallel to it; a click on nothing lets the body go.
  void AlignWithLine(const GPoint& gpt, const GPoint& local);
  // Back to idle, recording a move of the grain line not recorded yet.
  void ReturnToIdle();
  // Marks the document modified and records an undo step.
  void RecordChange();
  static long PartOfMode(int mode);

  int m_grabMode = kIdle;
  bool m_moved = false;  // the grain line moved since the last recorded change
};
