#include "io/GJsonPrinter.h"

#include <algorithm>

namespace {
void Indent(int depth, std::string& out) {
  out += '\n';
  out.append(static_cast<size_t>(depth) * 2, ' ');
}

bool IsFlat(const nlohmann::ordered_json& array) {
  return std::none_of(array.begin(), array.end(), [](const auto& v) { return v.is_structured(); });
}
}  // namespace

std::string GJsonPrinter::Print(const nlohmann::ordered_json& value) {
  std::string out;
  Append(value, 0, out);
  out += '\n';
  return out;
}

void GJsonPrinter::Append(const nlohmann::ordered_json& value, int depth, std::string& out) {
  if (value.is_object() && !value.empty()) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += first ? "" : ",";
      first = false;
      Indent(depth + 1, out);
      out += nlohmann::ordered_json(it.key()).dump() + ": ";
      Append(it.value(), depth + 1, out);
    }
    Indent(depth, out);
    out += '}';
  } else if (value.is_array() && !value.empty() && !IsFlat(value)) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      out += i ? "," : "";
      Indent(depth + 1, out);
      Append(value[i], depth + 1, out);
    }
    Indent(depth, out);
    out += ']';
  } else if (value.is_array()) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
    out += ']';
  } else {
    out += value.dump();
  }
}
