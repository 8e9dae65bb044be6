// Prints a JSON tree for people to read: one member per line, indented, with arrays of plain
// values (coordinates, ids) kept on one line. Values print as the JSON library prints them.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

class GJsonPrinter {
 public:
  static std::string Print(const nlohmann::ordered_json& value);

 private:
  static void Append(const nlohmann::ordered_json& value, int depth, std::string& out);
};
