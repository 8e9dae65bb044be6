/*
 * Applies named seam fields to a SewInfoSut, all or none. Apply splits the text and passes each
 * field to ApplyField, which checks it and writes it into a working copy. The copy replaces the
 * caller's object once the last field is accepted.
 */
#include "host/dialogs/GSewAnswer.h"

#include <vector>

#include "host/dialogs/GAnswerFields.h"
#include "host/document/SewInfoSut.h"

namespace {
// The computed number is dropped: the seam stores the text itself, so a formula stays a formula.
bool IsLength(const std::string& text, const GDataResolver* resolver) {
  double value = 0.0;
  return SewInfoSut::EvaluateLength(CString(text), resolver, value);
}

void SetWidth(SewInfoSut& info, bool end, const std::string& width) {
  info.SetEnd(end, info.GetType(end), CString(width), info.GetExtra(end));
}

void SetExtra(SewInfoSut& info, bool end, const std::string& extra) {
  info.SetEnd(end, info.GetType(end), info.GetWidth(end), CString(extra));
}
}  // namespace

bool GSewAnswer::Apply(const std::string& answer, const GDataResolver* resolver, SewInfoSut& info,
                       std::string& reason) {
  std::vector<GAnswerFields::Field> fields;
  if (!GAnswerFields::Split(answer, fields)) {
    reason = "fields key=value expected";
    return false;
  }
  SewInfoSut answered = info;
  for (const auto& [key, value] : fields) {
    // Fields act in list order, so width=4 followed by endWidth=6 leaves 4 at the start and 6 at
    // the end.
    if (!ApplyField(key, value, resolver, answered, reason)) return false;
  }
  info = answered;
  return true;
}

bool GSewAnswer::ApplyField(const std::string& key, const std::string& value, const GDataResolver* resolver,
                            SewInfoSut& info, std::string& reason) {
  const bool both = key == "width" || key == "extra";
  const bool atStart = both || key == "start" || key == "startWidth" || key == "startExtra";
  const bool atEnd = both || key == "end" || key == "endWidth" || key == "endExtra";
  if (key == "straight") {
    if (value != "0" && value != "1") {
      reason = "straight takes 0 or 1";
      return false;
    }
    info.SetOption(value == "1" ? 1 : 0);
    return true;
  }
  if (key == "start" || key == "end") {
    const int type = SewInfoSut::TypeFromName(value.c_str());
    if (type < 0) {
      reason = key + " takes plain, square, fold or cut";
      return false;
    }
    // SetEnd takes type, width and extra together, so the two that stay are read back first. Here
    // atEnd also names the end: false for "start", true for "end".
    info.SetEnd(atEnd, type, info.GetWidth(atEnd), info.GetExtra(atEnd));
    return true;
  }
  if (!atStart && !atEnd) {
    reason = "unknown field \"" + key + "\"";
    return false;
  }
  if (!IsLength(value, resolver)) {
    reason = key + ": not a length from 0 to " + std::to_string(static_cast<int>(SewInfoSut::kMaxLength));
    return false;
  }
  const bool width = key == "width" || key == "startWidth" || key == "endWidth";
  for (bool end : {false, true}) {
    // For "startExtra" atStart is true and atEnd false, so the pass with end == true is skipped;
    // "extra" runs both.
    if (end ? !atEnd : !atStart) continue;
    if (width) {
      SetWidth(info, end, value);
    } else {
      SetExtra(info, end, value);
    }
  }
  return true;
}
