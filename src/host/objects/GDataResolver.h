// Looks up the value of a named value for formula evaluation (a layer's values).
#pragma once
#include "platform/CString.h"

class GDataResolver {
 public:
  virtual ~GDataResolver() = default;
  // True and the value when a value of that name exists and has no error.
  virtual bool FindValue(const CString& name, double& value) const = 0;
};
