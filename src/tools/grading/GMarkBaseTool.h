// Base of the grading tools: their usability (a piece view with a top layer), the steps they
// share (regenerating a piece's graded outlines, editing a rule's two increments, emptying
// the grading clipboard; drawing, drawing out and deleting line rules) and the clipboard
// format of copied point rules.
#pragma once
#include "framework/GPickTool.h"
#include "platform/CTypedPtrArray.h"

class GCoordinate;
class GData;
class GDC;
class GMarkData;
class GPattern;
class GPoint;
class MarkLineSut;
class MarkPointSut;

class GMarkBaseTool : public GPickTool {
 public:
  // Clipboard format of grading copies, and the entry type of a point rule (the entry points
  // at the live record in its piece).
  static constexpr long kClipFormat = 101;
  static constexpr int kPointRuleEntry = 52;

  // A drag of a line rule shorter than this in both directions (centimetres) is a click.
  static constexpr double kMinLineMove = 0.5;
  // Length of the dotted guide shown beyond a constrained line end, in centimetres.
  static constexpr double kGuideLength = 20.0;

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
  // (one undo step with the regenerated nest), else only its nest regenerated (an undo step
  // only when the nest came out different, after a line rule moved); the views hear of the
  // change.
  void RebuildGrading(GPattern* piece);
  // The graded outlines of the piece and, unless told not to, its grading base point, in the
  // frame and pen selected now.
  static void DrawNest(GDC* gdc, GPattern* piece, bool basePoint = true);
  // Empties the clipboard and the highlighted points.
  static void EmptyClipBoard(CTypedPtrArray<CPtrArray, GPoint*>& highlighted);
  // The clipboard holds grading copies.
  static bool ClipBoardHoldsRules();
  // The visible sign of a rule: the segments from its point to its two axis handles, with the
  // X axis at `angle`, in the frame and pen selected now.
  static void DrawAxes(GDC* gdc, const MarkPointSut& rule, double angle);
  // Regenerates the graded outlines; records an undo step when the data `changed` or the nest
  // came out different (a line rule moved since the last regeneration).
  void Regenerate(GPattern* piece, bool changed);
  // Records an undo step for a change of the grading data that regenerates nothing.
  void RecordGradingChange();

  // A line rule moved by (dx, dy): the line and its two ticks.
  static void DrawMarkLine(GDC* gdc, const MarkLineSut& line, double dx = 0.0, double dy = 0.0);
  static void DrawMarkLines(GDC* gdc, const GMarkData& data);
  // The line being drawn from p0 to p1 in the selected pen; before it, while Shift is held and
  // the end snaps to a direction, the dotted guide along that direction.
  static void DrawRubberLine(GDC* gdc, const GCoordinate& frame, const GPoint& p0, const GPoint& p1, bool shift);
  // The selected line rules that the piece still holds, drawn as marked for deletion.
  static void DrawDeleteLines(GDC* gdc, const GMarkData& data, const CTypedPtrArray<CPtrArray, MarkLineSut*>& lines);
  // Appends the line rule from start to end, the end snapped to a direction with Shift held,
  // and returns the stored rule.
  static MarkLineSut* AddLine(GMarkData& data, const GPoint& start, const GPoint& end, UINT flags);
  // Deletes the selected line rules the piece still holds and empties the selection.
  static void DeleteLines(GMarkData& data, CTypedPtrArray<CPtrArray, MarkLineSut*>& lines);
  // A new line rule from start to end (snapped with Shift), its increments asked: confirmed,
  // the graded outlines are regenerated; cancelled, the line is removed again. True when made.
  bool MakeLine(GPattern* piece, const GPoint& start, const GPoint& end, UINT flags);
  // Follows Shift from the flags of a mouse event, or from the Shift key going down or up
  // (true when that changed it), for the guide of a line being drawn.
  void NoteShift(UINT flags) { m_shiftHeld = (flags & MK_SHIFT) != 0; }
  bool NoteShiftKey(UINT key, bool down);
  // The line rule of the piece under the global point, or null.
  MarkLineSut* FindLine(GPattern* piece, const GPoint& gpt) const;

  // The click prologue of the tools that work on a piece's grading data: when the tool is
  // usable and the click did not select another piece (possible only while `canSelect`), the
  // current piece if it has its seam structure and grading group; else null.
  GPattern* BeginGradingClick(const GPoint& gpt, bool canSelect);
  // The right click of the tools that mark a record for deletion: it abandons the picks, else
  // unmarks the marked record, else marks `under` (the record under the pointer, or null);
  // repaints and returns true unless it did nothing.
  template <class Record>
  bool CycleDeletionMark(Record*& marked, Record* under) {
    if (!m_picks.IsEmpty()) {
      ReleasePicks();
    } else if (marked) {
      marked = nullptr;
    } else if (under) {
      marked = under;
    } else {
      return false;
    }
    Refresh(1);
    return true;
  }
  // The mouse move of the tools that pick points and click records: without a current piece
  // 8009; `recordCursor` over a record of the piece (`findRecord(piece)` not null), else the
  // cursor of the piece's points; the cursor point follows the mouse.
  template <class FindRecord>
  void TrackPointsAndRecords(const GPoint& gpt, UINT recordCursor, FindRecord findRecord) {
    GPattern* piece = CurrPattern();
    if (!piece || !m_pView) {
      SetIconCursor(kCursorArrow);
      return;
    }
    TrackPointsAndRecords(piece, gpt, findRecord(piece) != nullptr, recordCursor);
  }
  void TrackPointsAndRecords(GPattern* piece, const GPoint& gpt, bool overRecord, UINT recordCursor);

  bool m_shiftHeld = false;
};
