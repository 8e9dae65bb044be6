/*
 * Turns the text typed into a dialog into values, or refuses it with a reason. Answers that may be
 * formulas go through Value, while plain numbers are read by GAnswerFields directly. Results are
 * built in locals and handed over after the last check, so a refused answer leaves the caller's
 * values as they were, and a dialog can offer the same fields again.
 */
#include "host/dialogs/GDialogAnswers.h"

#include "host/dialogs/GAnswerFields.h"
#include "host/objects/GData.h"
#include "platform/Types.h"

bool GDialogAnswers::Value(const std::string& text, const GDataResolver* resolver, GData& value, std::string& reason) {
  // A number is checked against what a value holds before the value reads it.
  double number = 0.0;
  // Text that does not read as a number passes on to SetData as a possible formula. "1e400" does
  // read as one, but is not finite and is refused here.
  if (GAnswerFields::IsNumberText(text) && !GAnswerFields::Number(text, number, reason)) return false;
  GData typed(value);
  // Only a formula is evaluated; a plain number is complete once SetData has taken it.
  const bool set = typed.SetData(CString(text)) && (!typed.IsFormula() || typed.Evaluate(resolver));
  if (!set || typed.HasError()) {
    reason = typed.HasError() ? typed.GetError().str() : "not a value";
    return false;
  }
  value = typed;
  return true;
}

bool GDialogAnswers::Values(const std::string& answer, const GDataResolver* resolver, GData& first, GData* second,
                            bool requireBoth, std::string& reason) {
  // The answer is not split for a single value, so a formula may contain spaces. With two values,
  // "a + b" would split at the spaces into three parts and be refused, while "a + b;3" splits at
  // the semicolon into two.
  if (!second) return Value(answer, resolver, first, reason);
  const std::vector<std::string> values = GAnswerFields::Values(answer);
  const size_t least = requireBoth ? 2 : 1;
  if (values.size() < least || values.size() > 2) {
    reason = requireBoth ? "two values expected" : "one or two values expected";
    return false;
  }
  // y starts as a copy of the second value, so an answer with one value writes it back unchanged.
  GData x(first), y(*second);
  if (!Value(values[0], resolver, x, reason)) return false;
  if (values.size() == 2 && !Value(values[1], resolver, y, reason)) return false;
  first = x;
  *second = y;
  return true;
}

bool GDialogAnswers::DartShare(const std::string& answer, const GDataResolver* resolver, GData& value,
                               std::string& reason) {
  return CheckedValue(answer, resolver, value, IsDartShare, kDartShareExpected, reason);
}

// The condition is tested on the evaluated result, so a formula is judged by its value: for a dart
// share, one giving 0.5 passes and one giving 1.2 is refused. `accepts` is called without a null
// check.
bool GDialogAnswers::CheckedValue(const std::string& answer, const GDataResolver* resolver, GData& value,
                                  bool (*accepts)(double), const char* expected, std::string& reason) {
  GData typed(value);
  if (!Value(answer, resolver, typed, reason)) return false;
  if (!accepts(typed.GetValue())) {
    reason = expected;
    return false;
  }
  value = typed;
  return true;
}

bool GDialogAnswers::Shunt(const std::string& answer, int& half, double& along, double& across,
                           std::string& reason) {
  const std::vector<std::string> values = GAnswerFields::Values(answer);
  if (values.empty() || values.size() > 3) {
    reason = "the shift along the cut, optionally the shift across it and the half (1 or 2) expected";
    return false;
  }
  // Across starts at 0, not at the caller's value, whereas the half starts at the caller's: "2.5"
  // gives along 2.5, across 0 and the half as it was.
  double typedAlong = 0.0, typedAcross = 0.0;
  if (!GAnswerFields::Number(values[0], typedAlong, reason)) return false;
  if (values.size() >= 2 && !GAnswerFields::Number(values[1], typedAcross, reason)) return false;
  int typedHalf = half;
  if (values.size() == 3) {
    // Compared as text, so "1.0" is refused although it equals 1.
    if (values[2] != "1" && values[2] != "2") {
      reason = "the half is 1 or 2";
      return false;
    }
    typedHalf = values[2] == "1" ? 1 : 2;
  }
  half = typedHalf;
  along = typedAlong;
  across = typedAcross;
  return true;
}

bool GDialogAnswers::CopyOptions(const std::string& answer, unsigned long& options, double& factor,
                                 std::string& reason) {
  const std::vector<std::string> values = GAnswerFields::Values(answer);
  if (values.empty() || values.size() > 2) {
    reason = "an option word and an optional factor expected";
    return false;
  }
  unsigned long word = 0;
  // A factor left out becomes 0 and replaces the caller's: "0x10 1.5" gives word 16 and factor
  // 1.5, "3" gives word 3 and factor 0.
  double number = 0.0;
  if (!GAnswerFields::Whole(values[0], word, reason)) return false;
  if (values.size() == 2 && !GAnswerFields::Number(values[1], number, reason)) return false;
  options = word;
  factor = number;
  return true;
}

bool GDialogAnswers::IncrementRows(const std::string& answer, std::vector<std::pair<double, double>>& rows,
                                   std::string& reason) {
  std::vector<std::pair<double, double>> typed;
  // Semicolons part the rows first, then white space parts each pair: "1 2; 3 4" gives (1, 2) and
  // (3, 4).
  for (const std::string& row : GAnswerFields::SplitAt(answer, ';')) {
    const std::vector<std::string> pair = GAnswerFields::Values(row);
    double dx = 0, dy = 0;
    if (pair.size() != 2) {
      reason = "a row of two numbers expected, \"DX DY\"";
      return false;
    }
    if (!GAnswerFields::Number(pair[0], dx, reason) || !GAnswerFields::Number(pair[1], dy, reason)) return false;
    typed.emplace_back(dx, dy);
  }
  // The table has a fixed number of rows, set by what the caller passes in; an answer can neither
  // add nor drop one.
  if (typed.size() != rows.size()) {
    reason = std::to_string(rows.size()) + " rows expected, " + std::to_string(typed.size()) + " given";
    return false;
  }
  rows = std::move(typed);
  return true;
}

bool GDialogAnswers::Question(const std::string& answer, bool yesNo, int& result, std::string& reason) {
  // The match is exact, so "Yes" is refused. On refusal `result` keeps what the caller preset.
  if (yesNo && (answer == "yes" || answer == "no")) {
    result = answer == "yes" ? IDYES : IDNO;
    return true;
  }
  reason = yesNo ? "the question takes yes, no, ok or cancel" : "the message takes ok or cancel";
  return false;
}
