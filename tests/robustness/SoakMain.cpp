// The soak run: random event sequences over every registered tool, for a given seed and a
// given number of events; prints the seed and a replay script of the first failure.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "RobustnessRun.h"
#include "framework/GToolRegistry.h"
#include "tools/GToolCatalog.h"

// Exit codes: 2 when the seed or the event count is missing, 1 at the first failing sequence, 0
// when the loop ends without a failure.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vexa_soak SEED EVENTS [EVENTS_PER_SEQUENCE [TOOL]]\n";
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const long total = std::strtol(argv[2], nullptr, 10);
  const int perSequence = argc > 3 ? std::atoi(argv[3]) : 200;
  GToolCatalog::RegisterAll();
  // The names are read only after RegisterAll has filled the registry. A tool given on the command
  // line makes a list of one, so every sequence plays it.
  const auto tools = argc > 4 ? std::vector<std::string>{argv[4]} : GToolRegistry::Names();
  long played = 0, commands = 0, sequences = 0;
  struct ToolCount {
    long sequences = 0, finishing = 0, commands = 0;
  };
  std::map<std::string, ToolCount> perTool;
  const std::string kJournalFolder = std::filesystem::current_path().string();
  std::cout << "the running sequence is written to ./vexa-robustness-TOOL.vxs (left there if the run aborts)\n";
  // The total is checked only between sequences, so the last one may overshoot it: with 500 asked
  // for and 200 played each time, three sequences play 600.
  while (played < total) {
    RobustnessConfig config;
    // Tools take turns, and the document switches after each full round. With three tools,
    // sequences 0 to 2 use document 0, 3 to 5 use document 1, and 6 starts again with document 0.
    config.tool = tools[static_cast<size_t>(sequences) % tools.size()];
    config.document = static_cast<int>((sequences / static_cast<long>(tools.size())) % 2);
    // Each sequence has its own seed, the base plus its index, so the seed printed on failure
    // belongs to that sequence alone and not to the whole run.
    config.seed = seed + static_cast<std::uint64_t>(sequences);
    config.events = perSequence;
    config.journalFolder = kJournalFolder;
    const RobustnessResult result = RobustnessRun::Run(config);
    played += result.eventsPlayed;
    commands += result.commands;
    ToolCount& count = perTool[config.tool];
    ++count.sequences;
    // Counts sequences that finished at least one command, however many they finished; the next
    // line adds up the commands themselves.
    count.finishing += result.commands > 0 ? 1 : 0;
    count.commands += result.commands;
    ++sequences;
    if (!result.ok) {
      const std::string replay = RobustnessRun::WriteReplay(config, result.script, ".");
      std::cout << "FAILED after " << played << " events: tool " << config.tool << ", seed " << config.seed << ": "
                << result.failure << "\nreplay: " << replay << "\n"
                << RobustnessRun::ScriptText(config, result.script);
      return 1;
    }
  }
  for (const auto& [tool, count] : perTool) {
    std::cout << tool << ": " << count.sequences << " sequences, " << count.finishing << " with a command, "
              << count.commands << " commands\n";
  }
  std::cout << "soak: seed " << seed << ", " << sequences << " sequences, " << played << " events, " << commands
            << " commands checked with undo, redo and save: 1 passed, 0 failed\n";
  return 0;
}
