// The base point from events: a click on a point makes it the base point, the nest then keeps
// it in place in every size; a right click selects the base point only on a point lying
// exactly where it lies, and the next left click anywhere removes it; refusals and undo steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "tools/grading/GToolShrinkPoint.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
// The piece of the grading fixture, a (0, 0), b (20, 0), c (20, 30), d (0, 30), with a point e
// close to a (0.05 cm to its right) and a point a2 lying exactly on a; c rises by 1 and d by 2
// a size step, a and b stay.
class ShrinkPointTest : public GradingFixture<GToolShrinkPoint> {
 protected:
  void SetUp() override {
    GradingFixture::SetUp();
    for (const auto& [name, x] : {std::pair{"e", 0.05}, {"a2", 0.0}}) {
      auto* point = new GPoint(x, 0);
      point->SetName(name);
      piece->AddPoint(point);
    }
    for (const auto& [name, rise] : {std::pair{"a", 0.0}, {"b", 0.0}, {"c", 1.0}, {"d", 2.0}}) {
      MarkPointSut rule;
      rule.SetPoint(Named(name));
      rule.GetDataY()->SetValue(rise);
      piece->GetMakData()->AddMarkPoint(rule);
    }
    piece->CreateMark();
    Start(piece);
    doc.SetModifiedFlag(0);
    tool.Enter();
  }
  GPoint* BasePoint() const { return piece->GetPatternMark()->GetBasePoint(); }
  // Where the named outline point lies in size `size` (its vertex of the nest's outline, found
  // by its order: a, b, c, d).
  GPoint Vertex(int size, int index) const {
    const GOutline& outline = *piece->GetMarkNest().GetAt(size);
    return GPoint(outline.GetX(index), outline.GetY(index));
  }
};

TEST_F(ShrinkPointTest, AClickMakesThePointTheBasePointWhichStaysInPlaceInEverySize) {
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  Click(tool, "c");
  EXPECT_EQ(BasePoint(), Named("c"));
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  const int base = piece->GetPatternMark()->GetBaseIndex();
  for (int size = 0; size < piece->GetMarkNest().GetCount(); ++size) {
    const double k = size - base;
    // Every point moves back by c's own move, (0, k).
    EXPECT_POINT_NEAR(Vertex(size, 0), GPoint(0, -k), 1e-9);
    EXPECT_POINT_NEAR(Vertex(size, 1), GPoint(20, -k), 1e-9);
    EXPECT_POINT_NEAR(Vertex(size, 2), GPoint(20, 30), 1e-9);
    EXPECT_POINT_NEAR(Vertex(size, 3), GPoint(0, 30 + k), 1e-9);
  }
  ExpectUndoRedoBytes(before);
}

TEST_F(ShrinkPointTest, ARightClickSelectsTheBasePointOnlyExactlyAtItAndTheNextClickRemovesIt) {
  piece->GetPatternMark()->SetBasePoint(Named("a"));
  piece->CreateMark();
  Start(piece);
  const GPoint e = Global(Named("e")->x, Named("e")->y);
  RClickAt(tool, e.x, e.y);  // e lies 0.05 cm off: not the base point's place
  EXPECT_EQ(tool.GetSelectedBasePoint(), nullptr);
  // At (0, 0) the click finds a or a2, which lies exactly there too: either selects a.
  const GPoint a = Global(0, 0);
  RClickAt(tool, a.x, a.y);
  EXPECT_EQ(tool.GetSelectedBasePoint(), Named("a"));
  EXPECT_EQ(tool.IsIdeal(), FALSE);
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 10, 20);  // anywhere
  EXPECT_EQ(BasePoint(), nullptr);
  EXPECT_EQ(tool.GetSelectedBasePoint(), nullptr);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  // Without a base point a and b stay, c and d rise.
  EXPECT_POINT_NEAR(Vertex(0, 0), GPoint(0, 0), 1e-9);
  ExpectUndoRedoBytes(before);
}

TEST_F(ShrinkPointTest, RefusedClicksChangeNothing) {
  Click(tool, "a");
  ExpectRefusals(tool, {
      {"a click away from every point", [&] { ClickLocal(tool, 10, 20); }},
      {"a click on the base point again", [&] { Click(tool, "a"); }},
      {"a right click away from every point", [&] { RClickAt(tool, 0, -50); }},
      {"a double click on a piece with its structures", [&] { DblClickLocal(tool, 10, 20); }},
  });
}

TEST_F(ShrinkPointTest, APieceWithoutGradingGroupTakesNoBasePointUntilADoubleClickMakesIt) {
  GPieceBuilder build(doc, "plain", GCoordinate(0, -60));
  GPoint* x = build.Point("x", 0, 0);
  GPattern* plain = build.Outline({x, build.Point("y", 10, 0), build.Point("z", 10, 10)});
  Start(plain);
  const int undoCount = GetUndoManage()->GetUndoCount();
  Click(tool, "x");
  EXPECT_EQ(plain->GetPatternMark(), nullptr);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  DblClickLocal(tool, 5, 2);
  ASSERT_NE(plain->GetPatternMark(), nullptr);
  EXPECT_NE(plain->GetPatternSew(), nullptr);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  Click(tool, "x");
  EXPECT_EQ(plain->GetPatternMark()->GetBasePoint(), Named("x"));
}
}  // namespace
