/*
 * Finds formula annotations, draws them and edits their values. A formula belongs to a point when
 * it shows one of the data objects in the point's record, so the shared object is the link between
 * them. Callers build a list with Of or Visible and hand it to Draw or EditValueUnder; the lists
 * hold plain pointers to the layer's objects and own nothing. An edit changes the value in place
 * and is taken back if the rebuild leaves an error on it.
 */
#include "tools/annotate/GFormulaAnnotations.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/objects/GDC.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GSource.h"
#include "host/toolbase/GBaseTool.h"

std::vector<GFormula*> GFormulaAnnotations::Of(const GLayer& layer, const GObject* point) {
  std::vector<GFormula*> formulas;
  // A null point and a point without a record both give an empty list.
  const GSource* record = point ? point->GetSource() : nullptr;
  if (!record) return formulas;
  for (int i = 0; i < record->GetDataCount(); ++i) {
    const GData* value = record->GetAtData(i);
    if (!value) continue;
    for (GObject* object : layer.GetObjects()) {
      if (!object->Is<GFormula>()) continue;
      auto* formula = static_cast<GFormula*>(object);
      // Compares addresses, not contents: two separate values with equal formulas do not match.
      if (formula->GetFormulaData() == value) formulas.push_back(formula);
    }
  }
  return formulas;
}

std::vector<GFormula*> GFormulaAnnotations::Visible(const GLayer& layer) {
  std::vector<GFormula*> visible;
  for (GObject* object : layer.GetObjects()) {
    if (object->Is<GFormula>() && object->GetVisible()) visible.push_back(static_cast<GFormula*>(object));
  }
  return visible;
}

void GFormulaAnnotations::Draw(GDC* gdc, const GLayer& layer, const std::vector<GFormula*>& formulas) {
  CPen pen(PS_SOLID, 1, kColor);
  CPen* old = gdc->SelectObject(&pen);
  gdc->SaveCoord();
  gdc->Attach(layer.GetCoordinate());
  for (GFormula* formula : formulas) formula->Draw(gdc);
  gdc->RestoreCoord();
  // The old pen must be back in the context before the local pen is destroyed on return.
  gdc->SelectObject(old);
}

bool GFormulaAnnotations::EditValueUnder(GBaseTool& tool, const std::vector<GFormula*>& formulas,
                                         const GPoint& local) {
  GDC* gdc = tool.GetView()->GetGDC(nullptr);
  // The value's names resolve on the work layer: the piece's values, then the document's.
  GLayer* layer = tool.WorkLayer();
  for (GFormula* formula : formulas) {
    GData* value = formula->GetFormulaData();
    if (!value || !formula->PtIsInText(*gdc, local.x, local.y)) continue;
    // Copied before the dialog opens, because the dialog is given the value itself to edit.
    const GData before(*value);
    if (GetDialogService().Formular(layer, value) != IDOK) continue;
    tool.AutoCreateAll();
    if (value->HasError()) {
      // A formula that reads itself through other values evaluates only with the whole
      // document: the old formula comes back and the user is told why.
      const CString reason = value->GetError();
      *value = before;
      // The first rebuild used the failing formula, so the document is rebuilt from the restored
      // value before the message appears. This path sets no modified flag and saves no undo step.
      tool.AutoCreateAll();
      tool.GetView()->MessageBox(value->GetName() + CString(": ") + reason, "公式", MB_OK);
      return false;
    }
    tool.GetDocument()->SetModifiedFlag(1);
    tool.AutoUndoSave();
    tool.Refresh(1);
    GLayer::MsgObjectChanged();
    return true;
  }
  return false;
}
