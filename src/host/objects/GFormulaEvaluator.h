// Evaluates formula text with muparser, binding every name it uses through a resolver.
#pragma once
#include "host/objects/GDataResolver.h"
#include "platform/CString.h"

struct GFormulaResult {
  bool ok = false;
  double value = 0.0;
  CString error;  // why evaluation failed, when !ok
};

class GFormulaEvaluator {
 public:
  // Unknown names, syntax errors and non-finite results (a division by zero) are errors.
  static GFormulaResult Evaluate(const CString& formula, const GDataResolver* resolver);
};
