// The commands of `vexa` end to end: run a script with --in, --out and --svg, render a
// document, the demo, and the command line itself.
#include "app/GVexaCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/GCommandLine.h"
#include "app/TempFolder.h"
#include "support/XmlCheck.h"

namespace {
const char* kMirrorScript =
    "tool mirror\n"
    "piece Sleeve\n"
    "click B\n"
    "click E\n"
    "click @local 8,25\n"
    "expect pieces 4\n"
    "draw mirrored.svg\n";

void ExpectWellFormedSvg(const std::string& path) {
  const XmlCheck check = XmlCheck::Parse(TempFolder::Read(path));
  EXPECT_TRUE(check.wellFormed) << path << ": " << check.error;
  EXPECT_FALSE(check.Named("polygon").empty()) << path;
}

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
  EXPECT_NE(TempFolder::Read(drawing).find("镜像"), std::string::npos);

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

TEST(VexaCommandsTest, UnreadableInputsAreErrorsThatNameTheFile) {
  TempFolder folder;
  const std::string missing = folder.Path("missing.vxd");
  const std::string garbage = folder.Write("garbage.vxd", "this is no pattern document");
  const std::string script = folder.Write("empty.vxs", "");
  const std::string drawing = folder.Path("out.svg");
  std::string out, err;
  EXPECT_EQ(CommandLine({"run", folder.Path("nope.vxs").c_str()}, out, err), 1);
  EXPECT_NE(err.find(folder.Path("nope.vxs")), std::string::npos) << err;
  EXPECT_EQ(CommandLine({"run", script.c_str(), "--in", missing.c_str()}, out, err), 1);
  EXPECT_NE(err.find(missing), std::string::npos) << err;
  EXPECT_EQ(CommandLine({"render", garbage.c_str(), "--svg", drawing.c_str()}, out, err), 1);
  EXPECT_NE(err.find(garbage), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(drawing));
}

TEST(VexaCommandsTest, DemoWritesTheFilesItLists) {
  TempFolder folder;
  std::string out, err;
  ASSERT_EQ(CommandLine({"demo", "--out", folder.Root().c_str()}, out, err), 0) << err;
  std::istringstream lines(out);
  std::string line;
  int svgs = 0;
  while (std::getline(lines, line)) {
    const std::string path = line.substr(line.find(": ") + 2);
    ASSERT_TRUE(std::filesystem::exists(path)) << line;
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
  EXPECT_NE(CommandLine({}, out, err), 0);
  EXPECT_NE(CommandLine({"run"}, out, err), 0);
  EXPECT_NE(CommandLine({"render", "doc.vxd"}, out, err), 0);
  EXPECT_NE(CommandLine({"paint"}, out, err), 0);
}
