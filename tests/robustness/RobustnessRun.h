// Plays one seeded random event sequence of one tool on one sample document and checks the
// document after every event that changed it: its invariants and that the document file saves
// and loads to the same text; after each command that records an undo step, that undo
// restores the state the undo step replaces and redo the state after the command; and when
// the tool ends, that every change was recorded. A failure carries the event script that
// reproduces it, shrunk where possible.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GDocument;

struct RobustnessConfig {
  std::string tool;
  int document = 0;  // index into RobustnessRun::Documents()
  std::uint64_t seed = 1;
  int events = 200;
  int shrinkBudget = 150;  // replays tried while shrinking a failure
  // When set, the script is written there as it is played (WriteReplay's files), so that a
  // run a sanitizer aborts leaves its replay behind.
  std::string journalFolder;
};

struct RobustnessResult {
  bool ok = true;
  std::string failure;
  std::vector<std::string> script;  // the events played, as script lines
  int eventsPlayed = 0;
  int commands = 0;  // events that recorded an undo step, each checked with undo and redo
  int reports = 0;   // events that recorded none but opened a dialog (a measurement's result)
};

class RobustnessRun {
 public:
  static std::vector<std::string> Documents();
  // Builds document `index` of Documents() into the document.
  static void BuildDocument(GDocument& document, int index);
  // Writes the replay script (and, for a document the host cannot build itself, the document)
  // beside each other in the folder; returns the command that replays it.
  static std::string WriteReplay(const RobustnessConfig& config, const std::vector<std::string>& lines,
                                 const std::string& folder);
  // The path of the replay files of the tool without their extension.
  static std::string ReplayBase(const std::string& tool, const std::string& folder);
  static RobustnessResult Run(const RobustnessConfig& config);
  // Plays script lines (tool line included) with the same checks.
  static RobustnessResult Replay(const std::vector<std::string>& lines, int document);
  // A shorter script that still fails a check, within the replay budget.
  static std::vector<std::string> Shrink(const std::vector<std::string>& lines, int document, int budget);
  // The script as the text of a .vxs file, with a header naming seed and document.
  static std::string ScriptText(const RobustnessConfig& config, const std::vector<std::string>& lines);
};
