#include "host/objects/GFormulaEvaluator.h"

#include <muParser.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>

namespace {
// Storage for the variables muparser creates while parsing; names are resolved afterwards.
struct VariableStore {
  std::deque<double> slots;
  std::map<std::string, double*> byName;
};

double* CreateVariable(const char* name, void* userData) {
  auto* store = static_cast<VariableStore*>(userData);
  store->slots.push_back(0.0);
  double* slot = &store->slots.back();
  store->byName[name] = slot;
  return slot;
}

std::string NameChars() {
  std::string chars = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // UTF-8 bytes, so that value names such as "长度" can be used in formulas.
  for (int c = 0x80; c <= 0xFF; ++c) chars.push_back(static_cast<char>(c));
  return chars;
}
}  // namespace

GFormulaResult GFormulaEvaluator::Evaluate(const CString& formula, const GDataResolver* resolver) {
  GFormulaResult result;
  if (formula.IsEmpty()) {
    result.error = "empty formula";
    return result;
  }
  VariableStore store;
  try {
    mu::Parser parser;
    parser.DefineNameChars(NameChars().c_str());
    parser.SetVarFactory(CreateVariable, &store);
    parser.SetExpr(formula.str());
    parser.Eval();  // parses, creating a variable slot for every name used
    for (auto& [name, slot] : store.byName) {
      double value = 0.0;
      if (!resolver || !resolver->FindValue(CString(name), value)) {
        result.error = CString("unknown name \"" + name + "\"");
        return result;
      }
      *slot = value;
    }
    const double value = parser.Eval();
    if (!std::isfinite(value)) {
      result.error = "the formula has no finite value (division by zero?)";
      return result;
    }
    result.ok = true;
    result.value = value;
  } catch (const mu::Parser::exception_type& e) {
    result.error = CString(e.GetMsg());
  }
  return result;
}
