// The pieces of a scripted dialog answer: named fields "key=value;key=value", the values of
// a multi-value answer ("X;Y" or "X Y"), and a number the geometry can hold.
#pragma once
#include <string>
#include <utility>
#include <vector>

class GAnswerFields {
 public:
  using Field = std::pair<std::string, std::string>;

  // The fields in order, spaces around keys and values dropped; false when a field has no
  // '=' or no key.
  static bool Split(const std::string& answer, std::vector<Field>& fields);
  // The parts between the separators, spaces around each dropped.
  static std::vector<std::string> SplitAt(const std::string& answer, char separator);
  // The values of a multi-value answer: split at ';' when there is one (empty values kept),
  // else at white space.
  static std::vector<std::string> Values(const std::string& answer);
  // The whole text reads as a number, finite or not ("2.5", "1e400", "inf").
  static bool IsNumberText(const std::string& text);
  // The whole text as a finite number within ±GData::kMaxMagnitude; false with the reason.
  static bool Number(const std::string& text, double& value, std::string& reason);
  // The whole text as a non-negative whole number (decimal, 0x hexadecimal or 0 octal).
  static bool Whole(const std::string& text, unsigned long& value, std::string& reason);
};
