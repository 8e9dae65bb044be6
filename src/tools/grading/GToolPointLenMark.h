// Point-length grading: a chain from a graded point over further points of any pieces; the
// increments table asks, for each step of the chain, how much more X and Y the next point
// grows than the one before (in the user's length unit). Each further point receives the first
// point's rule plus the sum of the steps up to it.
#pragma once
#include "tools/grading/GMarkChainTool.h"

class GToolPointLenMark : public GMarkChainTool {
 public:
  GToolPointLenMark(GDocument* pDoc, GDesignView* pView);
  ~GToolPointLenMark() override;

 protected:
  bool CanEndChain() const override { return GetChainLength() >= 2; }
  bool WriteChain() override;
};
