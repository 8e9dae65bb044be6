/*
 * Keeps the current length unit, a name with its factor, in one static that is built on first use
 * and starts with a factor of 1.
 */
#include "host/objects/GUnitSettings.h"

namespace {
struct LengthUnit {
  CString name = "厘米";
  double factor = 1.0;
};
LengthUnit& Current() {
  static LengthUnit unit;
  return unit;
}
}  // namespace

double GUnitSettings::CurrentLengthFactor() { return Current().factor; }
const CString& GUnitSettings::CurrentLengthName() { return Current().name; }
void GUnitSettings::SetCurrentLength(const CString& name, double factor) {
  Current().name = name;
  // A zero, negative or NaN factor becomes 1.0, so readers can divide by it; the new name is kept
  // even then.
  Current().factor = factor > 0 ? factor : 1.0;
}
void GUnitSettings::Reset() { Current() = LengthUnit(); }
