#include "tools/grading/GMarkBaseTool.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GLayerMessages.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/document/MarkPointSut.h"
#include "host/objects/GClipBoard.h"
#include "host/objects/GDC.h"
#include "host/objects/GPoint.h"

GMarkBaseTool::~GMarkBaseTool() = default;

void GMarkBaseTool::CreateMark(GPattern* piece) {
  if (!piece) return;
  piece->CreateMark();
  // The grading data is the document's: its change is undoable like any command's.
  if (m_pDoc) FinishCommand(GCommandPolicy::RecordedEdit());
}

void GMarkBaseTool::RebuildGrading(GPattern* piece) {
  const bool builds = !piece->GetPatternSew() || !piece->GetPatternMark();
  if (!piece->GetPatternSew()) piece->CreateSewStruct();
  if (!piece->GetPatternMark()) piece->CreatePatternMark();
  if (builds) {
    CreateMark(piece);
  } else {
    piece->CreateMark();  // the same data regenerated: nothing for undo to take back
  }
  GLayer::MsgPatternChanged();
}

void GMarkBaseTool::DrawNest(GDC* gdc, GPattern* piece) {
  piece->DrawMarkOutline(gdc);
  const GMarkGroup* group = piece->GetPatternMark();
  if (const GPoint* base = group ? group->GetBasePoint() : nullptr) gdc->DrawIcon(base->x, base->y, kIconMarkedPoint);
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

void GMarkBaseTool::DrawAxes(GDC* gdc, const MarkPointSut& rule, double angle) {
  const GPoint* p = rule.GetPoint();
  if (!p) return;
  double xx, xy, yx, yy;
  rule.GetAxisHandlesAt(angle, xx, xy, yx, yy);
  gdc->DrawLine(p->x, p->y, xx, xy, 0, 2);
  gdc->DrawLine(p->x, p->y, yx, yy, 0, 2);
}
