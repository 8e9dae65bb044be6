// Every registered tool comes with an example script that starts it and with tests that name
// its class, so that a tool cannot be registered untested.
#include <gtest/gtest.h>

#include <cctype>

#include "CatalogSources.h"
#include "framework/GToolRegistry.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "tools/GToolCatalog.h"

namespace {
using namespace catalog_sources;

// The cast is needed because isalnum is undefined for negative values other than EOF, which bytes
// of UTF-8 text become where char is signed.
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text names the identifier as a whole word.
bool NamesIdentifier(const std::string& text, const std::string& identifier) {
  // Resuming one character after a rejected match lets a later whole-word occurrence still count.
  for (size_t at = text.find(identifier); at != std::string::npos; at = text.find(identifier, at + 1)) {
    const size_t end = at + identifier.size();
    // The position checks come first so that neither index leaves the text; in
    // "XGToolMirrorPattern" the match at 1 is rejected by the X at 0.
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
  // With an empty registry the loop below would pass without checking anything.
  ASSERT_FALSE(GToolRegistry::Names().empty());
  for (const std::string& name : GToolRegistry::Names()) {
    const std::unique_ptr<GTool> tool = GToolRegistry::Create(name, &document, &view);
    // Fatal, since the tool is dereferenced next; the expectations further down are not, so one
    // run reports every tool that lacks something.
    ASSERT_NE(tool, nullptr) << name;
    const std::string className = ClassName(*tool);
    bool example = false;
    // Examples() drops scripts that do not parse, so a tool started only by such a script fails
    // here.
    for (const Example& e : examples) example = example || StartsTool(e, name);
    EXPECT_TRUE(example) << "tool " << name << " (" << className << "): no examples/*.vxs has \"tool " << name
                         << "\"";
    bool tested = false;
    // Only .cpp files are searched, so a class named just in a header does not count.
    for (const auto& [path, text] : sources) tested = tested || NamesIdentifier(text, className);
    EXPECT_TRUE(tested) << "tool " << name << ": no test source under tests/ names " << className;
  }
}
}  // namespace
