// Formula editor: the parts of an annotation under the mouse, dragging the text frame and the
// dimension line, the style edits, showing and hiding a point's annotations and the formula
// dialog; every change one undo step.
#include "tools/annotate/DToolFormulaEdit.h"

#include <gtest/gtest.h>

#include "FormulaPiece.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"

namespace {
constexpr UINT kShift = 4;

class FormulaEditTest : public FormulaPiece {
 protected:
  DToolFormulaEdit tool{&doc, &view};
};

// "宽 = 5" is one wide glyph and four narrow ones, 3.4 text heights wide: at 10 pixels per
// centimetre its frame runs from (6, 9) to (9.4, 10); the border band is 0.4 cm outside and
// 0.1 cm inside; the dimension line runs from (4, 4) to (4, 9).
TEST_F(FormulaEditTest, PartsUnderThePointer) {
  struct Case {
    double x, y;
    long parts;
  };
  const Case cases[] = {
      {7, 9.5, GFormula::kPartText},
      {6.05, 9.5, GFormula::kPartText | GFormula::kPartBorder},
      {9.7, 9.5, GFormula::kPartBorder},
      {7, 10.3, GFormula::kPartBorder},
      {4.2, 6, GFormula::kPartLine},
      {4, 9.8, 0},
      {11, 9.5, 0},
  };
  GDC* gdc = view.GetGDC(nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(first->PartsAt(*gdc, c.x, c.y), c.parts) << c.x << "," << c.y;
  }
}

TEST_F(FormulaEditTest, DragsMoveTheTextFrameOrTheDimensionLineByTheDrag) {
  const std::vector<unsigned char> before = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  PressLocal(tool, 7, 9.5);
  EXPECT_EQ(tool.GetDragMode(), DToolFormulaEdit::kDragFrame);
  MoveLocal(tool, 8, 11);
  MoveLocal(tool, 9, 12);
  ReleaseLocal(tool, 9, 12);
  EXPECT_NEAR(first->x, 8, 1e-12);
  EXPECT_NEAR(first->y, 12.5, 1e-12);

  const std::vector<unsigned char> framed = Bytes();
  PressLocal(tool, 4.2, 6);
  EXPECT_EQ(tool.GetDragMode(), DToolFormulaEdit::kDragLine);
  MoveLocal(tool, 2.2, 7);
  ReleaseLocal(tool, 2.2, 7);
  const double* line = first->GetDimensionLine();
  EXPECT_NEAR(line[0], 2, 1e-12);
  EXPECT_NEAR(line[1], 5, 1e-12);
  EXPECT_NEAR(line[2], 2, 1e-12);
  EXPECT_NEAR(line[3], 10, 1e-12);
  EXPECT_EQ(tool.GetDragMode(), DToolFormulaEdit::kIdle);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 2);
  ExpectUndoRedoBytes(framed);
  GetUndoManage()->Undo();
  ExpectUndoRedoBytes(before);
}

TEST_F(FormulaEditTest, ShiftPressesEditStylesAndStartNoDrag) {
  const int undoSteps = GetUndoManage()->GetUndoCount();
  PressLocal(tool, 7, 9.5, kShift);
  EXPECT_EQ(tool.GetDragMode(), DToolFormulaEdit::kIdle);
  EXPECT_EQ(first->GetFrameStyle(), GFormula::kFrameBox);
  ReleaseLocal(tool, 7, 9.5, kShift);
  ClickLocal(tool, 4.2, 6, kShift);
  EXPECT_EQ(first->GetLineStyle(), GFormula::kLinePlain);
  // On the border, Shift edits the frame; without Shift the border does nothing.
  ClickLocal(tool, 9.7, 9.5, kShift);
  EXPECT_EQ(first->GetFrameStyle(), GFormula::kFrameNone);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 3);
  const std::vector<unsigned char> before = Bytes();
  PressLocal(tool, 9.7, 9.5);
  EXPECT_EQ(tool.GetDragMode(), DToolFormulaEdit::kIdle);
  ReleaseLocal(tool, 9.7, 9.5);
  ClickLocal(tool, 15, 25);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 3);
}

TEST_F(FormulaEditTest, DoubleClickOnAPointHidesThenShowsAllItsFormulas) {
  DblClickLocal(tool, 4, 9);
  EXPECT_FALSE(first->GetVisible());
  EXPECT_FALSE(second->GetVisible());
  EXPECT_TRUE(other->GetVisible());
  const std::vector<unsigned char> hidden = Bytes();
  DblClickLocal(tool, 4, 9);
  EXPECT_TRUE(first->GetVisible());
  EXPECT_TRUE(second->GetVisible());
  EXPECT_TRUE(dialogs.GetOpened().empty());
  // Each toggle is one undo step (the document is replaced: the pointers above are done with).
  ExpectUndoRedoBytes(hidden);
}

TEST_F(FormulaEditTest, DoubleClickOnATextOpensTheFormulaDialog) {
  const std::vector<unsigned char> before = Bytes();
  const int undoSteps = GetUndoManage()->GetUndoCount();
  dialogs.Queue("长+");
  dialogs.Queue("cancel");
  DblClickLocal(tool, 7, 9.5);
  DblClickLocal(tool, 7, 9.5);
  EXPECT_EQ(TakeRefusedAnswers().size(), 1u);
  // A formula that reads itself is told in a notice and the old formula stays.
  dialogs.Queue("长+宽");
  dialogs.Queue("ok");
  DblClickLocal(tool, 7, 9.5);
  EXPECT_EQ(width->GetData(), CString("5"));
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps);
  // The value of the other annotation, which no point reads: every reader is re-evaluated.
  dialogs.Queue("4.5");
  DblClickLocal(tool, 7, 19.5);
  EXPECT_DOUBLE_EQ(length->GetValue(), 4.5);
  dialogs.Queue("长");
  DblClickLocal(tool, 7, 9.5);
  EXPECT_POINT_NEAR(*e, GPoint(4, 8.5), 1e-12);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoSteps + 2);
}
}  // namespace
