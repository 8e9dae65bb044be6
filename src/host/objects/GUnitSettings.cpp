/*
 * Holds one unit shared by the whole process, as a name and its size in centimetres.
 */
#include "host/objects/GUnitSettings.h"

#include <cstdio>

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
  // Zero, negative and NaN factors become 1.0, which keeps FormatLength's divisor positive.
  Current().factor = factor > 0 ? factor : 1.0;
}
CString GUnitSettings::FormatLength(double centimetres) {
  char number[64];
  // With a factor of 2.54, 5.08 centimetres reads "2.00".
  std::snprintf(number, sizeof number, "%.2f", centimetres / Current().factor);
  return CString(number);
}

void GUnitSettings::Reset() { Current() = LengthUnit(); }
