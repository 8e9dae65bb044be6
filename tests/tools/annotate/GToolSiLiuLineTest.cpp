// Grain line tool: dragging each part of the grain line, aligning it with straight lines of the
// piece, the information dialog, cursors and feedback.
#include "tools/annotate/GToolSiLiuLine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnnotatePiece.h"
#include "host/document/GLayerMessages.h"
#include "host/objects/GMath.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"

namespace {
class GrainLineTest : public AnnotatePiece {
 protected:
  GToolSiLiuLine tool{&doc, &view};
};

TEST_F(GrainLineTest, DefaultLineStandsUprightThroughTheMiddleOfThePiece) {
  EXPECT_POINT_NEAR(GrainEnd(), GPoint(grainX, 5), 1e-12);
  EXPECT_POINT_NEAR(GrainHead(), GPoint(grainX, 25), 1e-12);
}

struct DragCase {
  const char* part;
  int mode;
  double pressY;          // on the default line, x = grainX
  double toDx, toDy;      // where the mouse goes, from the press
  GPoint end, head;       // expected ends, x relative to grainX
  bool heldAfterRelease;  // the body stays grabbed
};

TEST_F(GrainLineTest, DraggingEachPartMovesThatPart) {
  const DragCase cases[] = {
      // The end slides along the line: only the along-line share of the move counts.
      {"end", GToolSiLiuLine::kEnd, 5, 3, -3, GPoint(0, 2), GPoint(0, 25), false},
      // The head follows the pointer: the line turns about its end.
      {"head", GToolSiLiuLine::kHead, 25, 20, -5, GPoint(0, 5), GPoint(20, 20), false},
      {"body", GToolSiLiuLine::kBody, 15, 2, 1, GPoint(2, 6), GPoint(2, 26), true},
  };
  for (const DragCase& k : cases) {
    SCOPED_TRACE(k.part);
    piece->GetSiLiu() = GSiLiuLine();
    const int undoSteps = GetUndoManage()->GetUndoCount();
    PressLocal(tool, grainX, k.pressY);
    EXPECT_EQ(tool.GetGrabMode(), k.mode);
    ASSERT_EQ(tool.GetPicks().GetSize(), 2);
    EXPECT_EQ(tool.IsIdeal(), 0);
    // Two moves: the line follows the mouse step by step.
    MoveLocal(tool, grainX + k.toDx / 2, k.pressY + k.toDy / 2);
    MoveLocal(tool, grainX + k.toDx, k.pressY + k.toDy);
    ReleaseLocal(tool, grainX + k.toDx, k.pressY + k.toDy);
    EXPECT_POINT_NEAR(GrainEnd(), GPoint(grainX + k.end.x, k.end.y), 1e-9);
    EXPECT_POINT_NEAR(GrainHead(), GPoint(grainX + k.head.x, k.head.y), 1e-9);
    EXPECT_EQ(tool.GetPicks().GetSize(), k.heldAfterRelease ? 2 : 0);
    if (k.heldAfterRelease) {
      EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kBody);
      ClickLocal(tool, 2, 27);  // on nothing: lets the line go
    }
    EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kIdle);
    EXPECT_EQ(tool.IsIdeal(), 1);
    EXPECT_EQ(doc.IsModified(), 1);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  }
}

TEST_F(GrainLineTest, PressOffTheLineGrabsNothing) {
  const int undoSteps = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 3, 20);
  RClickAt(tool, Global(3, 20).x, Global(3, 20).y);
  EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kIdle);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
}

TEST_F(GrainLineTest, GrabbedBodyAlignsWithEachStraightLineClicked) {
  ClickLocal(tool, grainX, 15);  // grab the body; it stays grabbed after the release
  ASSERT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kBody);
  // The grab point follows the mouse onto the middle of P-Q; a click there turns the line
  // parallel to P-Q about that point.
  MoveLocal(tool, 6, 8);
  ClickLocal(tool, 6, 8);
  const GPoint direction((q->x - p->x) / std::hypot(4, 8), (q->y - p->y) / std::hypot(4, 8));
  EXPECT_POINT_NEAR(GrainEnd(), GPoint(6 - 10 * direction.x, 8 - 10 * direction.y), 1e-9);
  EXPECT_POINT_NEAR(GrainHead(), GPoint(6 + 10 * direction.x, 8 + 10 * direction.y), 1e-9);
  EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kBody);
  // A click on a line without a record only repaints: the line and the grab stay.
  MoveLocal(tool, 14, 5);
  const GPoint end = GrainEnd(), head = GrainHead();
  const int repaints = view.GetRefreshCount(1);
  ClickLocal(tool, 14, 5);
  EXPECT_POINT_NEAR(GrainEnd(), end, 1e-12);
  EXPECT_POINT_NEAR(GrainHead(), head, 1e-12);
  EXPECT_EQ(view.GetRefreshCount(1), repaints + 1);
  EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kBody);
  // The bottom edge D-A is horizontal: the line turns to run along x, keeping its sense.
  MoveLocal(tool, 10, 0);
  ClickLocal(tool, 10, 0);
  EXPECT_NEAR(GrainHead().y, GrainEnd().y, 1e-9);
  EXPECT_NEAR(GMath::Distance(GrainEnd(), GrainHead()), 20, 1e-9);
  RClickAt(tool, 0, 0);
  EXPECT_EQ(tool.GetGrabMode(), GToolSiLiuLine::kIdle);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
}

TEST_F(GrainLineTest, CursorShowsThePartUnderThePointer) {
  const struct {
    double x, y;
    UINT cursor;
  } cases[] = {{grainX, 5, 8012}, {grainX, 25, 8013}, {grainX, 12, 8014}, {3, 20, 8009}};
  for (const auto& k : cases) {
    MoveLocal(tool, k.x, k.y);
    EXPECT_EQ(GCursorState::GetIcon(), k.cursor) << k.x << ", " << k.y;
  }
  // Without a current piece: the plain arrow, even while a part is grabbed.
  PressLocal(tool, grainX, 12);
  doc.SetCurrPattern(nullptr, 0);
  MoveAt(tool, 10, 10);
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);
  tool.Exit();
}

TEST_F(GrainLineTest, TurningTheHeadShowsTheAngleFromTheUpright) {
  GRecordingDC dc;
  PressLocal(tool, grainX, 25);
  MoveLocal(tool, grainX + 20, 25);  // turned 45 degrees to the right, about the end
  tool.OnDraw(&dc);
  const auto lines = dc.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->local[0].x, grainX, 1e-9);
  EXPECT_NEAR(lines[0]->local[1].x, grainX, 1e-9);
  EXPECT_NEAR(lines[0]->local[1].y - lines[0]->local[0].y, 20 * std::sqrt(2.0), 1e-9);  // upright, as long as the line
  EXPECT_EQ(lines[0]->pen.GetColor(), 0xFF6464u);
  const auto texts = dc.OfKind(GPrimitiveKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0]->text.find("45"), std::string::npos) << texts[0]->text;
  ReleaseLocal(tool, grainX + 20, 25);
  dc.Clear();
  tool.OnDraw(&dc);  // nothing grabbed, nothing drawn
  EXPECT_EQ(dc.GetPrimitives().size(), 0u);
}

TEST_F(GrainLineTest, InformationDialogEditsNameAndGrainDirection) {
  GLayerMessages::ResetCounts();
  dialogs.Queue("name=Front left;grain=0");
  DblClickLocal(tool, 5, 5);
  EXPECT_EQ(piece->GetName(), CString("Front left"));
  EXPECT_NEAR(GrainHead().y, GrainEnd().y, 1e-9);
  EXPECT_GT(GrainHead().x, GrainEnd().x);
  EXPECT_EQ(GLayerMessages::GetCount(GLayerMessage::PatternAdd), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  // Cancelled, refused for a value that is no number, or confirmed as it is: nothing changes,
  // and no undo step is recorded.
  const int undoSteps = GetUndoManage()->GetUndoCount();
  for (const char* answer : {"cancel", "grain=steep", "colour=red", "ok", "grain=0"}) {
    const GPoint end = GrainEnd();
    dialogs.Queue(answer);
    DblClickLocal(tool, 5, 5);
    EXPECT_EQ(piece->GetName(), CString("Front left")) << answer;
    EXPECT_POINT_NEAR(GrainEnd(), end, 1e-12);
  }
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  EXPECT_EQ(TakeRefusedAnswers(), (std::vector<std::string>{"grain=steep", "colour=red"}));
}

TEST_F(GrainLineTest, DoubleClickWithoutCurrentPieceOpensNoDialog) {
  doc.SetCurrPattern(nullptr, 0);
  DblClickLocal(tool, 5, 5);
  EXPECT_TRUE(dialogs.GetOpened().empty());
}
}  // namespace
