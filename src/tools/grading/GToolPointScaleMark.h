// Point-scale grading: a chain from a graded point over further points of any pieces to
// another graded point; after a confirmation every point between the two ends receives the
// rule interpolated between the ends' rules by its place in the chain (the k-th of n - 1
// steps at k / (n - 1)): increments, per-size tables and axis angle alike.
#pragma once
#include "tools/grading/GMarkChainTool.h"

class GToolPointScaleMark : public GMarkChainTool {
 public:
  GToolPointScaleMark(GDocument* pDoc, GDesignView* pView);
  ~GToolPointScaleMark() override;

 protected:
  // At least three points, the last of them graded.
  bool CanEndChain() const override;
  bool WriteChain() override;
};
