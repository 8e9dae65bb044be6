// What the repository holds for the registered tools: the example scripts under examples/
// (parsed, with the document beside each when there is one), the test sources under tests/,
// and a tool's class name, for the tests that run over every registered tool.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GEventScriptParser.h"
#include "host/toolbase/GTool.h"

namespace catalog_sources {
inline std::filesystem::path SourceRoot() { return VEXA_SOURCE_DIR; }

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Example {
  std::filesystem::path script;
  std::filesystem::path document;  // empty: the sample document
  GEventScript events;
};

// Every example script that parses (a script that does not fails its own ctest run).
inline std::vector<Example> Examples() {
  std::vector<Example> examples;
  for (const auto& entry : std::filesystem::directory_iterator(SourceRoot() / "examples")) {
    if (entry.path().extension() != ".vxs") continue;
    Example example;
    example.script = entry.path();
    std::filesystem::path document = entry.path();
    document.replace_extension(".vxd");
    if (std::filesystem::exists(document)) example.document = document;
    std::string error;
    if (GEventScriptParser::Parse(ReadText(entry.path()), entry.path().filename().string(), example.events, error)) {
      examples.push_back(std::move(example));
    }
  }
  return examples;
}

inline bool StartsTool(const Example& example, const std::string& tool) {
  for (const GScriptEvent& event : example.events.events) {
    if (event.kind == GScriptEventKind::Tool && event.name == tool) return true;
  }
  return false;
}

// The test sources (*.cpp) under tests/, with their text.
inline std::vector<std::pair<std::filesystem::path, std::string>> TestSources() {
  std::vector<std::pair<std::filesystem::path, std::string>> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / "tests")) {
    if (entry.is_regular_file() && entry.path().extension() == ".cpp") {
      sources.emplace_back(entry.path(), ReadText(entry.path()));
    }
  }
  return sources;
}

// The dynamic class name of a tool, demangled ("GToolMirrorPattern").
inline std::string ClassName(const GTool& tool) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(tool).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? name.get() : typeid(tool).name();
}
}  // namespace catalog_sources
