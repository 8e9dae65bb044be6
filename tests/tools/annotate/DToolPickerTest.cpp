// Picker: selecting, the Shift-drag of a point with its dependents following on every move,
// the drag's undo step and its end by a right click, and the formula dialog on a value.
#include "tools/annotate/DToolPicker.h"

#include <gtest/gtest.h>

#include "FormulaPiece.h"
#include "host/objects/GCurve.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"

namespace {
constexpr UINT kShift = 4;

class PickerTest : public FormulaPiece {
 protected:
  DToolPicker tool{&doc, &view};
};

TEST_F(PickerTest, ShiftDragMovesThePointByTheWholeDragAndItsDependentsFollowEveryMove) {
  const std::vector<unsigned char> before = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  PressLocal(tool, 4, 4, kShift);
  EXPECT_EQ(tool.GetDragged(), p);
  // E stands 5 above P: it is re-evaluated at each move, before the release.
  const GPoint moves[] = {{5, 5}, {7, 3}, {6.5, 8}};
  for (const GPoint& to : moves) {
    MoveLocal(tool, to.x, to.y);
    EXPECT_POINT_NEAR(*p, to, 1e-12);
    EXPECT_POINT_NEAR(*e, GPoint(to.x, to.y + 5), 1e-12);
  }
  ReleaseLocal(tool, 8, 1, kShift);
  EXPECT_POINT_NEAR(*p, GPoint(8, 1), 1e-12);
  EXPECT_POINT_NEAR(*e, GPoint(8, 6), 1e-12);
  EXPECT_EQ(tool.GetDragged(), nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  ExpectUndoRedoBytes(before);
}

TEST_F(PickerTest, RightClickEndsTheDragWhereTheLastMoveLeftIt) {
  const int undoSteps = GetUndoManage()->GetUndoCount();
  PressLocal(tool, 4, 4, kShift);
  MoveLocal(tool, 6, 6);
  RClickAt(tool, Global(15, 20).x, Global(15, 20).y);
  EXPECT_EQ(tool.GetDragged(), nullptr);
  EXPECT_POINT_NEAR(*p, GPoint(6, 6), 1e-12);
  EXPECT_POINT_NEAR(*e, GPoint(6, 11), 1e-12);
  // The moved point is kept: one undo step, as for a release.
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  ReleaseLocal(tool, 10, 10);
  EXPECT_POINT_NEAR(*p, GPoint(6, 6), 1e-12);
}

// A point its record computes does not move, and a drag of it changes nothing.
TEST_F(PickerTest, ComputedPointStaysAndTheDocumentIsUnchanged) {
  const std::vector<unsigned char> before = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  PressLocal(tool, 4, 9, kShift);
  EXPECT_EQ(tool.GetDragged(), e);
  MoveLocal(tool, 10, 12);
  ReleaseLocal(tool, 10, 12, kShift);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

TEST_F(PickerTest, ClicksSelectAndShiftOffAPointSelectsLikeAPlainClick) {
  ClickLocal(tool, 4, 9);
  EXPECT_EQ(piece->GetSelectObject(), e);
  EXPECT_EQ(tool.IsIdeal(), 0);
  // Shift on the outline line A-D, where no point is: the line is no selectable kind, so the
  // selection stays; on the point P, a Shift-click is a drag without a move.
  ClickLocal(tool, 10, 0, kShift);
  EXPECT_EQ(piece->GetSelectObject(), e);
  ClickLocal(tool, 4, 4, kShift);
  EXPECT_EQ(tool.GetDragged(), nullptr);
  EXPECT_POINT_NEAR(*p, GPoint(4, 4), 1e-12);
  RClickAt(tool, Global(15, 20).x, Global(15, 20).y);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

TEST_F(PickerTest, DoubleClickOnAFormulaOfTheSelectedPointChangesItsValue) {
  ClickLocal(tool, 4, 9);
  const std::vector<unsigned char> before = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  // Refused dialogs and answers the parser refuses change nothing.
  for (const char* refused : {"cancel", "宽+", "zz*2", "1/0"}) {
    SCOPED_TRACE(refused);
    dialogs.Queue(refused);
    DblClickLocal(tool, 7, 9.5);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  }
  EXPECT_EQ(TakeRefusedAnswers().size(), 3u);
  // A formula over the piece's names: 长 * 2 = 6, so E stands 6 above P.
  dialogs.Queue("长*2");
  DblClickLocal(tool, 7, 9.5);
  EXPECT_EQ(width->GetFormula(), CString("长*2"));
  EXPECT_POINT_NEAR(*e, GPoint(4, 10), 1e-12);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 1);
  ExpectUndoRedoBytes(before);
}

TEST_F(PickerTest, DoubleClickOpensNothingWithoutASelectedPointOrOffItsFormulas) {
  const std::vector<unsigned char> before = Bytes();
  // No selection, then a formula of a value the selected point does not read.
  DblClickLocal(tool, 7, 9.5);
  ClickLocal(tool, 4, 9);
  DblClickLocal(tool, 7, 19.5);
  EXPECT_TRUE(dialogs.GetOpened().empty());
  EXPECT_EQ(Bytes(), before);
}
}  // namespace
