// The line-grading tool from events: two clicks draw a line and grade the piece beside it,
// Shift snaps the end and shows the guide, a short drag opens the increments and a longer one
// moves the line, the ticks' side, deletion, the grading mode, and undo of every change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "host/document/GMarkNest.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/PieceDocument.h"
#include "tools/grading/GToolLineMark.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
class LineMarkTest : public GradingFixture<GToolLineMark> {
 protected:
  void SetUp() override {
    GradingFixture<GToolLineMark>::SetUp();
    GPattern::SetMarkMode(MARK_MODE_LINE);
    tool.Enter();
  }

  // Two clicks from (x1, y1) to (x2, y2) in the piece's frame, the increments dialog answered
  // with `answer`; Shift held at the second click with `flags`.
  void DrawLine(double x1, double y1, double x2, double y2, const std::string& answer, UINT flags = 0) {
    ClickLocal(tool, x1, y1);
    MoveLocal(tool, x2, y2);
    dialogs.Queue(answer);
    ClickLocal(tool, x2, y2, flags);
  }

  GMarkData* Data() const { return piece->GetMakData(); }
  MarkLineSut* Line(int i) const { return Data()->GetAtMarkLine(i); }

  // The piece's outline in size index `size` has a sample within 1e-9 of (x, y).
  bool NestHas(int size, double x, double y) const {
    const GOutline& outline = *piece->GetMarkNest().GetAt(size);
    for (int i = 0; i < outline.GetSize(); ++i) {
      if (std::hypot(outline.GetX(i) - x, outline.GetY(i) - y) < 1e-9) return true;
    }
    return false;
  }
};

TEST_F(LineMarkTest, TwoClicksDrawALineThatGradesThePieceOnItsLeft) {
  const auto untouched = Bytes();
  const int steps = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, -5, 15);
  // The first click only starts the rubber line, whatever the button up did.
  EXPECT_EQ(tool.GetState(), GToolLineMark::kDrawing);
  EXPECT_EQ(tool.GetPressPointCount(), 2);
  EXPECT_EQ(Data()->GetMarkLineCount(), 0);
  EXPECT_EQ(Bytes(), untouched);
  EXPECT_EQ(tool.IsIdeal(), FALSE);
  MoveLocal(tool, 25, 15);

  dialogs.Queue("1;0.5");
  ClickLocal(tool, 25, 15);
  ASSERT_EQ(Data()->GetMarkLineCount(), 1);
  EXPECT_EQ(Line(0)->GetPoint1().x, -5);
  EXPECT_EQ(Line(0)->GetPoint2().x, 25);
  EXPECT_EQ(Line(0)->GetPoint2().y, 15);
  EXPECT_DOUBLE_EQ(Line(0)->GetData1()->GetValue(), 1);
  EXPECT_DOUBLE_EQ(Line(0)->GetData2()->GetValue(), 0.5);
  EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps + 1);
  // Above the line (its left) c and d rise by the spread at their place along it: d (t = 1/6)
  // by 1 - 0.5/6 a step, c (t = 5/6) by 1 - 2.5/6; a and b stay.
  for (int size = 0; size < 5; ++size) {
    const int k = size - 2;
    EXPECT_TRUE(NestHas(size, 0, 30 + k * (1 - 0.5 / 6))) << "d in size " << size;
    EXPECT_TRUE(NestHas(size, 20, 30 + k * (1 - 2.5 / 6))) << "c in size " << size;
    EXPECT_TRUE(NestHas(size, 0, 0)) << "a in size " << size;
    EXPECT_TRUE(NestHas(size, 20, 0)) << "b in size " << size;
  }

  // Cancelling the increments of a new line removes it again: nothing recorded.
  const auto drawn = Bytes();
  DrawLine(10, -5, 10, 35, "cancel");
  EXPECT_EQ(Data()->GetMarkLineCount(), 1);
  EXPECT_EQ(Bytes(), drawn);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps + 1);
  EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);

  tool.Exit();
  ExpectUndoRedoBytes(untouched);
}

TEST_F(LineMarkTest, ShiftAtTheSecondClickSnapsTheEndAndTheGuideShowsWhileItIsHeld) {
  ClickLocal(tool, -5, 15);
  GRecordingDC dc;
  auto dotted = [&] {
    dc.Clear();
    tool.OnDraw(&dc);
    int count = 0;
    for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
      if (line->pen.GetStyle() != PS_DOT || line->pen.GetColor() != 0x000000) continue;
      ++count;
      // The guide runs 20 cm on from the snapped end, along the snapped direction.
      EXPECT_NEAR(line->local[1].x, -5 + std::hypot(30, 1) + 20, 1e-9);
      EXPECT_NEAR(line->local[1].y, 15, 1e-9);
    }
    return count;
  };
  MoveLocal(tool, 25, 16);
  EXPECT_EQ(dotted(), 0);
  events.KeyDown(tool, VK_SHIFT);
  MoveLocal(tool, 25, 16);
  EXPECT_EQ(dotted(), 1);
  MoveLocal(tool, 25, 25);  // 18 degrees off every direction: nothing to snap to
  EXPECT_EQ(dotted(), 0);
  MoveLocal(tool, 25, 16);
  events.KeyUp(tool, VK_SHIFT);
  EXPECT_EQ(dotted(), 0);

  dialogs.Queue("1;1");
  ClickLocal(tool, 25, 16, MK_SHIFT);
  ASSERT_EQ(Data()->GetMarkLineCount(), 1);
  EXPECT_NEAR(Line(0)->GetPoint2().x, -5 + std::hypot(30, 1), 1e-12);
  EXPECT_NEAR(Line(0)->GetPoint2().y, 15, 1e-12);
}

TEST_F(LineMarkTest, ShortDragOpensTheIncrementsLongerOneMovesBothEndsWithoutRegenerating) {
  DrawLine(-5, 15, 25, 15, "1;1");
  struct Case {
    double dx, dy;
    bool moves;
  };
  const Case cases[] = {{0.3, 0.2, false}, {0.49, -0.49, false}, {0.5, 0, true}, {0, -0.5, true}, {2, 20, true}};
  GetUndoManage()->SetMaxDepth(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    const GPoint p1 = Line(0)->GetPoint1(), p2 = Line(0)->GetPoint2();
    const double y = p1.y;
    const auto nestBefore = piece->GetMarkNest().GetAt(4)->GetY(0);
    const int steps = GetUndoManage()->GetUndoCount();
    PressLocal(tool, 10, y);
    EXPECT_EQ(tool.GetState(), GToolLineMark::kMoving);
    EXPECT_EQ(tool.GetCurrentLine(), Line(0));
    MoveLocal(tool, 10 + c.dx, y + c.dy);
    RClickLocal(10 + c.dx, y + c.dy);  // a right click during the move does nothing
    EXPECT_EQ(tool.GetState(), GToolLineMark::kMoving);
    if (!c.moves) dialogs.Queue("2;-1");
    ReleaseLocal(tool, 10 + c.dx, y + c.dy);
    EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);
    EXPECT_EQ(tool.GetCurrentLine(), nullptr);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps + 1);
    if (c.moves) {
      EXPECT_DOUBLE_EQ(Line(0)->GetPoint1().x, p1.x + c.dx);
      EXPECT_DOUBLE_EQ(Line(0)->GetPoint1().y, p1.y + c.dy);
      EXPECT_DOUBLE_EQ(Line(0)->GetPoint2().x, p2.x + c.dx);
      EXPECT_DOUBLE_EQ(Line(0)->GetPoint2().y, p2.y + c.dy);
      EXPECT_EQ(piece->GetMarkNest().GetAt(4)->GetY(0), nestBefore);  // not regenerated
    } else {
      EXPECT_EQ(Line(0)->GetPoint1().x, p1.x);
      EXPECT_EQ(Line(0)->GetPoint1().y, p1.y);
      EXPECT_DOUBLE_EQ(Line(0)->GetData1()->GetValue(), 2);
      EXPECT_DOUBLE_EQ(Line(0)->GetData2()->GetValue(), -1);
      Line(0)->GetData1()->SetValue(1);  // back for the next case, regenerated by it
      Line(0)->GetData2()->SetValue(1);
    }
  }
  // The moved line grades from where it now lies once regenerated (a double click).
  DblClickLocal(tool, 30, 50);
  const double y = Line(0)->GetPoint1().y;
  ASSERT_GT(y, 30);  // the drags took it above the piece: nothing lies on its left
  EXPECT_TRUE(NestHas(4, 0, 30));
  EXPECT_TRUE(NestHas(4, 20, 30));
}

TEST_F(LineMarkTest, TicksStandOnTheSideOfTheFirstIncrementOrOfTheSecondWhenTheFirstIsZero) {
  struct Case {
    const char* answer;
    int sign;
  };
  const Case cases[] = {{"1;-2", 1}, {"-1;2", -1}, {"0;2", 1}, {"0;-2", -1}, {"0;0", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    DrawLine(-5, 15, 25, 15, c.answer);
    MarkLineSut* line = Line(Data()->GetMarkLineCount() - 1);
    EXPECT_EQ(line->GetTickSign(), c.sign);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    int ticks = 0;
    for (const GRecordedPrimitive* drawn : dc.OfKind(GPrimitiveKind::Line)) {
      // The line runs right: its left is up, so a tick ends 4 cm above or below its end.
      for (const double x : {-5.0, 25.0}) {
        ticks += drawn->local[0].x == x && drawn->local[0].y == 15 && drawn->local[1].x == x &&
                 std::fabs(drawn->local[1].y - (15 + 4.0 * c.sign)) < 1e-12;
      }
    }
    EXPECT_EQ(ticks, 2);
    Data()->DeleteMarkLine(line);
  }
}

TEST_F(LineMarkTest, RightClickMarksALineTheNextLeftClickDeletesItAndARightClickCancels) {
  DrawLine(-5, 15, 25, 15, "1;1");
  DrawLine(10, -5, 10, 35, "1;1");
  const auto drawn = Bytes();
  RClickLocal(5, 15.1);
  ASSERT_EQ(tool.GetSelectedMarks().GetSize(), 1);
  EXPECT_EQ(tool.GetSelectedMarks().GetAt(0), Line(0));
  EXPECT_EQ(tool.GetState(), GToolLineMark::kDeletePending);
  RClickLocal(0, 40);  // cancels
  EXPECT_EQ(tool.GetSelectedMarks().GetSize(), 0);
  EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);
  EXPECT_EQ(Bytes(), drawn);

  RClickLocal(10, 30);
  EXPECT_EQ(tool.GetSelectedMarks().GetAt(0), Line(1));
  ClickLocal(tool, 50, 50);  // any left click confirms
  ASSERT_EQ(Data()->GetMarkLineCount(), 1);
  EXPECT_EQ(Line(0)->GetPoint1().y, 15);
  // Only the horizontal line grades now: b and c do not move right.
  EXPECT_TRUE(NestHas(4, 20, 0));
  EXPECT_TRUE(NestHas(4, 20, 32));
  tool.Exit();
  ExpectUndoRedoBytes(drawn);
}

TEST_F(LineMarkTest, OutsideLineGradingModeOrWithoutGradingStructuresClicksChangeNothing) {
  DrawLine(-5, 15, 25, 15, "1;1");
  const auto before = Bytes();
  for (const MarkModeEnum mode : {MARK_MODE_BASE_POINT, MARK_MODE_POINT, MARK_MODE_SCALE, MARK_MODE_POINT_ALT}) {
    SCOPED_TRACE(mode);
    GPattern::SetMarkMode(mode);
    ClickLocal(tool, -5, 20);
    ClickLocal(tool, 10, 15);  // on the line
    RClickLocal(10, 15);
    EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);
    EXPECT_EQ(Bytes(), before);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    EXPECT_TRUE(dc.OfKind(GPrimitiveKind::Line).empty());  // lines are shown in line mode only
  }
  // A piece without seam structure and grading group takes no line until a double click
  // makes both.
  GPattern::SetMarkMode(MARK_MODE_LINE);
  GPieceBuilder build(doc, "plain", GCoordinate(0, 100));
  GPattern* plain = build.Outline({build.Point("k", 0, 0), build.Point("l", 10, 0), build.Point("n", 10, 10)});
  doc.SetCurrPattern(plain, 2);
  ClickLocal(tool, -1, 5);
  EXPECT_EQ(tool.GetState(), GToolLineMark::kIdle);
  DblClickLocal(tool, 5, 2);
  ASSERT_NE(plain->GetPatternMark(), nullptr);
  ClickLocal(tool, -1, 5);
  EXPECT_EQ(tool.GetState(), GToolLineMark::kDrawing);
}

TEST_F(LineMarkTest, CursorShowsLines) {
  DrawLine(-5, 15, 25, 15, "1;1");
  MoveLocal(tool, 10, 15.1);
  EXPECT_EQ(GCursorState::GetIcon(), 8019u);
  MoveLocal(tool, 10, 20);
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);
}
}  // namespace
