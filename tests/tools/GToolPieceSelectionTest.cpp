// Selecting a piece by a first click, with every registered tool: in the piece view a click
// inside the current piece selects another piece lying there (a pocket on a front), unless it
// hits one of the current piece's own objects.
#include <gtest/gtest.h>

#include <string>

#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "framework/GToolRegistry.h"
#include "host/dialogs/GBatchDialogs.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "tools/GToolCatalog.h"

namespace {
class PieceSelectionTest : public testing::Test {
 protected:
  // The sample with a pocket lying inside the bodice (global 3..9, 18..26) and a point of the
  // bodice, off its outline, under the pocket at (5, 20); the bodice is current.
  void SetUp() override {
    GToolCatalog::RegisterAll();
    GSampleDocument::Build(session.Document());
    GPieceBuilder pocket(session.Document(), "Pocket", GCoordinate(3, 18));
    pocket.Outline({pocket.Point("P", 0, 0), pocket.Point("Q", 6, 0), pocket.Point("R", 6, 8), pocket.Point("S", 0, 8)});
    auto* under = new GPoint(5, 20);
    under->SetName("under");
    session.Document().GetTopLayer()->GetPatterns().front()->AddPoint(under);
    session.Document().AutoCreateAll();
    session.DocumentOpened();
    SetDialogService(&confirmAll);  // a tool may open a dialog for what it picked
  }
  void TearDown() override { SetDialogService(&session.Dialogs()); }

  std::string CurrentAfter(const std::string& tool, const std::string& click) {
    std::string error;
    GEventScript script;
    const std::string text = "tool " + tool + "\npiece Bodice\nclick " + click + "\n";
    EXPECT_TRUE(GEventScriptParser::Parse(text, "t.vxs", script, error)) << error;
    EXPECT_TRUE(GScriptPlayer(session, folder.Root()).Play(script, error)) << tool << ": " << error;
    GPattern* current = session.Document().GetCurrPattern();
    return current ? current->GetName().str() : "";
  }

  GHostSession session;
  GBatchDialogs confirmAll;
  TempFolder folder;
};

TEST_F(PieceSelectionTest, AClickInsideTheCurrentPieceSelectsAPieceLyingThere) {
  for (const std::string& tool : GToolRegistry::Names()) {
    EXPECT_EQ(CurrentAfter(tool, "7,24"), "Pocket") << tool;
  }
}

TEST_F(PieceSelectionTest, AClickOnAnObjectOfTheCurrentPieceStaysWithIt) {
  for (const std::string& tool : GToolRegistry::Names()) {
    EXPECT_EQ(CurrentAfter(tool, "Bodice.under"), "Bodice") << tool;
  }
}
}  // namespace
