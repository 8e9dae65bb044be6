// Every registered tool comes with an example script that starts it and with tests that name
// its class, so that a tool cannot be registered untested.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "CatalogSources.h"
#include "framework/GToolRegistry.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "tools/GToolCatalog.h"

namespace {
using namespace catalog_sources;

// Checks the tool registry against the source tree. Both catalog tests fill the registry first,
// then create each registered tool on an empty document and view, because the class name is taken
// from a live tool object. That name is then looked up as a whole word in the test sources, or as
// a header under the tool's subsystem folder, while example scripts are matched by the registered
// name. Mismatches are reported with EXPECT, so one run lists them for all tools it reaches.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text names the identifier as a whole word.
bool NamesIdentifier(const std::string& text, const std::string& identifier) {
  // The search resumes one character after a rejected hit, so a longer name containing the
  // identifier does not hide a whole-word use later in the text.
  for (size_t at = text.find(identifier); at != std::string::npos; at = text.find(identifier, at + 1)) {
    const size_t end = at + identifier.size();
    // The position tests come first and keep the neighbour reads inside the text. In "class
    // GToolMirrorPatternTest" the hit spans 6 to 24 and text[24] is 'T', so it is rejected.
    if ((at == 0 || !IsIdentifierChar(text[at - 1])) && (end == text.size() || !IsIdentifierChar(text[end]))) {
      return true;
    }
  }
  return false;
}

TEST(ToolCatalogTest, NamesIdentifierMatchesWholeWordsOnly) {
  EXPECT_TRUE(NamesIdentifier("#include \"tools/piece/GToolMirrorPattern.h\"", "GToolMirrorPattern"));
  EXPECT_TRUE(NamesIdentifier("GToolMirrorPattern tool{&doc, &view};", "GToolMirrorPattern"));
  EXPECT_FALSE(NamesIdentifier("class GToolMirrorPatternTest", "GToolMirrorPattern"));
  EXPECT_FALSE(NamesIdentifier("XGToolMirrorPattern", "GToolMirrorPattern"));
}

TEST(ToolCatalogTest, EveryRegisteredToolHasAnExampleScriptAndTests) {
  GToolCatalog::RegisterAll();
  const std::vector<Example> examples = Examples();
  const auto sources = TestSources();
  GDocument document;
  GDesignView view(&document);
  // With an empty registry the loop would check nothing and the test would pass.
  ASSERT_FALSE(GToolRegistry::Names().empty());
  for (const std::string& name : GToolRegistry::Names()) {
    const std::unique_ptr<GTool> tool = GToolRegistry::Create(name, &document, &view);
    // Fatal, since the next statement dereferences the tool.
    ASSERT_NE(tool, nullptr) << name;
    const std::string className = ClassName(*tool);
    bool example = false;
    for (const Example& e : examples) example = example || StartsTool(e, name);
    EXPECT_TRUE(example) << "tool " << name << " (" << className << "): no examples/*.vxs has \"tool " << name
                         << "\"";
    bool tested = false;
    for (const auto& [path, text] : sources) tested = tested || NamesIdentifier(text, className);
    EXPECT_TRUE(tested) << "tool " << name << ": no test source under tests/ names " << className;
  }
}
// The subsystem a tool is registered with is the folder its class lives in, which front ends
// group their menus by.
TEST(ToolCatalogTest, EveryRegisteredToolNamesTheFolderOfItsClassAsItsSubsystem) {
  GToolCatalog::RegisterAll();
  GDocument document;
  GDesignView view(&document);
  for (const std::string& name : GToolRegistry::Names()) {
    const std::string className = ClassName(*GToolRegistry::Create(name, &document, &view));
    const std::string subsystem = GToolRegistry::Subsystem(name);
    EXPECT_FALSE(subsystem.empty()) << "tool " << name << " is registered without a subsystem";
    const std::filesystem::path header =
        std::filesystem::path(VEXA_SOURCE_DIR) / "src" / "tools" / subsystem / (className + ".h");
    // An empty subsystem has already failed above; passing here avoids a second message about a
    // path without its folder.
    EXPECT_TRUE(subsystem.empty() || std::filesystem::exists(header))
        << "tool " << name << ": subsystem \"" << subsystem << "\" has no " << header;
  }
}
}  // namespace
