/*
 * Turns the text of an event script into a list of events, one for each line that is not blank or
 * a comment. A line is split into tokens, the first token picks the parser for the rest, and that
 * parser fills in the fields its kind of event uses. Helpers return false with a bare message, to
 * which Parse adds the script's name and the line number. Parsing stops at the first error. Names
 * of pieces, points and values are not looked up here, just stored.
 */
#include "app/GEventScriptParser.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "app/GKeyNames.h"
#include "host/document/MarkModeEnum.h"
#include "host/objects/GSysSetting.h"
#include "app/GQuoted.h"

namespace {
using Kind = GScriptEventKind;

// Events without arguments or with one name argument, by keyword.
const std::map<std::string, Kind>& NameEvents() {
  // These keywords share one form, a single argument stored in the event's name. A keyword that
  // takes more needs its own branch in ParseLine.
  static const std::map<std::string, Kind> events = {
      {"tool", Kind::Tool}, {"piece", Kind::Piece}, {"answer", Kind::Answer}, {"draw", Kind::Draw}, {"save", Kind::Save},
  };
  return events;
}

const std::map<std::string, Kind>& MouseEvents() {
  static const std::map<std::string, Kind> events = {
      {"click", Kind::Click}, {"move", Kind::Move},   {"rclick", Kind::RightClick},
      {"dblclick", Kind::DoubleClick}, {"press", Kind::Press}, {"release", Kind::Release},
  };
  return events;
}

// Host commands by name, with the arguments each takes.
struct CommandForm {
  GScriptCommand command;
  // Counted after the command's name: "move-point B 3,4" has 2.
  size_t arguments;
  // Completes the message "... needs ..."; empty for commands without arguments, which can never
  // have too few.
  const char* usage;
};

const std::map<std::string, CommandForm>& Commands() {
  using C = GScriptCommand;
  static const std::map<std::string, CommandForm> commands = {
      {"move-point", {C::MovePoint, 2, "a point and its new place x,y"}},
      {"set-value", {C::SetValue, 2, "a value and a number or formula"}},
      {"annotate-value", {C::AnnotateValue, 2, "a value and the place x,y of its text"}},
      {"move-piece", {C::MovePiece, 2, "a piece and a displacement dx,dy"}},
      {"rotate-piece", {C::RotatePiece, 2, "a piece and an angle in degrees"}},
      {"copy", {C::Copy, 0, ""}},
      {"paste", {C::Paste, 0, ""}},
      {"new-group", {C::NewGroup, 1, "a group name"}},
      {"select-group", {C::SelectGroup, 1, "a group name"}},
      {"copy-piece", {C::CopyPiece, 0, ""}},
      {"mirror-copy", {C::MirrorCopy, 0, ""}},
  };
  return commands;
}

// The map is sorted, so messages list the names alphabetically: "annotate-value, copy, copy-piece"
// and so on.
std::string CommandNames() {
  std::string names;
  for (const auto& [name, form] : Commands()) names += (names.empty() ? "" : ", ") + name;
  return names;
}


std::string Quote(const std::string& s) { return GQuoted::Of(s); }

// A UTF-8 byte order mark, which editors may put at the start of a script.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

// Clears the script first. After a failure it still holds the events of the lines before the bad
// one, so the caller must heed the result.
bool GEventScriptParser::Parse(const std::string& text, const std::string& name, GEventScript& script,
                               std::string& error) {
  script.name = name;
  script.events.clear();
  // rfind with position 0 tests the start of the text alone, without searching the rest; the mark
  // is three bytes long.
  std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(3) : text);
  std::string line;
  // Blank and comment lines are counted too, so the number matches what an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the carriage return of a Windows line ending, which would otherwise become
    // part of the last token.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Tokens tokens;
    std::string message;
    GScriptEvent event;
    event.line = number;
    // ParseLine reads tokens[0], so a line without tokens must not reach it.
    if (!Tokenize(line, tokens, message) || (!tokens.empty() && !ParseLine(tokens, event, message))) {
      error = script.Where(number, message);
      return false;
    }
    if (!tokens.empty()) script.events.push_back(event);
  }
  return true;
}

// Splits a line at blanks and tabs. Quotes allow blanks, commas and # inside a token and have no
// escape character, so a token cannot contain a quote. Each token remembers whether it was quoted,
// which ParseTarget needs.
bool GEventScriptParser::Tokenize(const std::string& line, Tokens& tokens, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      // A # starts a comment just where a token could begin: "a#b" is one token, while "a #b" is
      // "a" and a comment.
      break;
    } else if (c == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "unterminated quote";
        return false;
      }
      // An empty pair of quotes still gives a token, so it counts as an argument; the parsers
      // decide whether empty text is allowed.
      tokens.push_back({line.substr(i + 1, end - i - 1), true});
      i = end + 1;
    } else {
      // A quote also ends a bare word. The first character is neither blank nor quote, so the
      // token has at least one character and the outer loop advances.
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '"') ++end;
      tokens.push_back({line.substr(i, end - i), false});
      i = end;
    }
  }
  return true;
}

// Checks for exactly `count` arguments after the keyword. With count 1, "piece Front Back" has
// three tokens, and the message names tokens[2], "Back", as unexpected.
bool GEventScriptParser::Arguments(const Tokens& tokens, size_t count, const std::string& usage, std::string& error) {
  if (tokens.size() == count + 1) return true;
  error = tokens.size() <= count ? Quote(tokens[0].text) + " needs " + usage
                                 : Quote(tokens[0].text) + ": unexpected " + Quote(tokens[count + 1].text);
  return false;
}

bool GEventScriptParser::ParseLine(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  const std::string& keyword = tokens[0].text;
  if (auto it = NameEvents().find(keyword); it != NameEvents().end()) {
    event.kind = it->second;
    if (!Arguments(tokens, 1, keyword == "answer" ? "a value" : "a name", error)) return false;
    event.name = tokens[1].text;
    return true;
  }
  if (MouseEvents().count(keyword)) return ParseMouse(tokens, event, error);
  if (keyword == "key" || keyword == "keydown" || keyword == "keyup") return ParseKey(tokens, event, error);
  if (keyword == "setting") return ParseSetting(tokens, event, error);
  if (keyword == "expect") return ParseExpect(tokens, event, error);
  if (keyword == "command") return ParseCommand(tokens, event, error);
  if (keyword == "cancel" || keyword == "undo" || keyword == "redo") {
    if (!Arguments(tokens, 0, "", error)) return false;
    // "cancel" is shorthand for "answer cancel" and gives the same event.
    event.kind = keyword == "cancel" ? Kind::Answer : keyword == "undo" ? Kind::Undo : Kind::Redo;
    if (keyword == "cancel") event.name = "cancel";
    return true;
  }
  if (keyword == "view" || keyword == "zoom") {
    const bool view = keyword == "view";
    if (!Arguments(tokens, 1, view ? "a view state (1 or 2)" : "a zoom", error)) return false;
    event.kind = view ? Kind::View : Kind::Zoom;
    // The range is tested after the number has been read, since a failed parse may leave the old
    // value in place.
    const bool ok = ParseNumber(tokens[1].text, event.number) &&
                    (view ? (event.number == 1 || event.number == 2) : event.number > 0);
    if (!ok) error = view ? "\"view\" takes 1 or 2" : "\"zoom\" needs a positive number of pixels per centimetre";
    return ok;
  }
  error = "unknown event " + Quote(keyword);
  return false;
}

// ParseTarget moves i past the tokens it used, and the modifiers start there: in "click @local 3,4
// shift" i goes from 1 to 3, where "shift" stands.
bool GEventScriptParser::ParseMouse(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  event.kind = MouseEvents().at(tokens[0].text);
  size_t i = 1;
  if (tokens.size() < 2) {
    error = Quote(tokens[0].text) + " needs a target";
    return false;
  }
  return ParseTarget(tokens, i, event.target, error) && ParseModifiers(tokens, i, event.flags, error);
}

bool GEventScriptParser::ParseKey(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  const std::string& keyword = tokens[0].text;
  event.kind = keyword == "key" ? Kind::Key : keyword == "keydown" ? Kind::KeyDown : Kind::KeyUp;
  if (tokens.size() < 2) {
    error = Quote(keyword) + " needs a key";
    return false;
  }
  if (!GKeyNames::Lookup(tokens[1].text, event.key)) {
    error = "unknown key " + Quote(tokens[1].text);
    return false;
  }
  // "keydown" and "keyup" take a key and nothing else; modifiers may follow "key" alone.
  if (event.kind != Kind::Key) return Arguments(tokens, 1, "a key", error);
  return ParseModifiers(tokens, 2, event.flags, error);
}

// The two settings with a wider range are handled first and return; what is left must be one of
// the switches that take 0 or 1.
bool GEventScriptParser::ParseSetting(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  event.kind = Kind::Setting;
  if (!Arguments(tokens, 2, "a setting and a value", error)) return false;
  event.name = tokens[1].text;
  if (event.name == "UndoDepth") {
    // The floor comparison turns down fractions such as 2.5.
    const bool ok = ParseNumber(tokens[2].text, event.number) && std::floor(event.number) == event.number &&
                    event.number >= 1 && event.number <= GSysSetting::kMaxUndoDepth;
    if (!ok) {
      error = "setting UndoDepth takes a whole number of steps from 1 to " + std::to_string(GSysSetting::kMaxUndoDepth);
    }
    return ok;
  }
  if (event.name == "MarkMode") {
    // The limits come from the enumeration's first and last modes used here, so the number can be
    // converted to a mode later.
    const bool ok = ParseNumber(tokens[2].text, event.number) && std::floor(event.number) == event.number &&
                    event.number >= static_cast<int>(MARK_MODE_BASE_POINT) &&
                    event.number <= static_cast<int>(MARK_MODE_POINT_ALT);
    if (!ok) error = "setting MarkMode takes a grading mode from 0 to 4";
    return ok;
  }
  if (event.name != "AutoPly" && event.name != "AutoCorrectPleat") {
    error = "unknown setting " + Quote(event.name) + " (AutoPly, AutoCorrectPleat, UndoDepth, MarkMode)";
    return false;
  }
  if (!ParseNumber(tokens[2].text, event.number) || (event.number != 0 && event.number != 1)) {
    error = "setting " + event.name + " takes 0 or 1";
    return false;
  }
  return true;
}

bool GEventScriptParser::ParseExpect(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  event.kind = Kind::Expect;
  // A lone "expect" gives an empty word, which matches no branch and ends in the message listing
  // the choices.
  const std::string what = tokens.size() > 1 ? tokens[1].text : std::string();
  if (what == "pieces" || what == "flags") {
    event.expectation = what == "pieces" ? GScriptExpectation::Pieces : GScriptExpectation::Flags;
    if (!Arguments(tokens, 2, "what and a value", error)) return false;
    if (!ParseNumber(tokens[2].text, event.number) || event.number < 0 || std::floor(event.number) != event.number) {
      error = "\"expect " + what + "\" needs a count";
      return false;
    }
    return true;
  }
  if (what == "piece" || what == "current" || what == "dialog") {
    event.expectation = what == "piece"     ? GScriptExpectation::Piece
                        : what == "current" ? GScriptExpectation::Current
                                            : GScriptExpectation::Dialog;
    if (!Arguments(tokens, 2, "what and a value", error)) return false;
    event.name = tokens[2].text;
    return true;
  }
  if (what == "point") {
    event.expectation = GScriptExpectation::Point;
    size_t i = 2;
    // Four tokens is the shortest form, "expect point B 3,4"; with an @local target there are
    // five.
    if (tokens.size() < 4) {
      error = "\"expect point\" needs a target and its position x,y";
      return false;
    }
    if (!ParseTarget(tokens, i, event.target, error)) return false;
    // The position must be the last token. For "expect point @local 1,2" the target uses both
    // remaining tokens, i becomes 4 and the size test fails before tokens[4] is read.
    if (i + 1 != tokens.size() || !ParseCoordinates(tokens[i].text, event.number, event.number2)) {
      error = "\"expect point\" needs a target and its position x,y";
      return false;
    }
    return true;
  }
  error = "unknown expectation " + Quote(what) + " (pieces, piece, current, point, dialog, flags)";
  return false;
}

// Looks the command up in the table, checks the number of arguments against it and then reads them
// by command. The first argument is always the subject; a second is coordinates, a number or text.
bool GEventScriptParser::ParseCommand(const Tokens& tokens, GScriptEvent& event, std::string& error) {
  event.kind = Kind::Command;
  const auto form = tokens.size() > 1 ? Commands().find(tokens[1].text) : Commands().end();
  if (form == Commands().end()) {
    error = tokens.size() > 1 ? "unknown command " + Quote(tokens[1].text) + " (" + CommandNames() + ")"
                              : "\"command\" needs a command (" + CommandNames() + ")";
    return false;
  }
  event.name = tokens[1].text;
  event.command = form->second.command;
  const std::string usage = form->second.usage;
  const std::string keyword = "command " + event.name;
  const size_t count = form->second.arguments;
  // The two extra tokens are "command" itself and the command's name.
  if (tokens.size() != count + 2) {
    error = tokens.size() < count + 2 ? Quote(keyword) + " needs " + usage
                                      : Quote(keyword) + ": unexpected " + Quote(tokens[count + 2].text);
    return false;
  }
  if (count == 0) return true;
  event.subject = tokens[2].text;
  const std::string argument = count > 1 ? tokens[3].text : std::string();
  // A quoted empty string passes the count but names nothing, so it is turned down here.
  bool ok = !event.subject.empty();
  switch (event.command) {
    case GScriptCommand::MovePoint:
      // The point is also stored as a named target, in the form ParseTarget gives for a name; its
      // new place is then read by the shared coordinate case.
      event.target.form = GScriptTarget::Form::Named;
      event.target.name = event.subject;
      [[fallthrough]];
    case GScriptCommand::MovePiece:
    case GScriptCommand::AnnotateValue: ok = ok && ParseCoordinates(argument, event.number, event.number2); break;
    case GScriptCommand::RotatePiece: ok = ok && ParseNumber(argument, event.number); break;
    case GScriptCommand::SetValue:
      // Kept as text because it may be a formula; nothing is evaluated here beyond the test that
      // it is not empty.
      event.text = argument;
      ok = ok && !argument.empty();
      break;
    case GScriptCommand::NewGroup:
    case GScriptCommand::SelectGroup:
    case GScriptCommand::Copy:
    case GScriptCommand::Paste:
    case GScriptCommand::CopyPiece:
    // The group commands need just their subject, and those without arguments have already
    // returned. Having no default lets compilers warn about a command added to the enumeration but
    // not here.
    case GScriptCommand::MirrorCopy: break;
  }
  if (!ok) error = Quote(keyword) + " needs " + usage;
  return ok;
}

// Reads one of three forms at tokens[i]: "@local x,y", global "x,y" or a point's name. Quoting
// forces a name, so a point called "a,b" can be reached as "a,b" in quotes. The caller must make
// sure tokens[i] exists; i advances by 2 for @local, by 1 otherwise, and stays put on failure.
bool GEventScriptParser::ParseTarget(const Tokens& tokens, size_t& i, GScriptTarget& target, std::string& error) {
  const Token& first = tokens[i];
  if (!first.quoted && first.text == "@local") {
    if (i + 1 >= tokens.size() || !ParseCoordinates(tokens[i + 1].text, target.x, target.y)) {
      error = "\"@local\" needs coordinates x,y";
      return false;
    }
    target.form = GScriptTarget::Form::Local;
    i += 2;
    return true;
  }
  if (!first.quoted && first.text.find(',') != std::string::npos) {
    if (!ParseCoordinates(first.text, target.x, target.y)) {
      error = "bad coordinates " + Quote(first.text) + " (expected x,y)";
      return false;
    }
    target.form = GScriptTarget::Form::Global;
    ++i;
    return true;
  }
  if (first.text.empty()) {
    error = "empty point name";
    return false;
  }
  target.form = GScriptTarget::Form::Named;
  target.name = first.text;
  ++i;
  return true;
}

// Reads all remaining tokens, so a stray word at the end of the line is an error. Order does not
// matter and a repeated modifier changes nothing, as the bits are combined with OR.
bool GEventScriptParser::ParseModifiers(const Tokens& tokens, size_t i, UINT& flags, std::string& error) {
  for (; i < tokens.size(); ++i) {
    if (tokens[i].text == "shift") {
      flags |= MK_SHIFT;
    } else if (tokens[i].text == "ctrl") {
      flags |= MK_CONTROL;
    } else {
      error = Quote(tokens[0].text) + ": unexpected " + Quote(tokens[i].text) + " (modifiers: shift, ctrl)";
      return false;
    }
  }
  return true;
}

// Accepts a finite number that fills the whole text: "12cm" stops early and fails, and "inf" is
// read but turned down by isfinite. from_chars always uses a point as the decimal sign, so scripts
// read the same under every locale.
bool GEventScriptParser::ParseNumber(const std::string& text, double& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Splits at the first comma: "3,-4.5" gives 3 and -4.5, while "1,2,3" fails because "2,3" is no
// number. Blanks around the comma are not accepted. x may already be changed when y fails.
bool GEventScriptParser::ParseCoordinates(const std::string& text, double& x, double& y) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  return ParseNumber(text.substr(0, comma), x) && ParseNumber(text.substr(comma + 1), y);
}
