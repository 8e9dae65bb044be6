/*
 * Append walks the tree recursively, adding to one string, and decides for each container whether
 * it is spread over lines or handed to AppendInline. The layout changes that choice only for
 * objects; arrays follow the same rule in both.
 */
#include "io/GJsonPrinter.h"

#include <algorithm>

namespace {
void Indent(int depth, std::string& out) {
  out += '\n';
  out.append(static_cast<size_t>(depth) * 2, ' ');
}

bool IsFlat(const nlohmann::ordered_json& container) {
  return std::none_of(container.begin(), container.end(), [](const auto& v) { return v.is_structured(); });
}

// Plain values and arrays of plain values only.
bool IsFlatObject(const nlohmann::ordered_json& object) {
  return std::all_of(object.begin(), object.end(),
                     [](const auto& v) { return !v.is_structured() || (v.is_array() && IsFlat(v)); });
}

// Dumping the key as a JSON string adds the quotes and escapes what needs it.
std::string Key(const std::string& key) { return nlohmann::ordered_json(key).dump() + ": "; }
}  // namespace

std::string GJsonPrinter::Print(const nlohmann::ordered_json& value, Layout layout) {
  std::string out;
  GJsonPrinter(layout).Append(value, 0, out);
  out += '\n';
  return out;
}

void GJsonPrinter::AppendInline(const nlohmann::ordered_json& value, std::string& out) {
  const bool object = value.is_object();
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    out += first ? "" : ", ";
    first = false;
    if (object) out += Key(it.key());
    if (it->is_structured()) {
      // Callers pass only flat or empty containers, so this goes at most one level down, into an
      // array of plain values.
      AppendInline(*it, out);
    } else {
      out += it->dump();
    }
  }
  out += object ? '}' : ']';
}

void GJsonPrinter::Append(const nlohmann::ordered_json& value, int depth, std::string& out) const {
  // In the compact layout {"id": 3, "p": [1, 2]} stays on one line, while an object holding
  // another object is spread.
  const bool inlineObject = m_layout == Layout::FlatObjectPerLine && IsFlatObject(value);
  if (value.is_object() && !value.empty() && !inlineObject) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += first ? "" : ",";
      first = false;
      Indent(depth + 1, out);
      out += Key(it.key());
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
  } else if (value.is_structured()) {
    AppendInline(value, out);
  } else {
    out += value.dump();
  }
}
