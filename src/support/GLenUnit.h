// A length unit; m_fFactor is centimetres in one unit.
#pragma once
#include "support/GUnit.h"

class GLenUnit : public GUnit {
 public:
  using GUnit::GUnit;

  // The name of the application's current length unit, as the tools label lengths.
  static CString GetLengthUnitName();
};
