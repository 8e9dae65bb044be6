#include "host/dialogs/GPatternInfoAnswer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "host/dialogs/GAnswerFields.h"
#include "host/document/GPattern.h"

namespace {
bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && std::isfinite(value);
}
}  // namespace

bool GPatternInfoAnswer::Apply(const std::string& answer, GPattern& piece) {
  std::vector<GAnswerFields::Field> fields;
  if (!GAnswerFields::Split(answer, fields)) return false;
  CString name = piece.GetName();
  double grain = piece.GetSiLiu().GetAngle(piece);
  bool turnGrain = false;
  for (const auto& [key, value] : fields) {
    if (key == "name" && !value.empty()) {
      name = CString(value);
    } else if (key == "grain" && ParseNumber(value, grain)) {
      turnGrain = true;
    } else {
      return false;
    }
  }
  piece.SetName(name);
  if (turnGrain) piece.GetSiLiu().SetAngle(piece, grain);
  return true;
}
