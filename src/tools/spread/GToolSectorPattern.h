// Sector spread: the user picks two points of the current piece's outline as the cut, chooses
// the half that moves and sees it swung about the first cut point; the final click adds a new
// piece ("平移") in which the chosen half is spread away from the other by a wedge, opening the
// cut by one amount at each end (50 and 100 by default, towards the chosen half's side). The
// swing of the preview is feedback only.
#pragma once
#include "tools/spread/GSpreadPatternTool.h"

class GToolSectorPattern : public GSpreadPatternTool {
 public:
  GToolSectorPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolSectorPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  // Spreads the chosen half along the cut into a new piece; 1 when one was added.
  int AddToDocument() override;

  // Pick-list states. kFirstPoint: P1 and the cursor point. kHalves: then half 1, half 2, P1,
  // P2 and the two split points (the first cursor frozen in its place). kSwing: then the
  // chosen half, the reference point at the click that chose it and the cursor point.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kHalves = 8;
  static constexpr int kSwing = 11;

 private:
  void PickFirstPoint(const GPoint& gpt, const GPoint& local);
  void PickSecondPoint(const GPoint& gpt, const GPoint& local);
  void ChooseHalf(const GPoint& local);
  // The chosen half turned about P1 with the mouse, the cut before and after the turn and the
  // angle.
  void DrawSwing(GDC* gdc) const;

  GOutline* FirstHalf() const { return m_picks.OutlineAt(2); }
  GOutline* SecondHalf() const { return m_picks.OutlineAt(3); }
  GPoint* FirstCutPoint() const { return m_picks.PointAt(4); }
  GPoint* SecondCutPoint() const { return m_picks.PointAt(5); }
  GPoint* FirstSplitPoint() const { return m_picks.PointAt(6); }
  GPoint* SecondSplitPoint() const { return m_picks.PointAt(7); }
  GOutline* ChosenHalf() const { return m_picks.OutlineAt(8); }
  GPoint* ReferencePoint() const { return m_picks.PointAt(9); }
};
