// Ply correction on demand: a double click on a dart or ply of the current piece trues the
// outline there after a question (a ply opening by opening); or the clicks M (the outline point
// or curve beyond the first leg end), D, its leg's inner end E, the other leg's inner end G, F
// and L (beyond F) build the cap of the opening with legs D-E and F-G and, in the piece view
// and after "是否修正纸样?", splice it into the outline.
#pragma once
#include "tools/dart/DDartCorrectionTool.h"

class DToolPlyPleate : public DDartCorrectionTool {
 public:
  DToolPlyPleate(GDocument* pDoc, GDesignView* pView) : DDartCorrectionTool(pDoc, pView) {}

  // M, D, E, G, F and the cursor point: the next click picks L.
  static constexpr int kPointsPicked = 6;

 protected:
  int PointsPicked() const override { return kPointsPicked; }
  Legs ReadLegs() const override;
  // Outside the piece view the cap is built, the document re-evaluated and one undo step
  // recorded.
  int FinishOutsidePieceView(bool built) override;
};
