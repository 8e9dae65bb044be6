// The point-grading tool from events: creating and editing rules, turning axes, deleting,
// box selection, the double click, usability, cursors and feedback drawing.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "host/document/GLayerMessages.h"
#include "host/objects/GClipBoard.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/PieceDocument.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
using PointMarkTest = GradingToolFixture;
constexpr double kPi = std::numbers::pi;

TEST_F(PointMarkTest, ClickCreatesARuleAndLaterClicksEditItNeverAddingASecond) {
  tool.Enter();
  Grade("a", "1;2");
  ASSERT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  MarkPointSut* rule = RuleOf("a");
  ASSERT_NE(rule, nullptr);
  EXPECT_DOUBLE_EQ(rule->GetDataX()->GetValue(), 1);
  EXPECT_DOUBLE_EQ(rule->GetDataY()->GetValue(), 2);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 1);
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("a"));
  EXPECT_EQ(piece->GetMarkNest().GetCount(), 5);
  EXPECT_EQ(doc.IsModified(), 1);

  Grade("a", "3;-1");
  ASSERT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(RuleOf("a"), rule);
  EXPECT_DOUBLE_EQ(rule->GetDataX()->GetValue(), 3);
  EXPECT_DOUBLE_EQ(rule->GetDataY()->GetValue(), -1);

  // Cancelling the edit keeps the rule, highlighted; cancelling a new one removes it again.
  Grade("a", "cancel");
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("a"));
  Grade("b", "cancel");
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(RuleOf("b"), nullptr);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  // Each change is one undo step (cancels none): undo gives the first increments back, redo
  // the edited ones.
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 3);
  tool.Exit();  // as the host ends the tool before undo replaces the document
  GetUndoManage()->Undo();
  piece = doc.GetTopLayer()->GetPatterns()[0];
  ASSERT_NE(RuleOf("a"), nullptr);
  EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataX()->GetValue(), 1);
  EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataY()->GetValue(), 2);
  GetUndoManage()->Redo();
  piece = doc.GetTopLayer()->GetPatterns()[0];
  EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataX()->GetValue(), 3);
}

TEST_F(PointMarkTest, APointWinsOverTheAxisHandleLyingOnIt) {
  tool.Enter();
  Grade("a", "1;1");
  // A point where a's X handle ends.
  auto* h = new GPoint(4.0, 0);  // the X handle is 4 cm long
  h->SetName("h");
  piece->AddPoint(h);
  Grade("h", "2;2");
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 2);
  ASSERT_NE(RuleOf("h"), nullptr);
  EXPECT_DOUBLE_EQ(RuleOf("h")->GetDataX()->GetValue(), 2);
  EXPECT_EQ(RuleOf("a")->GetAngle(), 0.0);
}

TEST_F(PointMarkTest, DraggingAHandleTurnsTheLowestIndexedOfOverlappingRules) {
  tool.Enter();
  Grade("p", "1;0");
  Grade("q", "1;0");
  RuleOf("q")->SetAngle(kPi);  // q's X handle now ends where p's does, at (9, 10)
  Press(9, 10);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kRotating);
  ASSERT_EQ(tool.GetSelectedMarks().GetSize(), 1);
  EXPECT_EQ(tool.GetSelectedMarks().GetAt(0), RuleOf("p"));
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("p"));
  MoveLocal(tool, 5, 14);  // a quarter turn about p
  Release(5, 14);
  EXPECT_NEAR(RuleOf("p")->GetAngle(), kPi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(RuleOf("q")->GetAngle(), kPi);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("p"));

  // A right click during a rotation cancels it.
  Press(5, 14);
  MoveLocal(tool, 1, 10);
  RClickLocal(1, 10);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_NEAR(RuleOf("p")->GetAngle(), kPi / 2, 1e-12);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

TEST_F(PointMarkTest, RightClickMarksForDeletionTheNextLeftClickDeletesASecondRightClickCancels) {
  tool.Enter();
  Grade("a", "1;1");
  Grade("b", "2;2");
  RClickLocal(20, 0);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kDeletePending);
  ASSERT_EQ(tool.GetSelectedMarks().GetSize(), 1);
  RClickLocal(20, 0);  // a second right click cancels, even on the rule
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_EQ(tool.GetSelectedMarks().GetSize(), 0);
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 2);

  RClickLocal(20, 0);
  ClickLocal(tool, 10, 20);  // anywhere
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(RuleOf("b"), nullptr);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 0);

  // A right click on empty space clears the highlighted points.
  Grade("a", "ok");
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 1);
  RClickLocal(10, 20);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 0);
}

TEST_F(PointMarkTest, BoxSelectsFromItsMinimumSizeReplacingOrWithShiftAdding) {
  tool.Enter();
  for (const char* name : {"a", "b", "c", "p"}) Grade(name, "1;1");  // indices 0 to 3
  ASSERT_EQ(tool.GetHighlighted().GetAt(0), Named("p"));
  const double small = 0.9;  // under the 1 cm smallest box (10 pixels at the default zoom)

  Drag(6, 6, 6 + small, 6 + small);  // too small in both directions: nothing changes
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 1);
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("p"));

  Drag(3, -1, 22, 12);  // b and p: replaces, highest index first
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 2);
  EXPECT_EQ(tool.GetHighlighted().GetAt(0), Named("p"));
  EXPECT_EQ(tool.GetHighlighted().GetAt(1), Named("b"));

  Drag(6, 11, -1, -1, MK_SHIFT);  // corners in any order; p is already there
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 3);
  EXPECT_EQ(tool.GetHighlighted().GetAt(2), Named("a"));

  Drag(-1, 29, -1 + small, 29 + 1.0);  // high enough: d has no rule
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 0);
  // A box feeds no deletion.
  EXPECT_EQ(tool.GetSelectedMarks().GetSize(), 0);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
}

TEST_F(PointMarkTest, DoubleClickBuildsTheMissingStructuresAndRegenerates) {
  GPieceBuilder build(doc, "plain", GCoordinate(0, 100));
  GPoint* a = build.Point("a", 0, 0);
  GPattern* plain = build.Outline({a, build.Point("b", 10, 0), build.Point("c", 10, 10)});
  doc.SetCurrPattern(plain, 2);
  tool.Enter();
  Click(tool, "a");  // no seam structure, no grading group: nothing happens, no dialog
  EXPECT_EQ(plain->GetMakData()->GetMarkPointCount(), 0);
  const int changed = GLayerMessages::GetCount(GLayerMessage::PatternChanged);
  DblClickLocal(tool, 5, 2);
  EXPECT_NE(plain->GetPatternSew(), nullptr);
  ASSERT_NE(plain->GetPatternMark(), nullptr);
  EXPECT_EQ(plain->GetMarkNest().GetCount(), plain->GetPatternMark()->GetSizeCount());
  EXPECT_EQ(GLayerMessages::GetCount(GLayerMessage::PatternChanged), changed + 1);
  Grade("a", "1;0");
  EXPECT_EQ(plain->GetMakData()->GetMarkPointCount(), 1);
}

TEST_F(PointMarkTest, ClicksOutsideThePieceViewOrOnAnotherPieceDoNotGrade) {
  tool.Enter();
  view.SetViewState(1);
  Click(tool, "a");
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 0);
  view.SetViewState(2);
  ClickIn(other, "x");  // the first click on another piece only makes it current
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(other->GetMakData()->GetMarkPointCount(), 0);
}

TEST_F(PointMarkTest, CursorShowsHandlesPointsAndOtherPiecesPoints) {
  tool.Enter();
  Grade("a", "1;1");
  struct Case {
    double gx, gy;
    UINT icon;
  };
  const GPoint handle = Global(4.0, 0);
  const GPoint point = Global(5, 10);
  // The rotation handle, a point that can be taken, the plain arrow.
  const Case cases[] = {{handle.x, handle.y, 8023},
                        {point.x, point.y, 8007},
                        {90, 10, 8007},  // z of the other piece
                        {Global(10, 20).x, Global(10, 20).y, 8009}};
  for (const Case& c : cases) {
    MoveAt(tool, c.gx, c.gy);
    EXPECT_EQ(GCursorState::GetIcon(), c.icon) << c.gx << ", " << c.gy;
  }
}

TEST_F(PointMarkTest, DrawsTheNestTheAxesTheHighlightAndTheBasePoint) {
  tool.Enter();
  Grade("a", "1;1");
  Grade("c", "1;1");
  piece->GetPatternMark()->SetBasePoint(Named("p"));
  GRecordingDC dc;
  tool.OnDraw(&dc);
  int grey = 0, red = 0;
  for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
    EXPECT_EQ(line->frame, piece->GetCoordinate());
    EXPECT_EQ(line->pen.GetStyle(), PS_DOT);  // axes are drawn with the dotted line style
    grey += line->pen.GetColor() == 0x808080;
    red += line->pen.GetColor() == 0x0000FF;
  }
  EXPECT_EQ(grey, 4);  // two segments per rule
  EXPECT_EQ(red, 2);   // c is highlighted
  const auto icons = dc.OfKind(GPrimitiveKind::Icon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->iconId, 8022u);  // the green diamond of marked points
  EXPECT_DOUBLE_EQ(icons[0]->local[0].x, 5);
  // The four sizes other than the base, one colour each: the outline solid, then its cut
  // line dashed in the same colour.
  const auto outlines = dc.OfKind(GPrimitiveKind::Polygon);
  ASSERT_EQ(outlines.size(), 8u);
  for (size_t i = 0; i < outlines.size(); i += 2) {
    EXPECT_EQ(outlines[i]->pen.GetStyle(), PS_SOLID) << i;
    EXPECT_EQ(outlines[i + 1]->pen.GetStyle(), PS_DASH) << i;
    EXPECT_EQ(outlines[i + 1]->pen.GetColor(), outlines[i]->pen.GetColor()) << i;
  }
  EXPECT_NE(outlines[0]->pen.GetColor(), outlines[6]->pen.GetColor());

  // The box under way is drawn as four grey lines.
  dc.Clear();
  Press(-2, -2);
  MoveLocal(tool, 3, 3);
  tool.OnDraw(&dc);
  int box = 0;
  int solid = 0;
  for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
    box += line->pen.GetColor() == 0x808080;
    solid += line->pen.GetStyle() == PS_SOLID;
  }
  EXPECT_EQ(box, 4 + 4);
  EXPECT_EQ(solid, 4);
}
}  // namespace

// Every change of the grading data is one undo step: undo gives back the document before it,
// redo the document after it (a change recorded with no step of its own would be undone with
// the step before, or lost to the next undo).
TEST_F(PointMarkTest, EveryGradingChangeIsOneUndoStep) {
  struct Step {
    const char* what;
    std::function<void()> prepare;  // what the change needs that changes no data
    std::function<void()> change;
  } const steps[] = {
      {"a rule made", [] {}, [&] { Grade("a", "1;2"); }},
      {"another rule made", [] {}, [&] { Grade("b", "0;0"); }},
      {"a rule edited", [] {}, [&] { Grade("a", "3;-1"); }},
      {"axes turned", [] {},
       [&] {
         Press(4, 0);  // the end of a's X handle
         MoveLocal(tool, 0, 4);
         Release(0, 4);
       }},
      {"a rule pasted",
       [&] {
         Drag(-1, -1, 1, 1);  // highlights a
         tool.Copy();
         Drag(19, -1, 21, 1);  // highlights b
         dialogs.Queue("131073");  // X as it is, Y mirrored
       },
       [&] { tool.Paste(); }},
      {"a rule deleted", [&] { RClickLocal(20, 0); }, [&] { ClickLocal(tool, 10, 20); }},
      {"the structures a double click builds",
       [&] {
         GPieceBuilder build(doc, "plain", GCoordinate(0, 100));
         build.Outline({build.Point("k", 0, 0), build.Point("l", 10, 0), build.Point("n", 10, 10)});
         doc.AutoCreateAll();
         doc.SetCurrPattern(Piece(PieceCount() - 1), 2);
         GetUndoManage()->CheckPoint();
         tool.Enter();
       },
       [&] { DblClickLocal(tool, 5, 2); }},
  };
  tool.Enter();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.prepare();
    const auto before = PieceDocument::Snapshot(doc);
    step.change();
    const auto after = PieceDocument::Snapshot(doc);
    ASSERT_NE(after, before);
    tool.Exit();  // as the host ends the tool before undo replaces the document
    GetUndoManage()->Undo();
    EXPECT_EQ(PieceDocument::Snapshot(doc), before);
    GetUndoManage()->Redo();
    EXPECT_EQ(PieceDocument::Snapshot(doc), after);
    piece = PieceNamed("front");
    tool.Enter();
  }
}
