// Mirror: picks two points of the current piece's outline as the axis, splits the contour
// along the chord between them, and makes a new piece ("镜像") from the chosen half followed
// by its mirror image in the axis. The mirrored points and curves stay derived from the half.
#pragma once
#include "framework/GPatBaseTool.h"

class GToolMirrorPattern : public GPatBaseTool {
 public:
  GToolMirrorPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolMirrorPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;
  int IsIdeal() override { return m_picks.IsEmpty() ? 1 : 0; }

  // Pick-list states: idle, first axis point and cursor point, both axis points with the
  // halves, and the chosen half appended.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kHalves = 5;
  static constexpr int kChosen = 6;
  const CPtrArray& GetPicks() const { return m_picks; }

 private:
  void PickFirstPoint(const GPoint& gpt, const GPoint& local);
  void PickSecondPoint(const GPoint& gpt, const GPoint& local);
  void ChooseHalf(const GPoint& local);

  CPtrArray m_picks;
};
