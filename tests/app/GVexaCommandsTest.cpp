// The commands of `vexa` end to end: run a script with --in, --out and --svg, render a
// document, the demo, and the command line itself.
#include "app/GVexaCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/GCommandLine.h"
#include "framework/GToolRegistry.h"
#include "app/TempFolder.h"
#include "support/XmlCheck.h"

namespace {
// The sample document has three pieces, so `expect pieces 4` holds only if the mirror tool added
// one. The expectation stands before `draw`, so a failed mirror ends the script before a drawing
// is written. The relative name in `draw` is resolved against the --svg folder.
const char* kMirrorScript =
    "tool mirror\n"
    "piece Sleeve\n"
    "click B\n"
    "click E\n"
    "click @local 8,25\n"
    "expect pieces 4\n"
    "draw mirrored.svg\n";

// A missing file reads as an empty string and so fails here too. The polygon check rejects a
// drawing that is sound XML but shows no piece. The checks are EXPECTs, so the calling test goes
// on after a failure.
void ExpectWellFormedSvg(const std::string& path) {
  const XmlCheck check = XmlCheck::Parse(TempFolder::Read(path));
  EXPECT_TRUE(check.wellFormed) << path << ": " << check.error;
  EXPECT_FALSE(check.Named("polygon").empty()) << path;
}

// Puts the program name in front, as main would receive it, and runs the command in this process.
// Both texts are overwritten on each call, so a test sees the output of its last command only. The
// vector ends without a null pointer, so the count passed to Run is the only bound. The argument
// pointers are borrowed and need to live just until the call returns.
int CommandLine(std::initializer_list<const char*> args, std::string& out, std::string& err) {
  std::vector<const char*> argv{"vexa"};
  argv.insert(argv.end(), args);
  std::ostringstream o, e;
  const int status = GCommandLine::Run(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  err = e.str();
  return status;
}
}  // namespace

// Three commands are chained through result.vxd: the first run saves it, render draws it and the
// second run loads it.
TEST(VexaCommandsTest, RunSavesTheResultThatRenderAndALaterRunRead) {
  TempFolder folder;
  const std::string script = folder.Write("mirror.vxs", kMirrorScript);
  const std::string result = folder.Path("result.vxd");
  std::string out, err;
  ASSERT_EQ(CommandLine({"run", script.c_str(), "--out", result.c_str(), "--svg", folder.Root().c_str()}, out, err), 0)
      << err;
  EXPECT_NE(out.find("wrote " + folder.Path("mirrored.svg")), std::string::npos) << out;
  ExpectWellFormedSvg(folder.Path("mirrored.svg"));

  const std::string drawing = folder.Path("result.svg");
  ASSERT_EQ(CommandLine({"render", result.c_str(), "--svg", drawing.c_str()}, out, err), 0) << err;
  ExpectWellFormedSvg(drawing);
  // The mirrored piece's name has to survive saving and loading to appear as text in the rendered
  // drawing.
  EXPECT_NE(TempFolder::Read(drawing).find("镜像"), std::string::npos);

  // Four pieces, where the sample has three, show that --in really replaced the sample document.
  const std::string check = folder.Write("check.vxs", "expect pieces 4\nexpect piece 镜像\n");
  EXPECT_EQ(CommandLine({"run", check.c_str(), "--in", result.c_str()}, out, err), 0) << err;
}

TEST(VexaCommandsTest, AFailingScriptNamesItsLineAndSavesNothing) {
  TempFolder folder;
  const std::string script = folder.Write("bad.vxs", "tool mirror\nclick Q\n");
  const std::string result = folder.Path("result.vxd");
  std::string out, err;
  EXPECT_EQ(CommandLine({"run", script.c_str(), "--out", result.c_str()}, out, err), 1);
  EXPECT_EQ(err, "vexa run: " + script + ":2: unknown point \"Q\" in piece \"Bodice\"\n");
  EXPECT_FALSE(std::filesystem::exists(result));
}

TEST(VexaCommandsTest, ARefusedDialogAnswerFailsTheRunAndSavesNothing) {
  TempFolder folder;
  const std::string script = folder.Write(
      "spread.vxs", "tool multi-spread\npiece Skirt\nclick m1\nclick w1\nanswer 1/0\nrclick 0,0\nexpect pieces 4\n");
  const std::string result = folder.Path("result.vxd");
  std::string out, err;
  EXPECT_EQ(CommandLine({"run", script.c_str(), "--out", result.c_str()}, out, err), 1);
  // `rfind` with position 0 can match only at the start, so this is a prefix test. The rest of the
  // message is left open.
  EXPECT_EQ(err.rfind("vexa run: " + script + ":5: answer \"1/0\" refused by the dialog (value: ", 0), 0u) << err;
  EXPECT_FALSE(std::filesystem::exists(result));
}

TEST(VexaCommandsTest, UnreadableInputsAreErrorsThatNameTheFile) {
  TempFolder folder;
  const std::string missing = folder.Path("missing.vxd");
  const std::string garbage = folder.Write("garbage.vxd", "this is no pattern document");
  // A script without events leaves the missing document as the only cause of the failure below.
  const std::string script = folder.Write("empty.vxs", "");
  const std::string drawing = folder.Path("out.svg");
  std::string out, err;
  EXPECT_EQ(CommandLine({"run", folder.Path("nope.vxs").c_str()}, out, err), 1);
  EXPECT_NE(err.find(folder.Path("nope.vxs")), std::string::npos) << err;
  EXPECT_EQ(CommandLine({"run", script.c_str(), "--in", missing.c_str()}, out, err), 1);
  EXPECT_NE(err.find(missing), std::string::npos) << err;
  EXPECT_EQ(CommandLine({"render", garbage.c_str(), "--svg", drawing.c_str()}, out, err), 1);
  EXPECT_NE(err.find(garbage), std::string::npos) << err;
  // The document has to be read before the output is opened, or a failed render would leave a file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(drawing));
  // A folder exists, so a mere existence check would let it through. The message has to say what
  // is wrong with it.
  EXPECT_EQ(CommandLine({"run", folder.Root().c_str()}, out, err), 1);
  EXPECT_EQ(err, "vexa run: cannot read " + folder.Root().string() + ": a folder, not a file\n");
}

// An option given as "" is a usage error, not a quiet default: nothing is played or saved.
TEST(VexaCommandsTest, EmptyNamesAreUsageErrors) {
  TempFolder folder;
  const std::string script = folder.Write("s.vxs", "tool mirror\n");
  const std::string doc = folder.Path("doc.vxd");
  std::string out, err;
  // This run leaves exactly two files in the folder, s.vxs and doc.vxd. The count at the end of
  // the test relies on that.
  ASSERT_EQ(CommandLine({"run", script.c_str(), "--out", doc.c_str()}, out, err), 0) << err;
  const std::vector<std::vector<const char*>> cases = {
      {"run", script.c_str(), "--out", ""},   {"run", script.c_str(), "--in", ""},
      {"run", script.c_str(), "--svg", ""},   {"run", ""},
      {"render", doc.c_str(), "--svg", ""},   {"render", "", "--svg", "x.svg"},
      {"demo", "--out", ""},
  };
  for (const auto& args : cases) {
    // CommandLine takes an initializer list, which cannot be made from a vector, so the arguments
    // are assembled here by hand.
    std::vector<const char*> argv{"vexa"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream o, e;
    EXPECT_EQ(GCommandLine::Run(static_cast<int>(argv.size()), argv.data(), o, e), 1) << args[0] << " " << args[1];
    EXPECT_NE(e.str().find("an empty name names no file"), std::string::npos) << e.str();
  }
  // A default-constructed directory iterator is the end iterator, so the distance is the number of
  // entries. Two means that none of the refused commands added a file here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 2);
}

// A drawing replaces only an empty file or a drawing of this program: never the document.
TEST(VexaCommandsTest, DrawingsReplaceOnlyDrawings) {
  TempFolder folder;
  // The second `draw` meets the file of the first, so status 0 already shows that a drawing may be
  // replaced within one run.
  const std::string script = folder.Write("s.vxs", "draw d.svg\ndraw d.svg\n");
  const std::string doc = folder.Path("doc.vxd");
  std::string out, err;
  ASSERT_EQ(CommandLine({"run", script.c_str(), "--out", doc.c_str(), "--svg", folder.Root().c_str()}, out, err), 0)
      << err;
  const std::string stored = TempFolder::Read(doc);
  // Input and output are the same file. The bytes are compared afterwards, because a refusal that
  // came after opening the file for writing would already have emptied it.
  EXPECT_EQ(CommandLine({"render", doc.c_str(), "--svg", doc.c_str()}, out, err), 1);
  EXPECT_EQ(err, "vexa render: " + doc + ": not a drawing of this program, not replaced\n");
  EXPECT_EQ(TempFolder::Read(doc), stored);
  // The extension and the svg root element are not enough to make a file replaceable; it has to be
  // recognised as this program's own drawing.
  const std::string notes = folder.Write("notes.svg", "<svg>my own drawing</svg>");
  EXPECT_EQ(CommandLine({"render", doc.c_str(), "--svg", notes.c_str()}, out, err), 1);
  EXPECT_EQ(TempFolder::Read(notes), "<svg>my own drawing</svg>");
  const std::string empty = folder.Write("empty.svg", "");
  EXPECT_EQ(CommandLine({"render", doc.c_str(), "--svg", empty.c_str()}, out, err), 0) << err;
  EXPECT_EQ(CommandLine({"render", doc.c_str(), "--svg", folder.Path("d.svg").c_str()}, out, err), 0) << err;
  ExpectWellFormedSvg(folder.Path("d.svg"));
}

// draw and save write inside the --svg folder: neither "..", an absolute path nor a link leads
// out of it, unless --any-path allows it.
TEST(VexaCommandsTest, ScriptFilesStayInsideTheOutputFolder) {
  TempFolder folder;
  // The output folder lies one level below the temporary folder, so a path that climbs out of it
  // still lands where the test can look and where the cleanup reaches.
  const std::filesystem::path out = folder.Root() / "out";
  std::filesystem::create_directories(out / "deeper");
  // `up/outside.svg` contains no `..`, yet through this link it means outside.svg in the parent
  // folder. Only a check that resolves links can notice that.
  std::filesystem::create_symlink(folder.Root(), out / "up");
  const std::string outside = folder.Path("outside.svg");
  // The four `draw` lines that name outside.svg all resolve to the same file; for example,
  // `deeper/../../outside.svg` goes down one level and up two. The `.` names the output folder
  // itself, which is refused with the same message.
  const std::vector<std::string> lines = {"draw ../outside.svg", "draw deeper/../../outside.svg",
                                          "draw " + outside,     "save " + folder.Path("outside.vxd"),
                                          "draw up/outside.svg", "draw ."};
  std::string stdoutText, err;
  for (const std::string& line : lines) {
    const std::string script = folder.Write("s.vxs", line + "\n");
    EXPECT_EQ(CommandLine({"run", script.c_str(), "--svg", out.c_str()}, stdoutText, err), 1) << line;
    EXPECT_NE(err.find("lies outside the output folder " + out.string() + " (vexa run --any-path allows it)"),
              std::string::npos)
        << line << ": " << err;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("outside.vxd")));
  // `..` is not forbidden as such: `deeper/../a.svg` resolves to a.svg inside the folder and is
  // accepted.
  const std::string inside = folder.Write("in.vxs", "draw deeper/../a.svg\nsave deeper/b.vxd\n");
  EXPECT_EQ(CommandLine({"run", inside.c_str(), "--svg", out.c_str()}, stdoutText, err), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(out / "a.svg"));
  EXPECT_TRUE(std::filesystem::exists(out / "deeper" / "b.vxd"));
  // The first refused line again. With --any-path it is still resolved against the output folder,
  // but may now leave it.
  const std::string allowed = folder.Write("any.vxs", "draw ../outside.svg\n");
  EXPECT_EQ(CommandLine({"run", allowed.c_str(), "--svg", out.c_str(), "--any-path"}, stdoutText, err), 0) << err;
  ExpectWellFormedSvg(outside);
}

TEST(VexaCommandsTest, DemoWritesTheFilesItLists) {
  TempFolder folder;
  std::string out, err;
  ASSERT_EQ(CommandLine({"demo", "--out", folder.Root().c_str()}, out, err), 0) << err;
  std::istringstream lines(out);
  std::string line;
  int svgs = 0;
  while (std::getline(lines, line)) {
    // Each output line has to read as a label, a colon with a space, and a path. Without the
    // separator, npos + 2 wraps round to 1, and the remaining text then fails the existence check.
    const std::string path = line.substr(line.find(": ") + 2);
    ASSERT_TRUE(std::filesystem::exists(path)) << line;
    // The length is tested first, because `size() - 4` would wrap round for a shorter path.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".svg") {
      ExpectWellFormedSvg(path);
      ++svgs;
    }
  }
  EXPECT_GE(svgs, 4);
}

TEST(VexaCommandsTest, CommandLineHelpAndUsageErrors) {
  std::string out, err;
  EXPECT_EQ(CommandLine({"--help"}, out, err), 0);
  for (const char* command : {"demo", "run", "render"}) EXPECT_NE(out.find(command), std::string::npos) << out;
  EXPECT_EQ(CommandLine({"run", "--help"}, out, err), 0);
  EXPECT_NE(out.find("--svg"), std::string::npos) << out;
  // With no arguments, argv holds just the program name.
  EXPECT_NE(CommandLine({}, out, err), 0);
  EXPECT_NE(CommandLine({"run"}, out, err), 0);
  EXPECT_NE(CommandLine({"render", "doc.vxd"}, out, err), 0);
  EXPECT_NE(CommandLine({"paint"}, out, err), 0);
}

TEST(VexaCommandsTest, ToolsListsEveryRegisteredToolAndVersionPrintsTheVersion) {
  std::string out, err;
  ASSERT_EQ(CommandLine({"tools"}, out, err), 0) << err;
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> listed;
  while (std::getline(lines, line)) {
    // The name ends at the first space. A line without one is taken whole, since npos as a length
    // means the rest of the string.
    const std::string name = line.substr(0, line.find(' '));
    EXPECT_NE(line.find(GToolRegistry::Summary(name)), std::string::npos) << line;
    listed.push_back(name);
  }
  // Equal vectors mean the same tools in the same order, with none missing or repeated. Comparing
  // with the registry rather than a fixed list keeps this true when tools are added.
  EXPECT_EQ(listed, GToolRegistry::Names());
  for (const char* tool : {"mirror", "dart-transfer", "multi-spread", "point-grading", "grain-line", "seam-allowance"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), tool), listed.end()) << tool;
    // An empty summary would be found in any line, so the search above cannot notice one.
    EXPECT_FALSE(GToolRegistry::Summary(tool).empty()) << tool;
  }
  ASSERT_EQ(CommandLine({"--version"}, out, err), 0);
  EXPECT_EQ(out, std::string("vexa ") + VEXA_VERSION + "\n");
}
