// Separate: the user traces a path across the current piece (from a point of its outline
// through inner points and along its curves to the outline again), picks one of the two halves
// the path cuts off and drops it where it should go; the new piece ("分割") is that half closed
// by the path, whose points and curves it shares with the current piece.
// Its picking (path, halves, drag) is written to serve a tool that derives from it.
#pragma once
#include <vector>

#include "framework/GPickTool.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"

class GOutline;
class GPolyline;

class GToolSeparatePattern : public GPickTool {
 public:
  GToolSeparatePattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GToolSeparatePattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // The tool's stage; the picks then hold the path entries P1 .. Pk and the cursor point,
  // from choosing on the path polyline and the two halves, and while placing the chosen half,
  // the drag start and the drag point.
  enum class Stage { Idle, Tracing, Choosing, Placing };
  Stage GetStage() const;
  // Entries the picks hold beyond the path at each stage.
  static constexpr int kTracingExtra = 1;
  static constexpr int kChoosingExtra = 4;
  static constexpr int kPlacingExtra = 7;

 protected:
  // The number of path entries P1 .. Pk.
  int PathCount() const;
  GPoint* PathStart() const { return m_picks.PointAt(0); }
  GPoint* PathEnd() const { return m_picks.PointAt(PathCount() - 1); }
  GPolyline* PathPolyline() const;
  GOutline* Half(int which) const;
  GOutline* ChosenHalf() const;
  const GPoint& DragStart() const;
  const GPoint& DragPoint() const;
  // Draws the polyline through the first `count` picks.
  void DrawPath(GDC* gdc, int count) const;
  // The chosen half, moved by (dx, dy).
  void DrawMovedHalf(GDC* gdc, double dx, double dy) const;

  // The current piece's open outline list with both path ends placed in it (their places, in
  // path order), and which half was chosen (1 the members between the ends without wrapping,
  // 2 the others). False when an end is not on the outline.
  struct KeptStretch {
    GOutlineList list;
    std::vector<GOutlinePlace> places;
    int side = 0;
  };
  bool FindKeptStretch(KeptStretch& stretch) const;

  int tracing = 0;
  int placing = 0;

 private:
  void StartPath(const GPoint& gpt, const GPoint& local);
  void ContinuePath(const GPoint& gpt);
  // Splits the piece along the finished path; on failure the tool resets.
  void SplitAlongPath();
  void ChooseHalf(const GPoint& local);
};
