/*
 * Carries the steps that the grading tools share, working on the document and the clipboard.
 * EditMarkData re-evaluates the document after a confirmed edit but does not itself call
 * CreateMark; a caller follows it with CreateMark, which regenerates the piece's outlines and
 * records the undo step.
 */
#include "tools/grading/GMarkBaseTool.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GClipBoard.h"

GMarkBaseTool::~GMarkBaseTool() = default;

void GMarkBaseTool::CreateMark(GPattern* piece) {
  if (!piece) return;
  piece->CreateMark();
  // The grading data is the document's: its change is undoable like any command's.
  if (m_pDoc) FinishCommand(GCommandPolicy::RecordedEdit());
}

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
  highlighted.RemoveAll();
}

bool GMarkBaseTool::ClipBoardHoldsRules() {
  GClipBoard& clipboard = GetClipBoard();
  // An empty clipboard never counts, whatever format it still carries.
  return !clipboard.IsEmpty() && clipboard.GetFormat() == kClipFormat;
}
