#include "host/dialogs/GAnswerFields.h"

#include <sstream>

namespace {
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}
}  // namespace

bool GAnswerFields::Split(const std::string& answer, std::vector<Field>& fields) {
  fields.clear();
  std::stringstream in(answer);
  for (std::string field; std::getline(in, field, ';');) {
    const size_t equals = field.find('=');
    if (equals == std::string::npos) return false;
    Field f{Trimmed(field.substr(0, equals)), Trimmed(field.substr(equals + 1))};
    if (f.first.empty()) return false;
    fields.push_back(std::move(f));
  }
  return !fields.empty();
}
