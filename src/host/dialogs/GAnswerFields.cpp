/*
 * Breaks typed answer text into trimmed pieces and converts pieces to numbers. Split builds on
 * SplitAt, and Number on IsNumberText. Number and Whole write their value only on success and
 * their reason only on failure, so callers can pass in a default.
 */
#include "host/dialogs/GAnswerFields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "host/objects/GData.h"

namespace {
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}
}  // namespace

bool GAnswerFields::Split(const std::string& answer, std::vector<Field>& fields) {
  fields.clear();
  // An empty part in the middle has no '=' and refuses the answer, but a final ';' adds no part:
  // "a=1;" gives one field. Only the first '=' divides, so "a=b=c" has the value "b=c".
  for (const std::string& field : SplitAt(answer, ';')) {
    const size_t equals = field.find('=');
    if (equals == std::string::npos) return false;
    Field f{Trimmed(field.substr(0, equals)), Trimmed(field.substr(equals + 1))};
    if (f.first.empty()) return false;
    fields.push_back(std::move(f));
  }
  return !fields.empty();
}

std::vector<std::string> GAnswerFields::SplitAt(const std::string& answer, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(answer);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(Trimmed(part));
  return parts;
}

std::vector<std::string> GAnswerFields::Values(const std::string& answer) {
  if (answer.find(';') != std::string::npos) return SplitAt(answer, ';');
  std::vector<std::string> values;
  std::stringstream in(answer);
  for (std::string value; in >> value;) values.push_back(value);
  return values;
}

bool GAnswerFields::IsNumberText(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "2.5x" ends at 'x'. Empty text would end
  // at the terminator too, hence the separate test.
  return !text.empty() && *end == '\0';
}

bool GAnswerFields::Number(const std::string& text, double& value, std::string& reason) {
  if (!IsNumberText(text)) {
    reason = "not a number";
    return false;
  }
  const double number = std::strtod(text.c_str(), nullptr);
  // This must precede the magnitude test, because a NaN compares false there and would pass.
  if (!std::isfinite(number)) {
    reason = "not a finite number";
    return false;
  }
  if (std::abs(number) > GData::kMaxMagnitude) {
    char bound[48];
    std::snprintf(bound, sizeof bound, "beyond \u00b1%g", GData::kMaxMagnitude);
    reason = bound;
    return false;
  }
  value = number;
  return true;
}

bool GAnswerFields::Whole(const std::string& text, unsigned long& value, std::string& reason) {
  char* end = nullptr;
  // strtoul sets errno on overflow but does not clear it on success.
  errno = 0;
  const unsigned long number = std::strtoul(text.c_str(), &end, 0);
  // strtoul accepts a minus sign and wraps, turning "-1" into the largest value, so the sign is
  // refused here.
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0) {
    reason = "not a whole number";
    return false;
  }
  value = number;
  return true;
}
