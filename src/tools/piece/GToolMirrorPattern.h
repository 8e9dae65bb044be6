// Mirror: picks two points of the current piece's outline as the axis, splits the contour
// along the chord between them, and makes a new piece ("镜像") from the chosen half followed
// by its mirror image in the axis. The mirrored points and curves stay derived from the half.
#pragma once
#include "framework/GPickTool.h"

class GToolMirrorPattern : public GPickTool {
 public:
  GToolMirrorPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolMirrorPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // Pick-list states: idle, first axis point and cursor point, both axis points with the
  // cursor point and the halves, and the chosen half appended.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kHalves = 5;
  static constexpr int kChosen = 6;

 private:
  void PickFirstPoint(const GPoint& gpt, const GPoint& local);
  void PickSecondPoint(const GPoint& gpt, const GPoint& local);
  void ChooseHalf(const GPoint& local);
  GOutline* FirstHalf() const { return m_picks.OutlineAt(3); }
  GOutline* SecondHalf() const { return m_picks.OutlineAt(4); }
};
