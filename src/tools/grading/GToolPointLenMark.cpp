#include "tools/grading/GToolPointLenMark.h"

#include <utility>
#include <vector>

#include "host/dialogs/GDialogService.h"
#include "host/document/MarkPointSut.h"

namespace {
// A length typed in the user's unit, in centimetres; one beyond what a value holds is taken
// as the largest length of its sign.
double InternalLength(double typed) {
  GData length(CString(), DATA_LENGTH);
  length.SetUserValue(typed);
  if (length.HasError()) return typed < 0 ? -GData::kMaxMagnitude : GData::kMaxMagnitude;
  return length.GetValue();
}
}  // namespace

GToolPointLenMark::GToolPointLenMark(GDocument* pDoc, GDesignView* pView) : GMarkChainTool(pDoc, pView) {}

GToolPointLenMark::~GToolPointLenMark() = default;

bool GToolPointLenMark::WriteChain() {
  const int n = GetChainLength();
  if (n < 2) return false;
  const MarkPointSut* first = ChainRule(0);
  if (!first) return false;
  std::vector<std::pair<double, double>> steps(static_cast<size_t>(n - 1), {0.0, 0.0});
  if (GetDialogService().XYDataInput(steps) != IDOK) return false;
  // A copy: the chain may come back to its first point, whose rule is then rewritten.
  const MarkPointSut source = *first;
  double sumX = 0.0, sumY = 0.0;
  for (int i = 1; i < n; ++i) {
    sumX += InternalLength(steps[static_cast<size_t>(i - 1)].first);
    sumY += InternalLength(steps[static_cast<size_t>(i - 1)].second);
    MarkPointSut* target = ChainTarget(i);
    target->Paste(&source, MarkPointSut::kPasteBoth, 0.0);
    target->SetAngle(source.GetAngle());
    if (target->GetDataX()->GetRelData()) {
      SetTableEntries(*target, [&](int k, double& x, double& y) {
        source.GetStep(k, x, y);
        x += sumX;
        y += sumY;
      });
    } else {
      SetIncrements(*target, sumX + source.GetDataX()->GetValue(), sumY + source.GetDataY()->GetValue());
    }
  }
  return true;
}
