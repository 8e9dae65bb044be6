// A tool deleted mid-command, without Exit (a view closed while picks are pending), frees its
// temporaries and leaves the document as it was: every registered tool, after every mouse or
// key event of its example scripts. Leaks show in the sanitizer build; a freed object of the
// document shows there as a use after free when the document is written afterwards.
#include <gtest/gtest.h>

#include "CatalogSources.h"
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
    std::string before, after;
    GDocumentFile::Format(session.Document(), before);
    std::unique_ptr<GTool> active = session.TakeTool();
    const bool midCommand = active->IsIdeal() == 0;
    active.reset();
    GDocumentFile::Format(session.Document(), after);
    EXPECT_EQ(before, after) << example.events.name << " after " << count << " events: deleting " << tool
                             << " changed the document";
    return midCommand ? Outcome::DeletedMidCommand : Outcome::Deleted;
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
}  // namespace
