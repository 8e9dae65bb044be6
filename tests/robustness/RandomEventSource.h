// Makes random events, as event-script lines, for a host session. Two kinds are mixed:
// - single events: clicks and moves on the current piece's points, curves and outline, inside
//   and outside pieces and on other pieces; right and double clicks; keys with modifiers;
//   re-entering the tool; view states; undo and redo; the grading mode, for the tools that
//   follow it;
// - runs of picks, the way a user makes a command: several clicks in a row, each after a move
//   to it, on what tools ask for (points of the outline and inner points, places on the
//   outline's segments, inside the piece, the grain line), ending now and then with the right
//   click or Return that finishes the picks of some tools; and drags (press, moves, release)
//   from such a target.
// Targets are global coordinates written exactly, so that a line replays the event.
#pragma once
#include <deque>
#include <random>
#include <string>
#include <vector>

class GHostSession;
class GPattern;
class GPoint;

class RandomEventSource {
 public:
  RandomEventSource(std::mt19937_64& random, std::string toolName)
      : m_random(random), m_tool(std::move(toolName)), m_heldRandom(random) {
    m_heldRandom.discard(1u << 16);
  }
  std::string Next(GHostSession& session);

 private:
  std::string SingleEvent(GHostSession& session);
  // Queues a run of picks or a drag on the current piece.
  void QueuePicks(GPattern& piece);
  // Tools that join two pieces (combine) pick in turn on the current piece and on another:
  // outline points of each, twice.
  void QueueSeamPicks(GPattern& piece, const std::vector<GPattern*>& pieces);
  void QueueDrag(GPattern& piece);
  std::string Target(GHostSession& session);
  // A target a tool asks for on the piece.
  std::string PickTarget(GPattern& piece);
  std::string Modifiers();
  bool Chance(double p);
  int Pick(int count);
  std::string Coordinates(double x, double y) const;
  // One of the points of the piece, in global coordinates.
  std::string OneOf(GPattern* piece, const std::vector<const GPoint*>& points);
  std::string PointOf(GPattern* piece);
  std::string OutlinePointOf(GPattern* piece);
  std::string SampleOf(GPattern* piece);
  std::string Inside(GPattern* piece);
  std::string GrainLineOf(GPattern* piece);
  std::string Anywhere(GHostSession& session);

  std::mt19937_64& m_random;
  std::string m_tool;
  // Whether the tool picks on two pieces; only then are seam picks drawn (the other tools'
  // sequences stay as they were).
  bool m_picksOnTwoPieces = m_tool == "combine";
  // Whether the tool follows the grading mode; only then is the mode set at the start and
  // changed now and then, in the middle of picks too (line grading mostly in its own mode).
  bool m_followsGradingMode = m_tool == "line-grading" || m_tool == "auto-grading";
  bool m_gradingModeSet = false;
  std::deque<std::string> m_queued;  // the rest of a run of picks or a drag
  // Whether a drag holds Shift (the picker moves points so) comes from a stream of its own, a
  // copy of the seed's stream moved on, so that every other event of a sequence stays as it was.
  std::mt19937_64 m_heldRandom;
};
