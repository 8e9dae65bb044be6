// Curve modify: a drawn chain replacing an outline stretch on the chosen side, its points
// following the piece, taking back placed points, and the edits of a selected curve (dragging a
// free point, inserting one, toggling a point's type, making and sliding a slip point).
#include "tools/annotate/GToolModifyCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnnotatePiece.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GOutlineSource.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"

namespace {
constexpr UINT kShift = 4;

class ModifyCurveTest : public AnnotatePiece {
 protected:
  GToolModifyCurve tool{&doc, &view};

  std::vector<GObject*> Members() const {
    std::vector<GObject*> members;
    GOutlineSource* record = piece->GetOutlineSource();
    for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
    return members;
  }
  // The chain B, (10, 35), C with the side point at `side`: the tool's command.
  GCurve* DrawTopChain(const GPoint& side) {
    ClickLocal(tool, 0, 30);
    ClickLocal(tool, 10, 35);
    ClickLocal(tool, 20, 30);
    RClickAt(tool, Global(side.x, side.y).x, Global(side.x, side.y).y);
    EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kChoosingSide);
    ClickLocal(tool, side.x, side.y);
    EXPECT_TRUE(tool.GetSelected() && tool.GetSelected()->Is<GCurve>());
    return tool.GetSelected() && tool.GetSelected()->Is<GCurve>() ? static_cast<GCurve*>(tool.GetSelected())
                                                                  : nullptr;
  }
  GCurve* CurveNamed(const char* name) const {
    for (GObject* o : piece->GetObjects()) {
      if (o->Is<GCurve>() && o->GetName() == CString(name)) return static_cast<GCurve*>(o);
    }
    return nullptr;
  }
  GPoint* SlipPoint() const {
    for (GObject* o : piece->GetObjects()) {
      if (o->Is<GPoint>() && o->GetSource() && o->GetSource()->Is<GCurveSlipPointSource>()) {
        return static_cast<GPoint*>(o);
      }
    }
    return nullptr;
  }
  // Selects the curve by a click on it at the place nearest to (x, y).
  void SelectAt(GCurve* curve, double x, double y) {
    curve->MapPoint(&x, &y);
    ClickLocal(tool, x, y);
    ASSERT_EQ(tool.GetSelected(), curve);
  }
  // The smallest distance of the point to the curve's samples.
  static double DistanceToSamples(const GPolyline& line, double x, double y) {
    double best = 1e300;
    for (int i = 0; i < line.GetSize(); ++i) best = std::min(best, std::hypot(line.GetX(i) - x, line.GetY(i) - y));
    return best;
  }
};

// Above the top edge (a left turn from B to C) the stretch between B and C is replaced; inside
// the piece, the rest of the outline goes and the new curve closes it with the edge B-C.
TEST_F(ModifyCurveTest, ChainReplacesTheStretchOnTheChosenSide) {
  const std::vector<unsigned char> before = Bytes();
  GCurve* curve = DrawTopChain(GPoint(10, 40));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(Members(), (std::vector<GObject*>{a, b, curve, c, side, d, a}));
  GCurveSource* record = curve->GetCurveSource();
  ASSERT_EQ(record->GetPointSize(), 3);
  EXPECT_EQ(record->GetAtPoint(0), b);
  EXPECT_EQ(record->GetAtPoint(2), c);
  EXPECT_POINT_NEAR(*record->GetAtPoint(1), GPoint(10, 35), 1e-12);
  // Every placed point is a key point: the curve passes through it.
  EXPECT_LT(DistanceToSamples(*curve, 10, 35), 1e-12);
  ExpectUndoRedoBytes(before);
}

TEST_F(ModifyCurveTest, ChainReplacesTheOuterStretchFromInside) {
  GCurve* curve = DrawTopChain(GPoint(10, 20));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(Members(), (std::vector<GObject*>{c, curve, b, c}));
  // The curve runs the outline's way: from C back to B.
  GCurveSource* record = curve->GetCurveSource();
  EXPECT_EQ(record->GetAtPoint(0), c);
  EXPECT_EQ(record->GetAtPoint(2), b);
}

// The placed point keeps its place in the frame of B and C: with B lowered by 10 it stands at
// B + (C - B)/2 + (C - B) turned left by a quarter.
TEST_F(ModifyCurveTest, PlacedPointsFollowThePointsAroundThem) {
  GCurve* curve = DrawTopChain(GPoint(10, 40));
  ASSERT_NE(curve, nullptr);
  b->y = 20;
  doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*curve->GetCurveSource()->GetAtPoint(1), GPoint(7.5, 30), 1e-9);
  EXPECT_LT(DistanceToSamples(*curve, 7.5, 30), 1e-9);
}

TEST_F(ModifyCurveTest, RightClickTakesBackPlacedPointsOneByOneThenCancels) {
  const std::vector<unsigned char> before = Bytes();
  ClickLocal(tool, 0, 30);
  ClickLocal(tool, 5, 33);
  ClickLocal(tool, 10, 35);
  ASSERT_EQ(tool.GetItems().size(), 4u);  // B, two placed points, the cursor point
  RClickAt(tool, Global(12, 36).x, Global(12, 36).y);
  EXPECT_EQ(tool.GetItems().size(), 3u);
  EXPECT_POINT_NEAR(*tool.GetItems()[1], GPoint(5, 33), 1e-12);
  RClickAt(tool, Global(12, 36).x, Global(12, 36).y);
  EXPECT_EQ(tool.GetItems().size(), 2u);
  RClickAt(tool, Global(12, 36).x, Global(12, 36).y);
  EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kIdle);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(Bytes(), before);
}

// A chain from B to the inner point P: P is no outline parent, so the outline stays; the
// command still marks the document modified and records its undo step.
TEST_F(ModifyCurveTest, ChainWhoseEndIsNoOutlinePointLeavesTheOutline) {
  const std::vector<GObject*> members = Members();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 0, 30);
  ClickLocal(tool, 2, 10);
  ClickLocal(tool, 4, 4);
  RClickAt(tool, Global(10, 40).x, Global(10, 40).y);
  ClickLocal(tool, 10, 40);
  EXPECT_EQ(Members(), members);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
}

// The side curve C-m-D: a click without moving selects it; a press dragged more than 8 pixels
// along makes a slip point on it where the press was, which then slides along the curve.
TEST_F(ModifyCurveTest, ClickSelectsACurveAndADragMakesASlipPointThatSlidesOnIt) {
  double x = 22, y = 10;
  side->MapPoint(&x, &y);
  const std::vector<unsigned char> before = Bytes();
  ClickLocal(tool, x, y);
  EXPECT_EQ(tool.GetSelected(), side);
  EXPECT_EQ(Bytes(), before);
  RClickAt(tool, Global(10, 10).x, Global(10, 10).y);
  EXPECT_EQ(tool.GetSelected(), nullptr);

  PressLocal(tool, x, y);
  MoveLocal(tool, x - 2, y);
  ReleaseLocal(tool, x - 2, y);
  ASSERT_NE(SlipPoint(), nullptr);
  EXPECT_POINT_NEAR(*SlipPoint(), GPoint(x, y), 1e-9);
  ExpectUndoRedoBytes(before);
  piece = doc.GetCurrPattern();  // undo and redo replace the document's objects
  // Sliding: with the curve selected again, the slip point follows the mouse along it.
  GPoint* slip = SlipPoint();
  GCurve* curve = CurveNamed("side");
  SelectAt(curve, 22, 25);
  PressLocal(tool, slip->x, slip->y);
  EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kSlide);
  MoveLocal(tool, 25, 20);
  ReleaseLocal(tool, 25, 20);
  double sx = 25, sy = 20;
  curve->MapPoint(&sx, &sy);
  EXPECT_POINT_NEAR(*slip, GPoint(sx, sy), 1e-9);
}

TEST_F(ModifyCurveTest, SelectedCurveEdits) {
  GPoint* m = NamedIn(piece, "m");
  SelectAt(side, 22, 25);
  GCurveSource* record = side->GetCurveSource();

  // Dragging the free point m: it goes where the mouse goes; one undo step.
  std::vector<unsigned char> before = Bytes();
  PressLocal(tool, 23, 15);
  EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kDragFree);
  MoveLocal(tool, 26, 16);
  ReleaseLocal(tool, 26, 16);
  EXPECT_POINT_NEAR(*m, GPoint(26, 16), 1e-12);
  ExpectUndoRedoBytes(before);
  tool.Enter();  // the host starts the tool again after an undo or redo
  piece = doc.GetCurrPattern();  // undo and redo replace the document's objects
  side = CurveNamed("side");
  SelectAt(side, 22, 25);
  record = side->GetCurveSource();

  // A press on the segment dragged away inserts a free point that follows the mouse.
  double px = 21, py = 6;
  side->MapPoint(&px, &py);
  ASSERT_EQ(record->GetPointSize(), 3);
  PressLocal(tool, px, py);
  EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kSegmentArmed);
  MoveLocal(tool, 24, 5);
  EXPECT_EQ(tool.GetMode(), GToolModifyCurve::kDragInserted);
  ReleaseLocal(tool, 24, 5);
  ASSERT_EQ(record->GetPointSize(), 4);
  EXPECT_POINT_NEAR(*record->GetAtPoint(2), GPoint(24, 5), 1e-12);
  EXPECT_TRUE(record->IsFreePoint(2));

  // Shift-click on it makes it a key point, one undo step; the curve then passes through it.
  const int undoSteps = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 24, 5, kShift);
  EXPECT_FALSE(record->IsFreePoint(2));
  EXPECT_LT(DistanceToSamples(*side, 24, 5), 1e-12);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  // The curve's ends stay key points.
  before = Bytes();
  ClickLocal(tool, 20, 30, kShift);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
}
}  // namespace
