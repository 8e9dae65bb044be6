// Seam-allowance tool: building the seam structure by double click (fabric groups), editing
// one segment through the seam dialog, curve segments, cancelled dialogs, grain-line drags on
// a sewn piece, and the seam structure stored and drawn with the document.
#include "tools/annotate/GToolOutSew.h"

#include <gtest/gtest.h>

#include "AnnotatePiece.h"
#include "host/document/GLayerMessages.h"
#include "host/document/GPatternGroup.h"
#include "host/document/GSewOutline.h"
#include "host/toolbase/GCursorState.h"
#include "io/GDocumentFile.h"
#include "render/GSvgRenderer.h"
#include "render/GViewScene.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/PolygonChecks.h"

namespace {
constexpr double kExact = 1e-6;

class SeamToolTest : public AnnotatePiece {
 protected:
  // The piece in a fabric group, sewn with the default allowance.
  GSewOutline* Sew() {
    auto* group = new GPatternGroup("shell");
    group->AddPattern(piece);
    doc.GetTopLayer()->AddGroup(group);
    DblClickLocal(tool, 5, 20);
    return piece->GetPatternSew();
  }
  // A click on the outline answered with `answer`.
  void EditAt(double lx, double ly, const char* answer) {
    dialogs.Queue(answer);
    ClickLocal(tool, lx, ly);
  }
  // A sample of the curve side between C and D, in the piece's coordinates.
  GPoint OnSide() const { return GPoint(side->GetX(side->GetSize() / 2), side->GetY(side->GetSize() / 2)); }

  GToolOutSew tool{&doc, &view};
};

TEST_F(SeamToolTest, DoubleClickBuildsTheSeamStructureOfAPieceInAFabricGroup) {
  GLayerMessages::ResetCounts();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  GSewOutline* sew = Sew();
  ASSERT_NE(sew, nullptr);
  EXPECT_TRUE(piece->Owns(sew));
  EXPECT_EQ(sew->GetInfoCount(), 0);
  // Every segment has the default allowance of 1 cm.
  EXPECT_TRUE(PolygonChecks::IsSimple(*sew));
  EXPECT_TRUE(PolygonChecks::Encloses(*sew, *piece));
  EXPECT_NEAR(sew->HitDistance(0, 15), SewInfoSut::kDefaultWidth, kExact);
  EXPECT_NEAR(sew->HitDistance(10, 30), SewInfoSut::kDefaultWidth, kExact);
  EXPECT_EQ(doc.GetTopLayer()->GetGroup(0)->GetPatternCount(), 1);
  EXPECT_EQ(GLayerMessages::GetCount(GLayerMessage::PatternChanged), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  // Again: the piece is not added twice, the structure is the same one, its information kept,
  // and with nothing changed no undo step is recorded.
  EditAt(0, 15, "width=2");
  const int edited = GetUndoManage()->GetUndoCount();
  DblClickLocal(tool, 5, 20);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), edited);
  EXPECT_EQ(piece->GetPatternSew(), sew);
  EXPECT_EQ(sew->GetInfoCount(), 1);
  EXPECT_EQ(doc.GetTopLayer()->GetGroup(0)->GetPatternCount(), 1);
}

TEST_F(SeamToolTest, PieceOutsideEveryGroupJoinsTheSelectedGroup) {
  auto* other = new GPatternGroup("lining");
  auto* selected = new GPatternGroup("shell");
  doc.GetTopLayer()->AddGroup(other);
  doc.GetTopLayer()->AddGroup(selected);
  doc.GetTopLayer()->SetSelPatternGroup(selected);
  DblClickLocal(tool, 5, 20);
  EXPECT_NE(piece->GetPatternSew(), nullptr);
  EXPECT_TRUE(selected->FindPattern(piece));
  EXPECT_FALSE(other->FindPattern(piece));
}

TEST_F(SeamToolTest, WithoutAnyFabricGroupTheMessageIsShownAndNothingChanges) {
  doc.GetTopLayer()->AddGroup(new GPatternGroup("lining"));  // a group, but neither holding the piece nor selected
  const auto before = PieceDocument::Snapshot(doc);
  const int undoSteps = GetUndoManage()->GetUndoCount();
  dialogs.Queue("ok");
  DblClickLocal(tool, 5, 20);
  ASSERT_EQ(dialogs.GetOpened().size(), 1u);
  EXPECT_EQ(dialogs.GetOpened()[0], std::string("message: 无面料组!"));
  EXPECT_EQ(piece->GetPatternSew(), nullptr);
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  EXPECT_EQ(doc.IsModified(), 0);
}

TEST_F(SeamToolTest, ClickOnTheOutlineOfAPieceWithoutSeamStructureOpensNothing) {
  ClickLocal(tool, 0, 15);
  EXPECT_TRUE(dialogs.GetOpened().empty());
  EXPECT_EQ(piece->GetPatternSew(), nullptr);
}

TEST_F(SeamToolTest, SegmentClickStoresTheAnswerAndRebuildsTheCutLine) {
  GSewOutline* sew = Sew();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  EditAt(0, 15, "width=2.5");  // A-B, the left edge
  const SewInfoSut* info = sew->Find(a, b, 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetWidth(false), CString("2.5"));
  EXPECT_EQ(info->GetWidth(true), CString("2.5"));
  EXPECT_EQ(info->GetOption(), 1);  // a straight segment opens the dialog with option 1
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  // The cut line lies 2.5 cm from A-B, and still 1 cm from the top edge.
  for (double y : {5.0, 15.0, 25.0}) EXPECT_NEAR(sew->HitDistance(0, y), 2.5, kExact) << y;
  EXPECT_NEAR(sew->HitDistance(10, 30), 1, kExact);
  // A hem: the bottom edge D-A 4 cm, folded back at A; at this right angle the fold ends
  // where the two cut lines cross.
  EditAt(10, 0, "width=4;end=fold");
  EXPECT_NEAR(sew->HitDistance(10, 0), 4, kExact);
  EXPECT_LT(sew->HitDistance(-2.5, -4), kExact);
  EXPECT_TRUE(PolygonChecks::IsSimple(*sew));
  // The next click opens the dialog with the segment's information: "ok" keeps it all.
  EditAt(0, 15, "ok");
  EXPECT_EQ(sew->Find(a, b, 0)->GetWidth(false), CString("2.5"));
  EXPECT_EQ(sew->GetInfoCount(), 2);
}

TEST_F(SeamToolTest, CurveElementEditsTheSegmentFromThePointBeforeToThePointAfterIt) {
  GSewOutline* sew = Sew();
  const GPoint onSide = OnSide();
  EditAt(onSide.x, onSide.y, "width=3");
  ASSERT_EQ(sew->GetInfoCount(), 1);
  const SewInfoSut* info = sew->Find(c, d, 1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetStart(), c);
  EXPECT_EQ(info->GetEnd(), d);
  EXPECT_EQ(info->GetOption(), 0);  // a curve opens the dialog with option 0
  // The cut line follows the curve 3 cm out: the middle of every sample step lies 3 cm from it
  // (away from the corners, where the 1 cm cut lines of the neighbours pass nearer).
  int checked = 0;
  for (int i = 0; i + 1 < side->GetSize(); ++i) {
    const double mx = (side->GetX(i) + side->GetX(i + 1)) / 2, my = (side->GetY(i) + side->GetY(i + 1)) / 2;
    if (my < 5 || my > 25) continue;
    EXPECT_NEAR(sew->HitDistance(mx, my), 3, kExact) << "sample step " << i;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(SeamToolTest, CancelledOrRefusedDialogChangesNothing) {
  Sew();
  const auto before = PieceDocument::Snapshot(doc);
  const int undoSteps = GetUndoManage()->GetUndoCount();
  for (const char* answer : {"cancel", "width=-1", "width=2;end=zigzag", "thickness=2"}) {
    EditAt(0, 15, answer);
    EXPECT_EQ(PieceDocument::Snapshot(doc), before) << answer;
  }
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  EXPECT_EQ(dialogs.GetOpened().size(), 4u);
  EXPECT_EQ(TakeRefusedAnswers(), (std::vector<std::string>{"width=-1", "width=2;end=zigzag", "thickness=2"}));
}

TEST_F(SeamToolTest, GrainLineOfASewnPieceIsDraggedWhileTheButtonIsHeld) {
  Sew();
  PressLocal(tool, grainX, 12);  // the body
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolOutSew::kDragging);
  MoveLocal(tool, grainX + 3, 13);
  // The cursor shows what lies under the pointer before the line follows it.
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);
  MoveLocal(tool, grainX + 3, 13);
  EXPECT_EQ(GCursorState::GetIcon(), 8014u);
  RClickAt(tool, 0, 0);  // a right click does not end the drag
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolOutSew::kDragging);
  ReleaseLocal(tool, grainX + 3, 13);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_POINT_NEAR(GrainEnd(), GPoint(grainX + 3, 6), 1e-9);
  EXPECT_POINT_NEAR(GrainHead(), GPoint(grainX + 3, 26), 1e-9);
  // Over a segment: the seam cursor; elsewhere the arrow.
  MoveLocal(tool, 0, 15);
  EXPECT_EQ(GCursorState::GetIcon(), 8006u);
  MoveLocal(tool, 3, 20);
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);
}

TEST_F(SeamToolTest, SeamStructureAndGrainLineTravelWithTheDocumentFile) {
  Sew();
  EditAt(10, 0, "width=4;start=square");
  PressLocal(tool, grainX, 25);
  MoveLocal(tool, grainX + 4, 25);
  ReleaseLocal(tool, grainX + 4, 25);
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(doc, text).ok);
  GDocument loaded;
  ASSERT_TRUE(GDocumentFile::Parse(text, loaded).ok);
  loaded.AutoCreateAll();
  GPattern* copy = loaded.GetTopLayer()->GetPatterns().at(0);
  GSewOutline* sew = copy->GetPatternSew();
  ASSERT_NE(sew, nullptr);
  ASSERT_EQ(sew->GetInfoCount(), 1);
  EXPECT_EQ(sew->GetInfo(0)->GetType(false), SEW_SQUARE);
  EXPECT_EQ(sew->GetInfo(0)->GetWidth(true), CString("4"));
  EXPECT_EQ(sew->GetXArray(), piece->GetPatternSew()->GetXArray());
  GPoint p1, p2;
  copy->GetSiLiuLine(p1, p2);
  EXPECT_POINT_NEAR(p2, GrainHead(), 1e-12);
}

TEST_F(SeamToolTest, DrawingShowsCutLineSewingLineAndGrainLine) {
  Sew();
  GViewScene scene;
  scene.document = &doc;
  const std::string svg = GSvgRenderer::Render(scene);
  // The colours of the cut line, of the outline (the sewing line) and of the grain line.
  EXPECT_NE(svg.find("#964b00"), std::string::npos);
  EXPECT_NE(svg.find("#000000"), std::string::npos);
  EXPECT_NE(svg.find("#007878"), std::string::npos);
}
}  // namespace
