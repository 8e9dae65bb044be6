// `vexa export` end to end: what it writes, and what it refuses (documents that do not load,
// unknown layouts, targets that are not its own files).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/GCommandLine.h"
#include "app/GHostSession.h"
#include "app/TempFolder.h"
#include "exchange/GDxfExport.h"

namespace {

// Runs the program's command line in process and checks what the export command writes, prints and
// refuses. Vexa runs one command and hands back its exit status and both captured streams as an
// Outcome, so the cases can compare whole messages. Cases that need a valid document get it from
// SavedSample, which goes through the run command itself. Each case works in a TempFolder of its
// own.
struct Outcome {
  int status;
  std::string out, err;
};

Outcome Vexa(std::vector<std::string> args) {
  // The first entry fills the program-name slot, so the given arguments start at index 1. The
  // pointers refer into args, which must stay unchanged until Run returns.
  std::vector<const char*> argv{"vexa"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream o, e;
  const int status = GCommandLine::Run(static_cast<int>(argv.size()), argv.data(), o, e);
  return {status, o.str(), e.str()};
}

// A saved document: the sample after an empty script.
std::string SavedSample(const TempFolder& folder) {
  const std::string document = folder.Path("sample.vxd");
  const Outcome run = Vexa({"run", folder.Write("empty.vxs", ""), "--out", document});
  // ASSERT_EQ cannot be used in a function that returns a value. After a failed run the path is
  // still returned, and the caller goes on with it.
  EXPECT_EQ(run.status, 0) << run.err;
  return document;
}

TEST(ExportCommand, WritesTheFileAndReplacesItsOwnEarlierExport) {
  TempFolder folder;
  const std::string document = SavedSample(folder);
  const std::string dxf = folder.Path("out/pieces.dxf");
  // Both layouts go to the same path: the second run finds the first one's export there and has to
  // replace it.
  for (const char* layout : {"aama", "astm"}) {
    const Outcome exported = Vexa({"export", "--format", layout, document, dxf});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "wrote " + dxf + "\n");
    // rfind with position 0 can match only at the very start, so the result 0 means that the file
    // begins with the signature.
    EXPECT_EQ(TempFolder::Read(dxf).rfind(GDxfExport::kSignature, 0), 0u);
  }
}

TEST(ExportCommand, ADocumentThatDoesNotLoadGetsTheLoadersError) {
  TempFolder folder;
  const std::string garbage = folder.Write("garbage.vxd", "this is no pattern document");
  const std::string dxf = folder.Path("out.dxf");
  for (const std::string& input : {garbage, folder.Path("missing.vxd")}) {
    GHostSession session;
    // The expected message comes from the loader itself, so its wording can change without
    // touching this test; only the prefix is fixed here.
    std::string loaderError;
    ASSERT_FALSE(session.Load(input, loaderError));
    const Outcome exported = Vexa({"export", "--format", "aama", input, dxf});
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.err, "vexa export: " + loaderError + "\n");
    EXPECT_FALSE(std::filesystem::exists(dxf));
  }
}

// The target is replaced safely and only when it is new, empty or an earlier export: a
// document (even the one exported) or a folder is never overwritten.
TEST(ExportCommand, RefusesTargetsThatAreNotItsOwnFiles) {
  TempFolder folder;
  const std::string document = SavedSample(folder);
  const std::string bytes = TempFolder::Read(document);
  const std::string other = folder.Write("notes.dxf", "0\nSECTION\n");
  // The extension .dxf and a start like a DXF file's are not enough for notes.dxf to be replaced.
  for (const std::string& target : {document, other}) {
    const Outcome exported = Vexa({"export", "--format", "astm", document, target});
    EXPECT_EQ(exported.status, 1);
    EXPECT_EQ(exported.err, "vexa export: " + target + ": not a file this program exported, not replaced\n");
  }
  EXPECT_EQ(TempFolder::Read(document), bytes);
  EXPECT_EQ(TempFolder::Read(other), "0\nSECTION\n");
  const Outcome toFolder = Vexa({"export", "--format", "astm", document, folder.Root().string()});
  EXPECT_EQ(toFolder.status, 1);
  EXPECT_NE(toFolder.err.find(folder.Root().string()), std::string::npos) << toFolder.err;
}

TEST(ExportCommand, ADocumentWithoutPiecesIsAnError) {
  TempFolder folder;
  const std::string document = folder.Path("empty.vxd");
  // Nothing is loaded or built in this session, so the saved document has no pieces.
  GHostSession session;
  std::string error;
  ASSERT_TRUE(session.Save(document, error)) << error;
  const std::string dxf = folder.Path("out.dxf");
  const Outcome exported = Vexa({"export", "--format", "astm", document, dxf});
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.err, "vexa export: " + dxf + ": the document has no piece to export\n");
  EXPECT_FALSE(std::filesystem::exists(dxf));
}

TEST(ExportCommand, UsageErrors) {
  TempFolder folder;
  const std::string document = SavedSample(folder);
  const std::string dxf = folder.Path("out.dxf");
  // In order: an unknown layout, no format, no target, an empty input and an empty target.
  const std::vector<std::vector<std::string>> cases = {
      {"export", "--format", "dwg", document, dxf}, {"export", document, dxf},
      {"export", "--format", "aama", document},     {"export", "--format", "aama", "", dxf},
      {"export", "--format", "aama", document, ""},
  };
  for (const auto& args : cases) {
    const Outcome exported = Vexa(args);
    EXPECT_EQ(exported.status, 1) << args.size();
    EXPECT_FALSE(exported.err.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dxf));
}

}  // namespace
