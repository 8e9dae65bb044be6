/*
 * Reads an answer text into a name and a grain angle, then writes them to the piece. Values gather
 * in locals that start from the piece's own, and the setters run after the whole list has passed,
 * so a bad last field cannot leave a half-applied answer.
 */
#include "host/dialogs/GPatternInfoAnswer.h"

#include <vector>

#include "host/dialogs/GAnswerFields.h"
#include "host/document/GPattern.h"

bool GPatternInfoAnswer::Apply(const std::string& answer, GPattern& piece, std::string& reason) {
  std::vector<GAnswerFields::Field> fields;
  if (!GAnswerFields::Split(answer, fields)) {
    reason = "fields name=NAME;grain=DEGREES expected";
    return false;
  }
  CString name = piece.GetName();
  double grain = piece.GetSiLiu().GetAngle(piece);
  bool turnGrain = false;
  for (const auto& [key, value] : fields) {
    if (key == "name") {
      if (value.empty()) {
        reason = "an empty name";
        return false;
      }
      name = CString(value);
    } else if (key == "grain") {
      if (!GAnswerFields::Number(value, grain, reason)) {
        reason = "grain: " + reason;
        return false;
      }
      // Without the flag, a name-only answer would write the unchanged angle back through
      // SetAngle.
      turnGrain = true;
    } else {
      reason = "unknown field \"" + key + "\"";
      return false;
    }
  }
  piece.SetName(name);
  if (turnGrain) piece.GetSiLiu().SetAngle(piece, grain);
  return true;
}
