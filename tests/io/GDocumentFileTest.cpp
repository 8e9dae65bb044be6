// Document file: what is saved loads back to the same document and the same bytes, and saving
// never leaves a broken or half-written file behind.
#include "io/GDocumentFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/toolbase/GApplicationState.h"
#include "io/RichDocument.h"
#include "io/TextFile.h"

namespace {
namespace fs = std::filesystem;

// Gives each test a rich document and an empty folder of its own. The folder name joins the
// process id and the test name, so tests running at the same time in several processes do not meet
// in one folder.
class DocumentFileTest : public testing::Test {
 protected:
  DocumentFileTest() {
    GApplicationState::Reset();
    RichDocument::Build(original);
    dir = fs::temp_directory_path() / ("vexa-io-" + std::to_string(::getpid()) + "-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that was cut short may have left a folder of the same name, since process ids
    // are reused; FilesInDir would then list foreign files.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~DocumentFileTest() override {
    fs::remove_all(dir);
    GApplicationState::Reset();
  }

  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // directory_iterator gives no particular order, so the names are sorted to be compared with a
    // fixed list. Subfolders are listed by name but not entered.
    std::sort(names.begin(), names.end());
    return names;
  }

  GDocument original;
  fs::path dir;
};

TEST_F(DocumentFileTest, RichDocumentIsComplete) {
  // The fixture must exercise every part of the format for the round trips to mean something.
  const GDerivationEngine::Report report = original.AutoCreateAll();
  EXPECT_EQ(report.failed, 0);
  EXPECT_EQ(report.cyclic, 0);
  const GPattern* front = original.GetTopLayer()->GetPatterns()[0];
  EXPECT_EQ(front->GetPlyCount(), 1);
  EXPECT_EQ(front->GetPleatCount(), 1);
  EXPECT_EQ(front->GetFlagPointCount(), 1);
  EXPECT_EQ(front->GetFlagLineCount(), 1);
  int shared = 0;
  // The only shared object is point A, which the top layer lists and the front piece owns.
  original.GetTopLayer()->ForEachShared([&shared](GObject*) { ++shared; });
  EXPECT_EQ(shared, 1);
}

TEST_F(DocumentFileTest, TextLoadedAndFormattedAgainIsTheSameBytes) {
  std::string first;
  ASSERT_TRUE(GDocumentFile::Format(original, first)) << "format";
  GDocument loaded;
  const GDocumentFileResult parsed = GDocumentFile::Parse(first, loaded);
  ASSERT_TRUE(parsed) << parsed.error;
  std::string second;
  ASSERT_TRUE(GDocumentFile::Format(loaded, second));
  EXPECT_EQ(second, first);
  // Both formats hold the same things: the loaded document snapshots like the original.
  EXPECT_EQ(PieceDocument::Snapshot(loaded), PieceDocument::Snapshot(original));
}

TEST_F(DocumentFileTest, LoadedDocumentHasTheStructureAndGeometry) {
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(original, text));
  GDocument loaded;
  ASSERT_TRUE(GDocumentFile::Parse(text, loaded));
  ASSERT_EQ(loaded.GetLayerCount(), 2);
  EXPECT_EQ(loaded.GetCurrLayer(), loaded.GetLayer(1));
  EXPECT_EQ(loaded.GetLayer(1)->GetCoordinate(), GCoordinate(-5, 7.25, 30));
  const GLayer* top = loaded.GetTopLayer();
  ASSERT_EQ(top->GetPatterns().size(), 2u);
  GPattern* front = top->GetPatterns()[0];
  EXPECT_EQ(front->GetName(), CString("前片"));
  EXPECT_EQ(front->GetCoordinate(), GCoordinate(10, 20, 15));
  EXPECT_EQ(loaded.GetCurrPattern(), top->GetPatterns()[1]);
  EXPECT_FALSE(top->GetPatterns()[1]->GetVisible());
  ASSERT_EQ(top->GetGroupCount(), 1);
  EXPECT_EQ(top->GetGroup(0)->GetName(), CString("shell fabric"));
  EXPECT_EQ(top->GetGroup(0)->GetPatternCount(), 2);

  const GData* half = front->FindData("half");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->GetFormula(), CString("width / 2"));
  const GCurveSource* curve = nullptr;
  // Keeps the last curve record it meets; the rich document puts exactly one in this piece.
  for (GSource* s : front->GetSources()) {
    if (s->Is<GCurveSource>()) curve = static_cast<GCurveSource*>(s);
  }
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->GetPointSize(), 3);
  // The types come from Build: B was added with 0, which makes it a key point, and bulge with
  // kFreeTypeMin + 1, which makes it a free one.
  EXPECT_TRUE(curve->IsKeyPoint(0));
  EXPECT_TRUE(curve->IsFreePoint(1));
  EXPECT_EQ(curve->GetAtPoint(1)->GetName(), CString("bulge"));
  GPoint* a = RichDocument::Point(*front, "A");
  // Being listed and being owned are separate: the top layer has A among its objects, while A's
  // owner must still be the piece after loading.
  EXPECT_TRUE(top->HasObject(a));
  EXPECT_EQ(a->GetOwnerLayer(), static_cast<GLayer*>(front));
  EXPECT_EQ(front->GetPly(0)->GetSource()->GetAtSrc(1)->Is<GPoint>(), true);

  // The records work on the loaded objects: moving A lengthens its edges A-B and D-A.
  const double before = front->Length();
  a->Move(-10, 0);
  // Evaluates the records again so that the outline follows the moved point.
  const GDerivationEngine::Report report = loaded.AutoCreateAll();
  EXPECT_EQ(report.failed, 0);
  // A goes from (0, 0) to (-10, 0). A-B grows from 40 to 50, and D-A from 60 to hypot(10, 60),
  // about 60.83, so the outline gains about 10.83.
  EXPECT_NEAR(front->Length(), before + 10.0 + (std::hypot(10.0, 60.0) - 60.0), 1e-9);
}

TEST_F(DocumentFileTest, FileEditedByHandOpensAsItsRecordsDefineIt) {
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(original, text));
  // Another program moves the free point A and changes the value width, and nothing else.
  nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
  for (auto& entry : tree["layers"][0]["pieces"][0]["layer"]["objects"]) {
    if (entry["name"] == "A") entry["x"] = -10.0;
    if (entry["name"] == "width") entry["formula"] = "40 + 4";
  }
  GDocument edited;
  // The tree still carries results computed from the old A and the old width. `edited` is never
  // evaluated in this test, so Parse itself has to bring them up to date.
  const GDocumentFileResult loaded = GDocumentFile::Parse(tree.dump(), edited);
  ASSERT_TRUE(loaded) << loaded.error;

  // The same edits made in the program and evaluated.
  GPattern* front = original.GetTopLayer()->GetPatterns()[0];
  RichDocument::Point(*front, "A")->x = -10.0;
  front->FindData("width")->SetData("40 + 4");
  // Needed on this side because the edits above only set inputs. Width becomes 44, so half goes
  // from 20 to 22.
  original.AutoCreateAll();
  EXPECT_NEAR(front->FindData("half")->GetValue(), 22.0, 1e-12);
  std::string expected, opened;
  ASSERT_TRUE(GDocumentFile::Format(original, expected));
  ASSERT_TRUE(GDocumentFile::Format(edited, opened));
  EXPECT_EQ(opened, expected);
}

TEST_F(DocumentFileTest, SavedFileLoadsAndSavesAgainToTheSameBytes) {
  const fs::path first = dir / "pattern.json";
  const fs::path second = dir / "again.json";
  ASSERT_TRUE(GDocumentFile::Save(first.string(), original));
  GDocument loaded;
  const GDocumentFileResult result = GDocumentFile::Load(first.string(), loaded);
  ASSERT_TRUE(result) << result.error;
  ASSERT_TRUE(GDocumentFile::Save(second.string(), loaded));
  EXPECT_EQ(ReadText(second), ReadText(first));
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(original, text));
  // Save must write exactly the text that Format gives, with nothing added around it.
  EXPECT_EQ(ReadText(first), text);
  EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"again.json", "pattern.json"}));  // no temporaries left
}

TEST_F(DocumentFileTest, SavingOverAFileReplacesItWhole) {
  const fs::path path = dir / "pattern.json";
  { std::ofstream(path) << std::string(100000, 'x'); }
  // Group read without read for others differs from the usual mode of a new file, so permissions
  // that were kept can be told from default ones.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(GDocumentFile::Save(path.string(), original));
  GDocument loaded;
  // Loading doubles as the check for leftovers: an x remaining after the new text would be
  // trailing garbage and make the load fail.
  EXPECT_TRUE(GDocumentFile::Load(path.string(), loaded));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DocumentFileTest, FailedSaveLeavesThePreviousFileAlone) {
  const fs::path path = dir / "pattern.json";
  ASSERT_TRUE(GDocumentFile::Save(path.string(), original));
  const std::string previous = ReadText(path);

  // A document the file cannot hold: a coordinate that is not finite.
  GDocument broken;
  PieceDocument::AddRectangle(broken, "bad", 0, 0, 1, 1);
  GPoint* corner = RichDocument::Point(*broken.GetTopLayer()->GetPatterns()[0], "C");
  // JSON has no way to write NaN, so formatting must fail, and it must do so before the file on
  // disk is touched. C is the third corner added, hence objects[2] in the message.
  corner->x = std::nan("");
  const GDocumentFileResult result = GDocumentFile::Save(path.string(), broken);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("layers[0].pieces[0].layer.objects[2].x: not a finite number"), std::string::npos)
      << result.error;
  EXPECT_EQ(ReadText(path), previous);

  // The target cannot be replaced (it is a folder): no temporary is left, the folder stays.
  const fs::path folder = dir / "folder";
  // The inner folder makes the target non-empty and shows afterwards that its content was left in
  // place.
  fs::create_directories(folder / "inside");
  const GDocumentFileResult onFolder = GDocumentFile::Save(folder.string(), original);
  EXPECT_FALSE(onFolder);
  EXPECT_NE(onFolder.error.find("a folder, not replaced"), std::string::npos) << onFolder.error;
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"folder", "pattern.json"}));

  // A folder that does not exist.
  EXPECT_FALSE(GDocumentFile::Save((dir / "missing" / "p.json").string(), original));
}

TEST_F(DocumentFileTest, FileThatCannotBeReadIsNamed) {
  GDocument doc;
  PieceDocument::AddRectangle(doc, "kept", 0, 0, 1, 1);
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  const std::string missing = (dir / "none.json").string();
  GDocumentFileResult result = GDocumentFile::Load(missing, doc);
  EXPECT_FALSE(result);
  // rfind with position 0 tests whether the message starts with this text, so the path has to come
  // first.
  EXPECT_EQ(result.error.rfind(missing + ": cannot open", 0), 0u) << result.error;
  // A folder does exist, so it is reported differently from a missing path.
  result = GDocumentFile::Load(dir.string(), doc);
  EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
}
}  // namespace
