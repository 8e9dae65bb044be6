// The export of documents that random event sequences of the tools leave (the robustness
// harness's runs, played again on a host session): whatever the tools made, every exported
// file reads back with a closed boundary in every inserted block, and what was left out is
// named.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DxfReadBack.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "exchange/GAamaRuleFile.h"
#include "exchange/GDxfExport.h"
#include "exchange/GExchangePiece.h"
#include "robustness/RobustnessRun.h"

namespace {

// The tool's name and the number of the starting document, both handed on to the robustness run.
struct RandomCase {
  const char* tool;
  int document;
};

class RandomDocumentExport : public testing::TestWithParam<RandomCase> {};

// Each seed is run once by the harness to get its script, then the script is played on a fresh
// session whose document is built from the same number. The two must match, since the events were
// made for that document.
TEST_P(RandomDocumentExport, ReadsBackWithAClosedBoundaryInEveryBlock) {
  RobustnessConfig config;
  config.tool = GetParam().tool;
  config.document = GetParam().document;
  config.events = 150;
  for (config.seed = 1; config.seed <= 3; ++config.seed) {
    SCOPED_TRACE("seed " + std::to_string(config.seed));
    // Its script is used below, so a failed run ends the test here.
    const RobustnessResult run = RobustnessRun::Run(config);
    ASSERT_TRUE(run.ok) << run.failure;
    GHostSession session;
    RobustnessRun::BuildDocument(session.Document(), config.document);
    session.DocumentOpened();
    GEventScript script;
    std::string error;
    ASSERT_TRUE(GEventScriptParser::Parse(RobustnessRun::ScriptText(config, run.script), "random.vxs", script, error))
        << error;
    TempFolder folder;
    GScriptPlayer player(session, folder.Root());
    ASSERT_TRUE(player.Play(script, error)) << error;
    // Ends the tool before anything is collected, so the export sees the document with no tool at
    // work.
    session.EndTool();

    for (GDxfLayout layout : {GDxfLayout::Aama, GDxfLayout::Astm}) {
      // Collected anew for each layout, so the ASTM pass does not start from pieces already given
      // to Number.
      GExchangeDocument pieces = GExchangePieces::Collect(session.Document());
      for (const std::string& line : pieces.skipped) EXPECT_EQ(line.rfind("piece \"", 0), 0u) << line;
      GAamaRuleFile rules;
      // Only AAMA needs rule numbers, and they must be given before Write. Random grading can
      // leave pieces with different size ranges; that is the one refusal accepted, and the loop
      // goes on to ASTM.
      if (layout == GDxfLayout::Aama && !rules.Number(pieces, error)) {
        EXPECT_NE(error.find("different size ranges"), std::string::npos) << error;
        continue;
      }
      std::string dxf;
      ASSERT_TRUE(GDxfExport::Write(pieces, layout, GDxfHeader{"random", ""}, dxf, error)) << error;
      DxfReadBack file;
      ASSERT_TRUE(file.Read(dxf));
      // With no inserts the loop below would check nothing and pass.
      EXPECT_FALSE(file.inserts.empty());
      for (const DxfInsert& insert : file.inserts) {
        const DxfBlock& block = file.blocks.at(insert.block);
        ASSERT_EQ(block.Polylines(GAamaLayer::Boundary).size(), 1u) << insert.block;
        EXPECT_TRUE(block.Polylines(GAamaLayer::Boundary).front().closed) << insert.block;
        // Fewer than three points enclose no area, even when the line is marked closed.
        EXPECT_GE(block.Polylines(GAamaLayer::Boundary).front().points.size(), 3u) << insert.block;
      }
    }
  }
}

// Tools that reshape outlines, open and true darts, add seam allowances, flags and grading.
INSTANTIATE_TEST_SUITE_P(Tools, RandomDocumentExport,
                         testing::Values(RandomCase{"multi-spread", 0}, RandomCase{"dart-transfer-ratio", 0},
                                         RandomCase{"seam-allowance", 0}, RandomCase{"flag", 0},
                                         RandomCase{"point-grading", 0}, RandomCase{"line-grading", 1},
                                         RandomCase{"placket", 0}, RandomCase{"hem", 1}, RandomCase{"separate", 1}),
                         [](const testing::TestParamInfo<RandomCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "multi-spread" with document 0 becomes "multi_spread_0".
                           // The number keeps names apart if a tool is listed with two documents.
                           std::string name = info.param.tool;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + "_" + std::to_string(info.param.document);
                         });

}  // namespace
