#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GData.h"
#include "host/objects/GPolyline.h"
#include "host/sources/GFlagLineSource.h"
#include "host/sources/GZKSource.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolZKPattern.h"

namespace {
class ZKPatternTest : public ToolFixture {
 protected:
  // A 20 x 30 panel running counter-clockwise, with k on its side b-c, 10 above b.
  void SetUp() override {
    GPieceBuilder build(doc, "panel", GCoordinate(30, 20, 0));
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 20, 30);
    d = build.Point("d", 0, 30);
    piece = build.Outline({a, b, c, d});
    k = build.Point("k", 20, 10);
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // A placket line from a to k, the width answered in the dialog.
  void AddPlacket(const std::string& answer) {
    dialogs.Queue(answer);
    Click(tool, "a");
    Click(tool, "k");
  }

  // The placket line keeps `width` inside the shorter stretch a-b-k: its samples are at that
  // distance from the stretch, inside the panel, from above a to level with k, turning the corner at
  // b on its mitre.
  void ExpectPlacket(const GPolyline* line, double width) {
    ASSERT_NE(line, nullptr);
    ASSERT_GE(line->GetSize(), 3);
    GPolyline stretch;
    for (const GPoint* p : {a, b, k}) stretch.AddPoint(p->x, p->y);
    for (int i = 0; i < line->GetSize(); ++i) {
      EXPECT_NEAR(stretch.Locate(line->GetX(i), line->GetY(i)).distance, width, 1e-9) << "sample " << i;
      EXPECT_TRUE(piece->PtIsIn(line->GetX(i), line->GetY(i))) << "sample " << i;
    }
    EXPECT_POINT_NEAR(GPoint(line->GetX(0), line->GetY(0)), GPoint(a->x, a->y + width), 1e-9);
    EXPECT_POINT_NEAR(GPoint(line->GetX(line->GetSize() - 1), line->GetY(line->GetSize() - 1)),
                      GPoint(k->x - width, k->y), 1e-9);
    bool mitre = false;
    for (int i = 0; i < line->GetSize(); ++i) mitre |= GMath::Distance(line->GetX(i), line->GetY(i), b->x - width, width) < 1e-9;
    EXPECT_TRUE(mitre);
  }

  GPolyline* Placket() const { return piece->GetFlagLineCount() > 0 ? piece->GetFlagLine(0) : nullptr; }

  GPoint *a, *b, *c, *d, *k;
  GPattern* piece;
  GToolZKPattern tool{&doc, &view};
};

TEST_F(ZKPatternTest, TwoOutlinePointsAndAWidthGiveALineInsideTheStretch) {
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  Click(tool, "a");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolZKPattern::kFirstPoint);
  AddPlacket("2");  // the first click on a again is ignored: the pick before repeats
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(piece->GetFlagLineCount(), 1);
  GPolyline* line = Placket();
  ASSERT_TRUE(line->GetSource() && line->GetSource()->Is<GZKSource>());
  EXPECT_EQ(line->GetSource()->GetKind(), 90);
  EXPECT_EQ(line->GetSource()->GetAtData(0)->GetName(), CString("止口宽度"));
  ExpectPlacket(line, 2);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  ExpectUndoRedoBytes(before);
  piece = PieceNamed("panel");
  a = Named("a");
  b = Named("b");
  k = Named("k");
  // The line follows the outline: k moves up the side.
  k->y = 14;
  doc.AutoCreateAll();
  ExpectPlacket(Placket(), 2);
}

TEST_F(ZKPatternTest, CancelledOrRefusedWidthCreatesNothing) {
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  for (const char* answer : {"cancel", "abc"}) {
    SCOPED_TRACE(answer);
    AddPlacket(answer);
    EXPECT_EQ(tool.IsIdeal(), 1);
    EXPECT_EQ(piece->GetFlagLineCount(), 0);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  }
  EXPECT_EQ(TakeRefusedAnswers().size(), 1u);
}

TEST_F(ZKPatternTest, DoubleClickEditsTheWidthAndTheLineFollows) {
  AddPlacket("2");
  const auto before = Bytes();
  dialogs.Queue("3.5");
  DblClickLocal(tool, 10, 2);
  ExpectPlacket(Placket(), 3.5);
  EXPECT_EQ(tool.IsIdeal(), 1);  // the click before the double click started no line
  ExpectUndoRedoBytes(before);
  // A cancelled edit changes nothing.
  piece = PieceNamed("panel");
  const auto edited = Bytes();
  dialogs.Queue("cancel");
  DblClickLocal(tool, 10, 3.5);
  EXPECT_EQ(Bytes(), edited);
}

TEST_F(ZKPatternTest, DoubleClickThatEndsALineDoesNotEditIt) {
  // A width of 0 puts the line on the outline, under the second point: the double click's
  // first click ends the line there, and its double click edits nothing.
  dialogs.Queue("0");
  Click(tool, "a");
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  DblClickLocal(tool, 20, 10);
  ASSERT_EQ(piece->GetFlagLineCount(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  ExpectUndoRedoBytes(before);
}

TEST_F(ZKPatternTest, RightClickSelectsALineAndTheNextClickDeletesIt) {
  AddPlacket("2");
  const auto before = Bytes();
  const GPoint onLine = Global(10, 2);
  RClickAt(tool, onLine.x, onLine.y);
  ASSERT_EQ(tool.GetSelection().size(), 1u);
  EXPECT_EQ(tool.IsIdeal(), 0);
  // A second right click clears the selection; a third selects again.
  RClickAt(tool, onLine.x, onLine.y);
  EXPECT_TRUE(tool.GetSelection().empty());
  RClickAt(tool, onLine.x, onLine.y);
  // The left click, here on an outline point, deletes and starts no new line.
  Click(tool, "a");
  EXPECT_EQ(piece->GetFlagLineCount(), 0);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ExpectUndoRedoBytes(before);
}

TEST_F(ZKPatternTest, OtherFlagLinesAndStaleSelectionsAreLeftAlone) {
  auto* other = new GPolyline();
  new GFlagLineSource(other, b, d);
  piece->AddFlagLine(other);
  doc.AutoCreateAll();
  const GPoint onOther = Global(10, 15);
  RClickAt(tool, onOther.x, onOther.y);
  EXPECT_TRUE(tool.GetSelection().empty());
  // The selection does not outlive the tool's start again (after an undo the lines are new).
  AddPlacket("2");
  const GPoint onLine = Global(10, 2);
  RClickAt(tool, onLine.x, onLine.y);
  ASSERT_EQ(tool.GetSelection().size(), 1u);
  tool.Exit();
  GetUndoManage()->Undo();
  piece = PieceNamed("panel");
  tool.Enter();
  EXPECT_TRUE(tool.GetSelection().empty());
  Click(tool, "a");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolZKPattern::kFirstPoint);
  EXPECT_EQ(piece->GetFlagLineCount(), 0);  // back to the check point before both lines
}
}  // namespace
