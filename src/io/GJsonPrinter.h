// Prints a JSON tree for people to read: one member per line, indented, with arrays of plain
// values (coordinates, ids) kept on one line, and in the compact layout also every object that
// holds only plain values and such arrays (one point, record or value a line, so that a change
// shows as the lines of what changed). Values print as the JSON library prints them.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

class GJsonPrinter {
 public:
  enum class Layout { MemberPerLine, FlatObjectPerLine };

  static std::string Print(const nlohmann::ordered_json& value, Layout layout);

 private:
  explicit GJsonPrinter(Layout layout) : m_layout(layout) {}
  void Append(const nlohmann::ordered_json& value, int depth, std::string& out) const;
  // Prints a flat array or object on one line.
  static void AppendInline(const nlohmann::ordered_json& value, std::string& out);

  Layout m_layout;
};
