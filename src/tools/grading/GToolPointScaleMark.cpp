/*
 * Fills in the rules between the two graded ends of a chain. CanEndChain decides when the chain
 * may close, and WriteChain checks the ends again, asks, copies both end rules and only then
 * writes, so a false result means that no point was touched.
 */
#include "tools/grading/GToolPointScaleMark.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/MarkPointSut.h"

namespace {
double Between(double a, double b, double t) { return a + t * (b - a); }
}  // namespace

GToolPointScaleMark::GToolPointScaleMark(GDocument* pDoc, GDesignView* pView) : GMarkChainTool(pDoc, pView) {}

GToolPointScaleMark::~GToolPointScaleMark() = default;

bool GToolPointScaleMark::CanEndChain() const {
  return GetChainLength() >= 3 && ChainRule(GetChainLength() - 1) != nullptr;
}

bool GToolPointScaleMark::WriteChain() {
  const int n = GetChainLength();
  if (n < 3) return false;
  const MarkPointSut* firstRule = ChainRule(0);
  const MarkPointSut* lastRule = ChainRule(n - 1);
  if (!firstRule || !lastRule) return false;
  if (GetDialogService().MessageBox("是否点放码?", CString(), MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // Copies: the ends keep their rules even where the chain passes an end's point again.
  const MarkPointSut first = *firstRule;
  const MarkPointSut last = *lastRule;
  // The new rules take their table shape from the last rule when only it has a table.
  const MarkPointSut& shape = last.GetDataX()->GetRelData() && !first.GetDataX()->GetRelData() ? last : first;
  for (int i = 1; i < n - 1; ++i) {
    // A chain may cross an end's point again; writing there would replace the very rule being
    // interpolated from.
    if (GetChainPoint(i) == first.GetPoint() || GetChainPoint(i) == last.GetPoint()) continue;
    // With n = 5, point 1 gets t = 0.25, so increments of 2 and 6 at the ends give 3. As n is at
    // least 3, the divisor is never zero.
    const double t = static_cast<double>(i) / (n - 1);
    MarkPointSut* target = ChainTarget(i);
    target->Paste(&shape, MarkPointSut::kPasteBoth, 0.0);
    target->SetAngle(Between(first.GetAngle(), last.GetAngle(), t));
    if (target->GetDataX()->GetRelData()) {
      // Paste supplied the table's shape; its values are replaced here, entry by entry.
      SetTableEntries(*target, [&](int k, double& x, double& y) {
        double a0, a1, b0, b1;
        first.GetStep(k, a0, a1);
        last.GetStep(k, b0, b1);
        x = Between(a0, b0, t);
        y = Between(a1, b1, t);
      });
    } else {
      SetIncrements(*target, Between(first.GetDataX()->GetValue(), last.GetDataX()->GetValue(), t),
                    Between(first.GetDataY()->GetValue(), last.GetDataY()->GetValue(), t));
    }
  }
  return true;
}
