// The events of one complete tool command on a piece: the piece made current, the tool
// started by its command name, then clicks and mouse moves at points of the piece's frame.
#pragma once
#include <string>
#include <vector>

#include "host/objects/GPoint.h"

class GBenchSession;
class GPattern;

class GToolCommand {
 public:
  struct Event {
    bool click;  // else a mouse move
    GPoint at;   // in the piece's frame
  };
  static Event Click(const GPoint& at) { return {true, at}; }
  static Event Move(const GPoint& at) { return {false, at}; }

  GToolCommand(std::string tool, GPattern* piece, std::vector<Event> events)
      : m_tool(std::move(tool)), m_piece(piece), m_events(std::move(events)) {}

  // Plays the events and ends the tool; the piece the command made, or null.
  GPattern* Play(GBenchSession& session) const;

 private:
  std::string m_tool;
  GPattern* m_piece;
  std::vector<Event> m_events;
};
