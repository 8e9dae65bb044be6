// The events of one complete tool command on a piece: the piece made current, the answers of
// the dialogs it opens queued, the tool started by its command name, then clicks, mouse moves
// and right clicks at points of the piece's frame.
#pragma once
#include <string>
#include <vector>

#include "host/objects/GPoint.h"

class GBenchSession;
class GPattern;

class GToolCommand {
 public:
  enum class Kind { Click, Move, RightClick };
  struct Event {
    Kind kind;
    GPoint at;  // in the piece's frame
  };
  static Event Click(const GPoint& at) { return {Kind::Click, at}; }
  static Event Move(const GPoint& at) { return {Kind::Move, at}; }
  static Event RightClick(const GPoint& at) { return {Kind::RightClick, at}; }

  GToolCommand(std::string tool, GPattern* piece, std::vector<Event> events, std::vector<std::string> answers = {})
      : m_tool(std::move(tool)), m_piece(piece), m_events(std::move(events)), m_answers(std::move(answers)) {}

  // Plays the events and ends the tool; false when a dialog opened that the command did not
  // answer, or an answer was left over.
  bool Play(GBenchSession& session) const;
  // The same for a command that makes a piece: the piece it made, or null.
  GPattern* PlayForPiece(GBenchSession& session) const;

 private:
  std::string m_tool;
  GPattern* m_piece;
  std::vector<Event> m_events;
  std::vector<std::string> m_answers;
};
