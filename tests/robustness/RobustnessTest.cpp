#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RandomDialogs.h"
#include "RobustnessRun.h"
#include "host/dialogs/CMeasureTablePatDlg.h"
#include "app/GVexaCommands.h"
#include "framework/GToolRegistry.h"
#include "tools/GToolCatalog.h"

namespace {
// The bounded budget of the test command; scripts/soak runs a larger one.
int Budget(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : fallback;
}

std::vector<std::string> RegisteredTools() {
  GToolCatalog::RegisterAll();
  return GToolRegistry::Names();
}

// One test a tool, so that ctest runs the tools side by side.
class RandomEventsTest : public testing::TestWithParam<std::string> {};

TEST_P(RandomEventsTest, KeepTheDocumentSound) {
  GToolCatalog::RegisterAll();
  const std::string tool = GetParam();
  // 25 sequences a document: most of them finish commands, each checked with undo, redo and
  // a save round trip, which keeps the slowest tool (grading, whose nest the checks store
  // again and again) near a minute.
  const int sequences = Budget("VEXA_ROBUSTNESS_SEQUENCES", 25);
  const int events = Budget("VEXA_ROBUSTNESS_EVENTS", 200);
  // The running sequence's script, left behind when a sanitizer aborts the test.
  const std::filesystem::path journal =
      std::filesystem::temp_directory_path() / ("vexa-robustness-" + std::to_string(::getpid()));
  std::filesystem::create_directories(journal);
  std::cout << "running sequence written to " << RobustnessRun::ReplayBase(tool, journal.string()) << ".vxs\n";
  int played = 0, commands = 0, reports = 0;
  for (int document = 0; document < static_cast<int>(RobustnessRun::Documents().size()); ++document) {
    for (int s = 0; s < sequences; ++s) {
      RobustnessConfig config;
      config.tool = tool;
      config.document = document;
      config.seed = 1000 + static_cast<std::uint64_t>(s) * 7919 + std::hash<std::string>{}(tool) % 1000;
      config.events = events;
      config.journalFolder = journal.string();
      const RobustnessResult result = RobustnessRun::Run(config);
      played += result.eventsPlayed;
      commands += result.commands;
      reports += result.reports;
      if (!result.ok) {
        const std::string replay =
            RobustnessRun::WriteReplay(config, result.script, std::filesystem::temp_directory_path().string());
        FAIL() << "tool " << tool << ", seed " << config.seed << ": " << result.failure << "\nreplay: " << replay
               << "\n" << RobustnessRun::ScriptText(config, result.script);
      }
    }
  }
  std::filesystem::remove_all(journal);
  RecordProperty("events", played);
  RecordProperty("commands", commands);
  EXPECT_GT(played, 0);
  // A tool that changes nothing (a measurement) completes its command by showing the result.
  EXPECT_GT(commands + reports, 0) << "no random sequence of " << tool << " completed a command or showed a result";
}

INSTANTIATE_TEST_SUITE_P(EveryTool, RandomEventsTest, testing::ValuesIn(RegisteredTools()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });
}  // namespace

namespace {
// A run's replay script plays through the command-line host from the same document.
TEST(RobustnessTest, ReplayScriptsPlayInTheHost) {
  GToolCatalog::RegisterAll();
  for (int document = 0; document < static_cast<int>(RobustnessRun::Documents().size()); ++document) {
    RobustnessConfig config;
    config.tool = "mirror";
    config.document = document;
    config.seed = 77 + static_cast<std::uint64_t>(document);
    config.events = 60;
    const RobustnessResult result = RobustnessRun::Run(config);
    ASSERT_TRUE(result.ok) << result.failure;
    const std::string folder = std::filesystem::temp_directory_path().string();
    RobustnessRun::WriteReplay(config, result.script, folder);
    const std::string base = folder + "/vexa-robustness-mirror";
    std::ostringstream out, err;
    GRunOptions options;
    options.script = base + ".vxs";
    options.input = document == 0 ? std::string() : base + ".vxd";
    options.output = folder + "/vexa-robustness-replayed.vxd";
    const int status = GVexaCommands::Run(options, out, err);
    EXPECT_EQ(status, 0) << err.str();
  }
}
}  // namespace

namespace {
// A random answer its dialog refuses is what the tool saw, a cancel, in the replay script, so
// that the replay plays in the host (where a refused answer is a script error).
TEST(RobustnessTest, RefusedRandomAnswersReplayAsCancel) {
  std::mt19937_64 random(5);
  RandomDialogs dialogs(random);
  constexpr int kDialogs = 40;
  for (int i = 0; i < kDialogs; ++i) dialogs.MeasureTable(CMeasureTablePatDlg());  // takes ok or cancel only
  const std::vector<std::string> answers = dialogs.TakeAnswers();
  ASSERT_EQ(answers.size(), static_cast<size_t>(kDialogs));
  for (const std::string& answer : answers) EXPECT_TRUE(answer == "ok" || answer == "cancel") << answer;
  EXPECT_FALSE(dialogs.GetRefused().empty()) << "no random answer was refused";
}
}  // namespace
