// Mirror: picks two points of the current piece's outline as the axis, splits the contour
// along the chord between them, and makes a new piece ("镜像") from the chosen half followed
// by its mirror image in the axis. The mirrored points and curves stay derived from the half.
// A first click on a straight outline edge unfolds the piece about that edge (a half cut on
// the fold): the whole outline followed by its mirror image.
#pragma once
#include <vector>

#include "framework/GPickTool.h"
#include "geometry/GOutlineEdit.h"

class GOutlineList;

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
  // Mirrors the whole outline about one of its straight edges (a line of the piece joining two
  // neighbouring outline points); 0 when the object is no such edge.
  int UnfoldAboutEdge(GObject* edge);
  // The new piece from the stretch of `list` between the two placed axis points (side 1 the
  // entries between their indexes, side 2 the others) and its mirror image.
  int AddMirroredPiece(const GOutlineList& list, const std::vector<GOutlinePlace>& places, int side);
  GOutline* FirstHalf() const { return m_picks.OutlineAt(3); }
  GOutline* SecondHalf() const { return m_picks.OutlineAt(4); }
};
