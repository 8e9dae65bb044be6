// The automatic grading tool from events: what a click does in each grading mode, the Shift
// click that edits, the scale record, lines that are edited but never dragged, the right
// clicks, the mode changed in the middle of a drag, cursors, drawing, and undo of every change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "host/document/GMarkNest.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/PieceDocument.h"
#include "tools/grading/GToolAutoMark.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
class AutoMarkTest : public GradingFixture<GToolAutoMark> {
 protected:
  void SetUp() override {
    GradingFixture<GToolAutoMark>::SetUp();
    GetUndoManage()->SetMaxDepth(100);
    tool.Enter();
  }

  static void Mode(MarkModeEnum mode) { GPattern::SetMarkMode(mode); }
  GMarkData* Data() const { return piece->GetMakData(); }
  GPoint* BasePoint() const { return piece->GetPatternMark()->GetBasePoint(); }
  const MarkScaleSut* Scale() const { return Data()->GetMarkScale(); }
};

// A click on the inner point p, then on empty space, in every mode.
TEST_F(AutoMarkTest, EachModeDoesWhatItsClickMeans) {
  struct Case {
    MarkModeEnum mode;
    const char* answer;  // for the click on p
    std::function<void()> expect;
  };
  const Case cases[] = {
      {MARK_MODE_BASE_POINT, nullptr, [&] { EXPECT_EQ(BasePoint(), Named("p")); }},
      {MARK_MODE_POINT, "1;2",
       [&] {
         ASSERT_NE(RuleOf("p"), nullptr);
         EXPECT_DOUBLE_EQ(RuleOf("p")->GetDataY()->GetValue(), 2);
       }},
      {MARK_MODE_POINT_ALT, "1;2", [&] { EXPECT_NE(RuleOf("p"), nullptr); }},
      {MARK_MODE_SCALE, "3",
       [&] {
         EXPECT_EQ(Scale()->GetPoint(), Named("p"));
         EXPECT_DOUBLE_EQ(Scale()->GetValue()->GetValue(), 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Mode(c.mode);
    const auto before = Bytes();
    ClickLocal(tool, 10, 20);  // empty space inside the piece changes nothing
    EXPECT_EQ(Bytes(), before);
    if (c.answer) dialogs.Queue(c.answer);
    Click(tool, "p");
    c.expect();
    EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
    tool.Exit();
    ExpectUndoRedoBytes(before);
    piece = PieceNamed("front");
    tool.Enter();
  }
  // The nest follows: in XL (two steps up) every corner is scaled by 1.06 about p, then moved
  // back by p's own move, its rule's (2, 4) scaled: b = (20, 0) lies at p + 1.06 (b - p - (2, 4)).
  const GOutline& xl = *piece->GetMarkNest().GetAt(4);
  bool found = false;
  for (int i = 0; i < xl.GetSize(); ++i) {
    found = found || std::hypot(xl.GetX(i) - (5 + 1.06 * (20 - 5 - 2)), xl.GetY(i) - (10 + 1.06 * (0 - 10 - 4))) < 1e-9;
  }
  EXPECT_TRUE(found);
}

TEST_F(AutoMarkTest, LineModeDrawsALineWithTwoClicksEditsItAndNeverDragsIt) {
  Mode(MARK_MODE_LINE);
  const auto before = Bytes();
  ClickLocal(tool, -5, 15);
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kDrawingLine);
  EXPECT_EQ(Bytes(), before);
  MoveLocal(tool, 25, 16);
  dialogs.Queue("1;1");
  ClickLocal(tool, 25, 16, MK_SHIFT);
  ASSERT_EQ(Data()->GetMarkLineCount(), 1);
  MarkLineSut* line = Data()->GetAtMarkLine(0);
  EXPECT_NEAR(line->GetPoint2().y, 15, 1e-12);  // snapped
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
  tool.Exit();
  ExpectUndoRedoBytes(before);
  piece = PieceNamed("front");
  line = Data()->GetAtMarkLine(0);
  tool.Enter();

  // A press on the line opens its increments; the drag that follows moves nothing.
  dialogs.Queue("2;0");
  PressLocal(tool, 10, 15);
  MoveLocal(tool, 10, 25);
  ReleaseLocal(tool, 10, 25);
  EXPECT_DOUBLE_EQ(line->GetData1()->GetValue(), 2);
  EXPECT_EQ(line->GetPoint1().y, 15);
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
  // Cancelling a new line removes it.
  ClickLocal(tool, 10, -5);
  dialogs.Queue("cancel");
  ClickLocal(tool, 10, 35);
  EXPECT_EQ(Data()->GetMarkLineCount(), 1);
  // A right click cancels a line being drawn; on a line it marks it, the next click deletes.
  ClickLocal(tool, 10, -5);
  RClickLocal(10, -5);
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
  RClickLocal(5, 15);
  ASSERT_EQ(tool.GetSelectedLines().GetSize(), 1);
  EXPECT_EQ(tool.IsIdeal(), FALSE);
  const auto marked = Bytes();
  ClickLocal(tool, 40, 40);
  EXPECT_EQ(Data()->GetMarkLineCount(), 0);
  EXPECT_EQ(tool.IsIdeal(), TRUE);
  tool.Exit();
  ExpectUndoRedoBytes(marked);
}

TEST_F(AutoMarkTest, ShiftOrCtrlClickOnARuleEditsItInBothPointModes) {
  for (const MarkModeEnum mode : {MARK_MODE_POINT, MARK_MODE_POINT_ALT}) {
    SCOPED_TRACE(mode);
    Mode(mode);
    Grade("a", "1;1");
    for (const UINT flags : {UINT(MK_SHIFT), UINT(MK_CONTROL)}) {
      dialogs.Queue("4;5");
      Click(tool, "a", flags);
      EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);  // no copy to a point
      EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataX()->GetValue(), 4);
      EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("a"));
      RuleOf("a")->GetDataX()->SetValue(1);
    }
    Data()->RemoveAllMarkPoints();
  }
}

TEST_F(AutoMarkTest, ScaleModeEditsItsOwnPointAndStartsAgainOnAnother) {
  Mode(MARK_MODE_SCALE);
  dialogs.Queue("2");
  Click(tool, "p");
  dialogs.Queue("5");
  Click(tool, "p");
  EXPECT_EQ(Scale()->GetPoint(), Named("p"));
  EXPECT_DOUBLE_EQ(Scale()->GetValue()->GetValue(), 5);
  // Another point: a new record there, its value from the default (kept by "ok").
  dialogs.Queue("ok");
  Click(tool, "q");
  EXPECT_EQ(Scale()->GetPoint(), Named("q"));
  EXPECT_DOUBLE_EQ(Scale()->GetValue()->GetValue(), 0);
  // A cancelled edit of the own record regenerates and changes nothing.
  const auto before = Bytes();
  const int steps = GetUndoManage()->GetUndoCount();
  dialogs.Queue("cancel");
  Click(tool, "q");
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps);
}

TEST_F(AutoMarkTest, RightClickWhileRotatingOnlyTakesTheHighlightAway) {
  Mode(MARK_MODE_POINT);
  Grade("p", "1;1");
  Press(9, 10);  // the end of p's X handle
  ASSERT_EQ(tool.GetState(), GToolAutoMark::kRotating);
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 1);
  RClickLocal(9, 10);
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kRotating);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 0);
  EXPECT_EQ(tool.GetPressPointCount(), 2);
  MoveLocal(tool, 5, 14);
  Release(5, 14);
  EXPECT_NEAR(RuleOf("p")->GetAngle(), std::numbers::pi / 2, 1e-12);
  // A right click on empty space while idle keeps the highlight (the point tool's clears it).
  dialogs.Queue("ok");
  Click(tool, "p", MK_SHIFT);  // edits and highlights
  RClickLocal(10, 25);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 1);
}

// The mode is read again at every event; a drag or line begun in one mode is dropped when
// the next event comes in another.
TEST_F(AutoMarkTest, ChangingTheModeInTheMiddleDropsWhatWasUnderWay) {
  Mode(MARK_MODE_LINE);
  ClickLocal(tool, -5, 15);
  ASSERT_EQ(tool.GetState(), GToolAutoMark::kDrawingLine);
  Mode(MARK_MODE_POINT);
  ReleaseLocal(tool, 4, 4);  // a rotation's release in the new mode: nothing is turned
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
  EXPECT_EQ(tool.IsIdeal(), TRUE);
  Grade("p", "1;1");
  Press(9, 10);  // starts a rotation
  Mode(MARK_MODE_LINE);
  MoveLocal(tool, 5, 14);
  Release(5, 14);
  EXPECT_EQ(RuleOf("p")->GetAngle(), 0.0);
  EXPECT_EQ(tool.GetState(), GToolAutoMark::kIdle);
  Mode(MARK_MODE_POINT);
  Press(-1, -1);  // a box
  Mode(MARK_MODE_BASE_POINT);
  Click(tool, "a");
  EXPECT_EQ(BasePoint(), Named("a"));
  EXPECT_EQ(tool.IsIdeal(), TRUE);
  // Between the two point modes nothing is dropped.
  Mode(MARK_MODE_POINT);
  RClickLocal(5, 10);
  Mode(MARK_MODE_POINT_ALT);
  ClickLocal(tool, 40, 40);
  EXPECT_EQ(RuleOf("p"), nullptr);
  // Modes outside the table do nothing.
  Mode(static_cast<MarkModeEnum>(7));
  const auto before = Bytes();
  Click(tool, "q");
  RClickLocal(13, 10);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(AutoMarkTest, CursorAndDrawingFollowTheMode) {
  Mode(MARK_MODE_POINT);
  Grade("a", "1;1");
  Mode(MARK_MODE_LINE);
  ClickLocal(tool, -5, 15);
  dialogs.Queue("1;1");
  ClickLocal(tool, 25, 15);
  piece->GetPatternMark()->SetBasePoint(Named("q"));
  struct Case {
    MarkModeEnum mode;
    double x, y;
    UINT cursor;
    size_t icons;  // the base point's in mode 0, the scale point's in mode 3
    size_t lines;  // the line and its ticks in mode 2, the rule's axes (twice, highlighted) in the point modes
  };
  const Case cases[] = {{MARK_MODE_BASE_POINT, 5, 10, 8007, 1, 0}, {MARK_MODE_BASE_POINT, 10, 20, 8009, 1, 0},
                        {MARK_MODE_LINE, 10, 15.1, 8019, 0, 3},      {MARK_MODE_LINE, 10, 20, 8009, 0, 3},
                        {MARK_MODE_SCALE, 13, 10, 8007, 0, 0},       {MARK_MODE_POINT, 4, 0, 8023, 0, 4},
                        {MARK_MODE_POINT_ALT, 5, 10, 8007, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " at " << c.x << ", " << c.y);
    Mode(c.mode);
    MoveLocal(tool, c.x, c.y);
    EXPECT_EQ(GCursorState::GetIcon(), c.cursor);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    EXPECT_EQ(dc.OfKind(GPrimitiveKind::Icon).size(), c.icons);
    EXPECT_EQ(dc.OfKind(GPrimitiveKind::Line).size(), c.lines);
  }
  // The rotation preview in the point modes is dark blue.
  Mode(MARK_MODE_POINT);
  Press(4, 0);
  MoveLocal(tool, 0, 4);
  GRecordingDC dc;
  tool.OnDraw(&dc);
  int blue = 0;
  for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) blue += line->pen.GetColor() == 0x800000;
  EXPECT_EQ(blue, 2);
}
}  // namespace
