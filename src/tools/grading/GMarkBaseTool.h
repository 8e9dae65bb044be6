// Base of the grading tools: their usability (a piece view with a top layer), the steps they
// share (regenerating a piece's graded outlines, editing a rule's two increments, emptying
// the grading clipboard) and the clipboard format of copied point rules.
#pragma once
#include "framework/GPickTool.h"
#include "platform/CTypedPtrArray.h"

class GData;
class GDC;
class GPattern;
class GPoint;
class MarkPointSut;

class GMarkBaseTool : public GPickTool {
 public:
  // Clipboard format of grading copies, and the entry type of a point rule (the entry points
  // at the live record in its piece).
  static constexpr long kClipFormat = 101;
  static constexpr int kPointRuleEntry = 52;

  GMarkBaseTool(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GMarkBaseTool() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }

 protected:
  // Regenerates the piece's graded outlines, marks the document modified (the grading data
  // it stores has changed) and records an undo step.
  void CreateMark(GPattern* piece);
  // Opens the increments editor on the two values (kind 0 point rule, 1 line rule); on
  // confirmation every record of the document is re-evaluated and TRUE returned.
  BOOL EditMarkData(GData* first, GData* second, int kind);
  // The double click's steps: the piece gets its seam structure and grading group when missing
  // (one undo step with the regenerated nest), else only its nest regenerated; the views hear
  // of the change.
  void RebuildGrading(GPattern* piece);
  // The graded outlines of the piece and its grading base point, in the frame and pen
  // selected now.
  static void DrawNest(GDC* gdc, GPattern* piece);
  // Empties the clipboard and the highlighted points.
  static void EmptyClipBoard(CTypedPtrArray<CPtrArray, GPoint*>& highlighted);
  // The clipboard holds grading copies.
  static bool ClipBoardHoldsRules();
  // The visible sign of a rule: the segments from its point to its two axis handles, with the
  // X axis at `angle`, in the frame and pen selected now.
  static void DrawAxes(GDC* gdc, const MarkPointSut& rule, double angle);
};
