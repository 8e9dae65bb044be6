// Parses the text of an event script (one event a line, "#" starts a comment, double quotes
// group a name with spaces); the format is documented in docs/event-scripts.md. A line that
// cannot be parsed is an error naming the script and the line.
#pragma once
#include <string>
#include <vector>

#include "app/GEventScript.h"

class GEventScriptParser {
 public:
  // False with "name:line: message" in error; the script then holds the events before it.
  static bool Parse(const std::string& text, const std::string& name, GEventScript& script, std::string& error);

 private:
  struct Token {
    std::string text;
    bool quoted = false;
  };
  using Tokens = std::vector<Token>;

  static bool Tokenize(const std::string& line, Tokens& tokens, std::string& error);
  static bool ParseLine(const Tokens& tokens, GScriptEvent& event, std::string& error);
  static bool ParseMouse(const Tokens& tokens, GScriptEvent& event, std::string& error);
  static bool ParseKey(const Tokens& tokens, GScriptEvent& event, std::string& error);
  static bool ParseSetting(const Tokens& tokens, GScriptEvent& event, std::string& error);
  static bool ParseExpect(const Tokens& tokens, GScriptEvent& event, std::string& error);
  static bool ParseCommand(const Tokens& tokens, GScriptEvent& event, std::string& error);
  // The target starting at tokens[i]; i moves past it.
  static bool ParseTarget(const Tokens& tokens, size_t& i, GScriptTarget& target, std::string& error);
  // "shift" and "ctrl" from tokens[i] on, as mouse flags.
  static bool ParseModifiers(const Tokens& tokens, size_t i, UINT& flags, std::string& error);
  static bool ParseNumber(const std::string& text, double& value);
  static bool ParseCoordinates(const std::string& text, double& x, double& y);
  // Checks that the event has exactly `count` arguments.
  static bool Arguments(const Tokens& tokens, size_t count, const std::string& usage, std::string& error);
};
