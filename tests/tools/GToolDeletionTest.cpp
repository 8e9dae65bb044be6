// A tool deleted mid-command, without Exit (a view closed while picks are pending), frees its
// temporaries and leaves the document as it was: every registered tool, after every mouse or
// key event of its example scripts and after short random sequences. Leaks show in the sanitizer build; a freed object of the
// document shows there as a use after free when the document is written afterwards.
#include <gtest/gtest.h>

#include "CatalogSources.h"
#include "RandomToolEvents.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "framework/GToolRegistry.h"
#include "io/GDocumentFile.h"
#include "tools/GToolCatalog.h"

namespace {
using namespace catalog_sources;

bool IsToolEvent(const GScriptEvent& event) {
  switch (event.kind) {
    case GScriptEventKind::Click:
    case GScriptEventKind::Move:
    case GScriptEventKind::RightClick:
    case GScriptEventKind::DoubleClick:
    case GScriptEventKind::Press:
    case GScriptEventKind::Release:
    case GScriptEventKind::Key:
    case GScriptEventKind::KeyDown:
    case GScriptEventKind::KeyUp: return true;
    default: return false;
  }
}

class ToolDeletionTest : public testing::Test {
 protected:
  enum class Outcome { NotPlayed, OtherTool, Deleted, DeletedMidCommand };

  // Plays the first `count` events of the example (without drawings and saves) in a fresh
  // session, then deletes the active tool without Exit when it is `tool`.
  Outcome PlayAndDelete(const Example& example, size_t count, const std::string& tool) {
    GHostSession session;
    std::string error;
    if (example.document.empty()) {
      GSampleDocument::Build(session.Document());
    } else if (!session.Load(example.document.string(), error)) {
      ADD_FAILURE() << error;
      return Outcome::NotPlayed;
    }
    session.DocumentOpened();
    GEventScript prefix{example.events.name, {}};
    for (size_t i = 0; i < count; ++i) {
      const GScriptEvent& event = example.events.events[i];
      if (event.kind != GScriptEventKind::Draw && event.kind != GScriptEventKind::Save) prefix.events.push_back(event);
    }
    GScriptPlayer player(session, folder.Root());
    if (!player.Play(prefix, error)) {
      ADD_FAILURE() << error;
      return Outcome::NotPlayed;
    }
    if (session.ToolName() != tool) return Outcome::OtherTool;
    return Delete(session, example.events.name + " after " + std::to_string(count) + " events");
  }

  // Deletes the session's tool without Exit; the document must stay as it was.
  static Outcome Delete(GHostSession& session, const std::string& where) {
    std::string before, after;
    GDocumentFile::Format(session.Document(), before);
    std::unique_ptr<GTool> active = session.TakeTool();
    const bool midCommand = active->IsIdeal() == 0;
    active.reset();
    GDocumentFile::Format(session.Document(), after);
    EXPECT_EQ(before, after) << where << ": deleting the tool changed the document";
    return midCommand ? Outcome::DeletedMidCommand : Outcome::Deleted;
  }

  // Starts the tool on the sample document and plays `count` random events (dialogs answered
  // at random), then deletes the tool without Exit.
  Outcome PlayRandomAndDelete(const std::string& tool, std::uint64_t seed, int count) {
    GHostSession session;
    std::string error;
    const bool played = random_tool_events::Play(
        session, tool, seed, count, folder.Root(), [](const std::string&) { return true; }, error);
    if (!played) {
      ADD_FAILURE() << tool << ", seed " << seed << ": " << error;
      return Outcome::NotPlayed;
    }
    if (session.ToolName() != tool) return Outcome::OtherTool;
    return Delete(session, tool + ", seed " + std::to_string(seed));
  }

  TempFolder folder;
};

TEST_F(ToolDeletionTest, EveryToolDeletedMidCommandFreesItsTemporaries) {
  GToolCatalog::RegisterAll();
  const std::vector<Example> examples = Examples();
  for (const std::string& tool : GToolRegistry::Names()) {
    int deletions = 0, midCommand = 0;
    for (const Example& example : examples) {
      if (!StartsTool(example, tool)) continue;
      const std::vector<GScriptEvent>& events = example.events.events;
      for (size_t count = 1; count <= events.size(); ++count) {
        if (!IsToolEvent(events[count - 1])) continue;
        const Outcome outcome = PlayAndDelete(example, count, tool);
        ASSERT_NE(outcome, Outcome::NotPlayed) << example.events.name << ", " << count << " events";
        deletions += outcome == Outcome::Deleted || outcome == Outcome::DeletedMidCommand ? 1 : 0;
        midCommand += outcome == Outcome::DeletedMidCommand ? 1 : 0;
      }
    }
    EXPECT_GT(deletions, 0) << "tool " << tool << " was never deleted";
    RecordProperty(tool + "_mid_command", midCommand);
  }
}
// Random sequences reach states the examples do not: every tool, deleted after a few to a few
// dozen random events of two seeds.
TEST_F(ToolDeletionTest, EveryToolDeletedAfterRandomEventsFreesItsTemporaries) {
  GToolCatalog::RegisterAll();
  for (const std::string& tool : GToolRegistry::Names()) {
    int midCommand = 0;
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      for (int count : {1, 2, 3, 4, 6, 8, 12, 16, 24}) {
        const Outcome outcome = PlayRandomAndDelete(tool, seed * 1000 + static_cast<std::uint64_t>(count), count);
        ASSERT_NE(outcome, Outcome::NotPlayed);
        midCommand += outcome == Outcome::DeletedMidCommand ? 1 : 0;
      }
    }
    RecordProperty(tool + "_random_mid_command", midCommand);
  }
}
}  // namespace
