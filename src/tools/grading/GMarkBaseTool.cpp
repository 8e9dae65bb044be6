#include "tools/grading/GMarkBaseTool.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GClipBoard.h"

GMarkBaseTool::~GMarkBaseTool() = default;

void GMarkBaseTool::CreateMark(GPattern* piece) {
  if (!piece) return;
  piece->CreateMark();
  if (m_pDoc) FinishCommand(GCommandPolicy::UnrecordedEdit());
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
  return !clipboard.IsEmpty() && clipboard.GetFormat() == kClipFormat;
}
