// What the picker and the formula editor share about formula annotations: which formulas
// belong to a point, and the formula dialog opened on the value of a formula under the mouse.
#pragma once
#include <vector>

#include "platform/Types.h"

class GBaseTool;
class GDC;
class GFormula;
class GLayer;
class GObject;
class GPoint;

class GFormulaAnnotations {
 public:
  static constexpr COLORREF kColor = 7900280;  // RGB(120, 140, 120)

  // The formula annotations of a point: for each value of its record, in order, every formula
  // of the layer (in the layer's order) that shows that value; a formula can occur twice.
  static std::vector<GFormula*> Of(const GLayer& layer, const GObject* point);
  // The layer's formula annotations that are shown, in the layer's order.
  static std::vector<GFormula*> Visible(const GLayer& layer);
  // Draws the formulas in the layer's frame with the annotations' pen.
  static void Draw(GDC* gdc, const GLayer& layer, const std::vector<GFormula*>& formulas);
  // Opens the formula dialog on the value of the first of `formulas` whose text lies under the
  // local point of `tool`'s work layer and which shows a value, then on the next such one while
  // the dialog is refused. A changed value re-evaluates the document as one undo step; true then.
  static bool EditValueUnder(GBaseTool& tool, const std::vector<GFormula*>& formulas, const GPoint& local);
};
