// Makes random events, as event-script lines, for a host session: clicks and moves on the
// current piece's points, curves and outline, inside and outside pieces and on other pieces;
// right and double clicks; keys with modifiers; re-entering the tool; view states; undo and
// redo. Targets are global coordinates written exactly, so that a line replays the event.
#pragma once
#include <random>
#include <string>

class GHostSession;
class GPattern;

class RandomEventSource {
 public:
  RandomEventSource(std::mt19937_64& random, std::string toolName) : m_random(random), m_tool(std::move(toolName)) {}
  std::string Next(GHostSession& session);

 private:
  std::string Target(GHostSession& session);
  std::string Modifiers();
  bool Chance(double p);
  int Pick(int count);
  std::string Coordinates(double x, double y) const;
  std::string PointOf(GPattern* piece);
  std::string SampleOf(GPattern* piece);
  std::string Inside(GPattern* piece);
  std::string Anywhere(GHostSession& session);

  std::mt19937_64& m_random;
  std::string m_tool;
};
