// Version-1 files (flat keys, derived samples and nests stored) still load: every version-1
// document kept under tests/ and examples/ loads and writes back as version 1 to the very same
// tree (nothing was lost in the conversion and its evaluation on load changed nothing), and its
// version-2 text loads to the same document and saves again to the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/toolbase/GApplicationState.h"
#include "io/GDocumentFile.h"
#include "io/TextFile.h"
#include "support/PieceDocument.h"

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> Version1Documents() {
  const fs::path tests = fs::path(__FILE__).parent_path().parent_path();
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(tests / "io" / "version1")) paths.push_back(entry.path());
  // The fuzzing seeds that are sound documents.
  for (const char* seed : {"empty.json", "rectangle.json", "rich.json"}) paths.push_back(tests / "fuzz" / "corpus" / seed);
  // Documents that examples start from.
  for (const auto& entry : fs::directory_iterator(tests.parent_path() / "examples")) {
    const fs::path& path = entry.path();
    if (path.extension() == ".vxd" && ReadText(path).find("\"version\": 1,") != std::string::npos) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(Version1FileTest, EveryVersion1DocumentLoadsWholeAndConvertsToTheCurrentVersion) {
  const std::vector<fs::path> paths = Version1Documents();
  ASSERT_GE(paths.size(), 6u);
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path.filename().string());
    GApplicationState::Reset();
    const std::string original = ReadText(path);
    ASSERT_NE(original.find("\"version\": 1,"), std::string::npos);
    GDocument fromVersion1;
    const GDocumentFileResult loaded = GDocumentFile::Load(path.string(), fromVersion1);
    ASSERT_TRUE(loaded) << loaded.error;

    std::string asVersion1, asVersion2, again;
    ASSERT_TRUE(GDocumentFile::Format(fromVersion1, asVersion1, 1));
    // The seeds are written compactly: the same tree, not the same layout.
    EXPECT_EQ(nlohmann::json::parse(asVersion1), nlohmann::json::parse(original));
    ASSERT_TRUE(GDocumentFile::Format(fromVersion1, asVersion2));
    EXPECT_NE(asVersion2.find("\"version\": " + std::to_string(GDocumentFormat::kVersion) + ","), std::string::npos);
    GDocument fromVersion2;
    ASSERT_TRUE(GDocumentFile::Parse(asVersion2, fromVersion2));
    EXPECT_EQ(PieceDocument::Snapshot(fromVersion2), PieceDocument::Snapshot(fromVersion1));
    ASSERT_TRUE(GDocumentFile::Format(fromVersion2, again));
    EXPECT_EQ(again, asVersion2);
  }
  GApplicationState::Reset();
}
// A version-1 file is checked as strictly as ever, at its own keys.
TEST(Version1FileTest, BrokenVersion1DocumentsAreRefusedAtTheirPlace) {
  const fs::path path = fs::path(__FILE__).parent_path() / "version1" / "graded-bodice.json";
  const nlohmann::ordered_json kept = nlohmann::ordered_json::parse(ReadText(path));
  struct Case {
    const char* label;
    std::function<void(nlohmann::ordered_json&)> spoil;
    const char* expected;
  };
  const Case cases[] = {
      {"count out of range", [](auto& piece) { piece["markPointCount"] = -1; },
       "layers[0].pieces[0].markPointCount: out of range (0 to 100000)"},
      {"count beyond the stored rules", [](auto& piece) { piece["markPointCount"] = 99; },
       "layers[0].pieces[0].markPoint[9].point: missing"},
      {"samples missing", [](auto& piece) { piece.erase("xs"); }, "layers[0].pieces[0].xs: missing"},
      {"nested key of version 2", [](auto& piece) { piece["grading"] = nlohmann::ordered_json::object(); },
       "layers[0].pieces[0].grading: unknown field"},
  };
  for (const Case& c : cases) {
    nlohmann::ordered_json tree = kept;
    c.spoil(tree["layers"][0]["pieces"][0]);
    GDocument document;
    const GDocumentFileResult result = GDocumentFile::Parse(tree.dump(), document);
    EXPECT_FALSE(result) << c.label;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.label << ": " << result.error;
  }
}
}  // namespace
