#include "tools/annotate/GToolMeasureSew.h"

#include "host/dialogs/CMeasureTablePatDlg.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"

GToolMeasureSew::~GToolMeasureSew() = default;

void GToolMeasureSew::OnLButtonDown(UINT, CPoint, GPoint gpt) { BeginClick(gpt); }

void GToolMeasureSew::OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) {
  GPattern* piece = UsablePattern();
  const GPoint local = piece ? ToPieceLocal(gpt) : gpt;
  if (!piece || !piece->PtIsIn(local.x, local.y)) {
    GPickTool::OnLButtonDblClk(nFlags, point, gpt);
    return;
  }
  CMeasureTablePatDlg table;
  table.Attach(m_pDoc->GetTopLayer(), static_cast<int>(GPattern::GetMarkMode()));
  GetDialogService().MeasureTable(table);
}

void GToolMeasureSew::OnMouseMove(UINT, CPoint, GPoint) { SetIconCursor(kCursorArrow); }
