/*
 * Changes a piece's grading data and rebuilds the nest of graded outlines from it, and draws that
 * nest and its rules for the grading tools. An edit first alters the piece's data; CreateMark or
 * Regenerate then rebuilds the nest, and RecordGradingChange closes the edit as one undo step. The
 * drawing helpers set no frame of their own, apart from the dotted guide, so a caller opens its
 * GFeedbackScope first. Line rules travel between the helpers as pointers to the records stored in
 * the piece.
 */
#include "tools/grading/GMarkBaseTool.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayerMessages.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/document/MarkPointSut.h"
#include "host/objects/GClipBoard.h"
#include "host/objects/GDC.h"
#include "host/objects/GPoint.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"

GMarkBaseTool::~GMarkBaseTool() = default;

// Records a step even when the nest comes out the same, so it suits callers that have already
// changed the data. A null piece leaves no step behind.
void GMarkBaseTool::CreateMark(GPattern* piece) {
  if (!piece) return;
  piece->CreateMark();
  RecordGradingChange();
}

namespace {
// Every sample of the nest's outlines and cut lines, each run after its size.
std::vector<double> NestSamples(const GMarkNest& nest) {
  std::vector<double> samples;
  auto add = [&samples](const GOutline* outline) {
    // The size goes in before the coordinates so that equal numbers split differently between
    // lines still compare unequal: lines of 2 and 1 points give 2,x,y,x,y,1,x,y. A null outline
    // gives -1, which keeps it apart from an empty one, 0.
    samples.push_back(outline ? outline->GetSize() : -1);
    for (int i = 0; outline && i < outline->GetSize(); ++i) {
      samples.push_back(outline->GetX(i));
      samples.push_back(outline->GetY(i));
    }
  };
  for (int i = 0; i < nest.GetCount(); ++i) add(nest.GetAt(i));
  for (int i = 0; i < nest.GetCutLineCount(); ++i) add(nest.GetCutLineAt(i));
  return samples;
}
}  // namespace

// The same data regenerated gives the same nest, which undo need not take back; a nest that
// differs (a line rule moved since the last regeneration) is a change like any other.
void GMarkBaseTool::Regenerate(GPattern* piece, bool changed) {
  // The coordinates are copied out before CreateMark runs, because the piece's nest is replaced by
  // that call and the old one could not be compared afterwards.
  const std::vector<double> before = NestSamples(piece->GetMarkNest());
  piece->CreateMark();
  // The comparison is exact, so the smallest shift of one coordinate counts as a change. With
  // `changed` set the second sampling is skipped.
  if (changed || NestSamples(piece->GetMarkNest()) != before) RecordGradingChange();
}

void GMarkBaseTool::RecordGradingChange() {
  // The grading data is the document's: its change is undoable like any command's.
  if (m_pDoc) FinishCommand(GCommandPolicy::RecordedEdit());
}

void GMarkBaseTool::RebuildGrading(GPattern* piece) {
  // Must be read before the two creations below, after which the difference between a built and an
  // existing structure is gone.
  const bool builds = !piece->GetPatternSew() || !piece->GetPatternMark();
  if (!piece->GetPatternSew()) piece->CreateSewStruct();
  if (!piece->GetPatternMark()) piece->CreatePatternMark();
  Regenerate(piece, builds);
  // Sent whether or not Regenerate recorded a step.
  GLayer::MsgPatternChanged();
}

// Records no undo step itself: a caller that gets TRUE follows with CreateMark. On cancel it
// returns before anything is re-evaluated.
BOOL GMarkBaseTool::EditMarkData(GData* first, GData* second, int kind) {
  if (GetDialogService().FormulaNoEqualList(first, second, kind) != IDOK) return FALSE;
  AutoCreateAll();
  return TRUE;
}

void GMarkBaseTool::EmptyClipBoard(CTypedPtrArray<CPtrArray, GPoint*>& highlighted) {
  GClipBoard& clipboard = GetClipBoard();
  clipboard.OpenClipBoard();
  clipboard.EmptyData();
  clipboard.CloseClipBoard();
  // Drops the pointers only; the points themselves belong elsewhere and stay.
  highlighted.RemoveAll();
}

bool GMarkBaseTool::ClipBoardHoldsRules() {
  GClipBoard& clipboard = GetClipBoard();
  return !clipboard.IsEmpty() && clipboard.GetFormat() == kClipFormat;
}

void GMarkBaseTool::DrawAxes(GDC* gdc, const MarkPointSut& rule, double angle) {
  const GPoint* p = rule.GetPoint();
  if (!p) return;
  double xx, xy, yx, yy;
  // The first pair is the end of the X axis, the second the end of the Y axis.
  rule.GetAxisHandlesAt(angle, xx, xy, yx, yy);
  gdc->DrawLine(p->x, p->y, xx, xy, 0, 2);
  gdc->DrawLine(p->x, p->y, yx, yy, 0, 2);
}

void GMarkBaseTool::DrawNest(GDC* gdc, GPattern* piece, bool basePoint) {
  piece->DrawMarkOutline(gdc);
  const GMarkGroup* group = piece->GetPatternMark();
  const GPoint* base = group ? group->GetBasePoint() : nullptr;
  if (basePoint && base) gdc->DrawIcon(base->x, base->y, kIconMarkedPoint);
}

// The offset is added while drawing and the rule keeps its place: with dx 2 an end at x 10 is
// drawn at 12. Each tick starts at its own end of the line, a at p1 and b at p2.
void GMarkBaseTool::DrawMarkLine(GDC* gdc, const MarkLineSut& line, double dx, double dy) {
  const GPoint p1 = line.GetPoint1(), p2 = line.GetPoint2();
  double ax, ay, bx, by;
  line.GetTicks(ax, ay, bx, by);
  gdc->DrawLine(p1.x + dx, p1.y + dy, p2.x + dx, p2.y + dy, 0, 0);
  gdc->DrawLine(p1.x + dx, p1.y + dy, ax + dx, ay + dy, 0, 2);
  gdc->DrawLine(p2.x + dx, p2.y + dy, bx + dx, by + dy, 0, 2);
}

void GMarkBaseTool::DrawMarkLines(GDC* gdc, const GMarkData& data) {
  for (int i = 0; i < data.GetMarkLineCount(); ++i) DrawMarkLine(gdc, *data.GetAtMarkLine(i));
}

void GMarkBaseTool::DrawRubberLine(GDC* gdc, const GCoordinate& frame, const GPoint& p0, const GPoint& p1,
                                   bool shift) {
  GPoint snapped = p1;
  // Snapping works on a copy, so it shapes just the guide; the solid line below still runs to the
  // pointer at p1. A result of 256 means no guide.
  if (shift && GMath::GetRelativePositon(&snapped.x, &snapped.y, p0.x, p0.y, p1.x, p1.y) != 256) {
    double ex, ey;
    GMath::GetExtendPoint(ex, ey, p0.x, p0.y, snapped.x, snapped.y, snapped.x, snapped.y, kGuideLength);
    // Lives until the closing brace, so the solid line is drawn in the caller's pen again.
    GFeedbackScope dotted(gdc, frame, 0x000000, PS_DOT);
    gdc->DrawLine(p0.x, p0.y, ex, ey, 0, 0);
  }
  gdc->DrawLine(p0.x, p0.y, p1.x, p1.y, 0, 0);
}

void GMarkBaseTool::DrawDeleteLines(GDC* gdc, const GMarkData& data,
                                    const CTypedPtrArray<CPtrArray, MarkLineSut*>& lines) {
  for (int i = 0; i < lines.GetSize(); ++i) {
    const MarkLineSut* line = lines.GetAt(i);
    // Has to come before the line is read: the selection holds bare pointers, and a rule deleted
    // meanwhile must not be touched.
    if (data.IndexOfLine(line) < 0) continue;
    const GPoint p1 = line->GetPoint1(), p2 = line->GetPoint2();
    GLine(p1.x, p1.y, p2.x, p2.y).DrawDelete(gdc);
  }
}

MarkLineSut* GMarkBaseTool::AddLine(GMarkData& data, const GPoint& start, const GPoint& end, UINT flags) {
  MarkLineSut fresh;
  fresh.SetPoint1(start);
  GPoint second = end;
  if (flags & MK_SHIFT) GMath::GetRelativePositon(&second.x, &second.y, start.x, start.y, end.x, end.y);
  fresh.SetPoint2(second);
  data.AddMarkLine(fresh);
  // The new rule was appended, so it is the last one. Callers need this stored record, not the
  // local `fresh`, which ends with the call.
  return data.GetAtMarkLine(data.GetMarkLineCount() - 1);
}

void GMarkBaseTool::DeleteLines(GMarkData& data, CTypedPtrArray<CPtrArray, MarkLineSut*>& lines) {
  for (int i = 0; i < lines.GetSize(); ++i) data.DeleteMarkLine(lines.GetAt(i));
  // The pointers refer to deleted rules by now and must not outlive this call.
  lines.RemoveAll();
}

// The line is stored before its increments are asked because the editor works on the stored rule's
// own values. Cancelling takes it out again and leaves no undo step.
bool GMarkBaseTool::MakeLine(GPattern* piece, const GPoint& start, const GPoint& end, UINT flags) {
  GMarkData* data = piece->GetMakData();
  MarkLineSut* line = AddLine(*data, start, end, flags);
  if (!EditMarkData(line->GetData1(), line->GetData2(), 1)) {
    data->DeleteMarkLine(line);
    return false;
  }
  CreateMark(piece);
  return true;
}

bool GMarkBaseTool::NoteShiftKey(UINT key, bool down) {
  // A held key repeats its key-down message; the comparison lets the first one through and spares
  // a repaint for each repeat.
  if (key != VK_SHIFT || m_shiftHeld == down) return false;
  m_shiftHeld = down;
  return true;
}

MarkLineSut* GMarkBaseTool::FindLine(GPattern* piece, const GPoint& gpt) const {
  GMarkData* data = piece->GetMakData();
  return data->GetAtMarkLine(data->FindMarkLine(ViewGDC(), piece, gpt.x, gpt.y));
}

void GMarkBaseTool::TrackPointsAndRecords(GPattern* piece, const GPoint& gpt, bool overRecord, UINT recordCursor) {
  if (overRecord) {
    SetIconCursor(recordCursor);
  } else {
    SetIconCursor(ViewGDC(), piece, gpt, GKind::Point);
  }
  // Picks are kept in the piece's frame, hence the conversion from the global point.
  if (!m_picks.IsEmpty()) MoveCursorTo(ToPieceLocal(gpt));
}

GPattern* GMarkBaseTool::BeginGradingClick(const GPoint& gpt, bool canSelect) {
  // Selecting another piece uses up the click. The current piece is fetched after this test, since
  // the selection may change it.
  if (!IsUsable() || SelectOtherPattern(canSelect, gpt)) return nullptr;
  GPattern* piece = CurrPattern();
  return piece && piece->GetPatternSew() && piece->GetPatternMark() ? piece : nullptr;
}
