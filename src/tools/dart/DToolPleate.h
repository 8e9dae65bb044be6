// Dart correction on demand: a double click on a dart or ply of the current piece trues the
// outline there after a question; or the clicks M (the outline point or curve beyond the first
// leg end), D, the apex E, F and L (beyond F) build the dart cap of the legs D-E and F-E and,
// in the piece view and after "是否修正纸样?", splice it into the outline. The preview shows
// the angle at E while F is picked.
#pragma once
#include "tools/dart/DDartCorrectionTool.h"

class DToolPleate : public DDartCorrectionTool {
 public:
  DToolPleate(GDocument* pDoc, GDesignView* pView) : DDartCorrectionTool(pDoc, pView) {}

  // M, D, E, F and the cursor point: the next click picks L.
  static constexpr int kPointsPicked = 5;

 protected:
  int PointsPicked() const override { return kPointsPicked; }
  Legs ReadLegs() const override;
  // Outside the piece view the cap alone is built: recorded as one undo step when it was.
  int FinishOutsidePieceView(bool built) override;
  // The angle at E from D to F (or to the pointer while F is picked).
  void DrawPickAnnotation(GDC* gdc) override;
};
