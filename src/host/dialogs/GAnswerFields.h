// Splits a scripted dialog answer of named fields, "key=value;key=value", into its fields.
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
};
