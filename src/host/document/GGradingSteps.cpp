/*
 * Sums grading increments between two size indices, walking upward and setting the sign at the
 * end.
 */
#include "host/document/GGradingSteps.h"

#include <algorithm>

#include "host/objects/GData.h"

void SumGradingSteps(const GData& first, const GData& second, int size, int base, double& a, double& b) {
  a = 0.0;
  b = 0.0;
  const GData2Array* table = first.GetRelData();
  // Size 1 with base 3 adds steps 1 and 2, then negates.
  for (int k = std::min(size, base); k < std::max(size, base); ++k) {
    if (table && k < table->GetSize()) {
      a += table->GetAt(k).GetValue(0);
      b += table->GetAt(k).GetValue(1);
    } else {
      a += first.GetValue();
      b += second.GetValue();
    }
  }
  if (size < base) {
    a = -a;
    b = -b;
  }
}
