// An angle unit; m_fFactor is degrees in one unit.
#pragma once
#include "support/GUnit.h"

class GAngleUnit : public GUnit {
 public:
  using GUnit::GUnit;
};
