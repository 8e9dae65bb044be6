// The parsers of typed answers to the dialogs that take values: the value editor, the grading
// increments editor, the grading copy dialog, the increments table and message-box questions.
// Each checks the whole answer before it changes anything, and gives the reason of a refusal.
#pragma once
#include <string>
#include <utility>
#include <vector>

class GData;
class GDataResolver;

class GDialogAnswers {
 public:
  // Without `second`, the whole answer is the one value. With it, one value or two ("X;Y" or
  // "X Y"; exactly two when `requireBoth`). Each a number or a formula over the resolver's
  // values, within what a value holds (GData::kMaxMagnitude).
  static bool Values(const std::string& answer, const GDataResolver* resolver, GData& first, GData* second,
                     bool requireBoth, std::string& reason);
  // One value, as Values, that is a share of a dart: greater than 0 (an empty dart) and at
  // most 1 (the whole dart; more would turn the stretch past the other leg).
  static bool DartShare(const std::string& answer, const GDataResolver* resolver, GData& value, std::string& reason);
  static bool IsDartShare(double share) { return share > 0.0 && share <= 1.0; }
  static constexpr const char* kDartShareExpected = "a ratio greater than 0 and at most 1 expected";
  // One value, as Values, that `accepts` takes; refused otherwise, with `expected` as the reason.
  static bool CheckedValue(const std::string& answer, const GDataResolver* resolver, GData& value,
                           bool (*accepts)(double), const char* expected, std::string& reason);
  // "OPTIONS" or "OPTIONS FACTOR": the option word, and the factor (0 when left out).
  // The shunt dialog: "ALONG [ACROSS [HALF]]", the shift along and across the cut (across 0
  // when left out) and the half that moves, 1 or 2 (kept when left out).
  static bool Shunt(const std::string& answer, int& half, double& along, double& across, std::string& reason);
  static bool CopyOptions(const std::string& answer, unsigned long& options, double& factor, std::string& reason);
  // "DX DY; DX DY; ...": one pair per row, as many as there are rows.
  static bool IncrementRows(const std::string& answer, std::vector<std::pair<double, double>>& rows,
                            std::string& reason);
  // "yes" or "no" to a yes/no question: IDYES or IDNO in `result`.
  static bool Question(const std::string& answer, bool yesNo, int& result, std::string& reason);

 private:
  static bool Value(const std::string& text, const GDataResolver* resolver, GData& value, std::string& reason);
};
