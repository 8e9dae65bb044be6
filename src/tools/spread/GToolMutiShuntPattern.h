// Shunt: the user picks two points of the current piece; the outline splits along the line
// between them and the half under the pointer is highlighted; a further click opens the shunt
// dialog on the piece and its split, which moves the chosen half along the cut and across it
// into a new piece ("平移"), the gap bridged by two straight edges.
#pragma once
#include "tools/spread/GSpreadPatternTool.h"

class GOutline;

class GToolMutiShuntPattern : public GSpreadPatternTool {
 public:
  GToolMutiShuntPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolMutiShuntPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  int IsIdeal() override { return 0; }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  // Opens the shunt dialog on the split; 1 when it changed the document.
  int AddToDocument() override;

  // Pick-list states. kFirstPoint: P0 and the cursor point. kHalves: P0, P1, the cursor point,
  // half 1 and half 2.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kHalves = 5;

 private:
  void PickSecondPoint(const GPoint& gpt, const GPoint& local);
  // The shift the dialog asks for: the half (1 or 2) carried by `along` towards P1 and by
  // `across` to the right of P0 -> P1 into a new piece; true when it was added.
  bool ShiftHalf(int half, double along, double across);

  GPoint* FirstPoint() const { return m_picks.PointAt(0); }
  GPoint* SecondPoint() const { return m_picks.PointAt(1); }
  GOutline* FirstHalf() const { return m_picks.OutlineAt(3); }
  GOutline* SecondHalf() const { return m_picks.OutlineAt(4); }
};
