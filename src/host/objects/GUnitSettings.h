// The application's current display unit of lengths, as values typed by the user read it.
// The application's length-unit table (support/GLenUnitTable) keeps it in step with its current unit.
#pragma once
#include "platform/CString.h"

class GUnitSettings {
 public:
  // Centimetres in one unit of the current length unit.
  static double CurrentLengthFactor();
  static const CString& CurrentLengthName();
  // A length (centimetres) as the user reads it: the number in the current unit, two decimals.
  static CString FormatLength(double centimetres);
  static void SetCurrentLength(const CString& name, double factor);
  static void Reset();
};
