// Maps a tool's command name ("mirror", "dart-transfer", ...) to a factory, so that the
// script player, the robustness tests and a desktop host find every tool in one place.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GDesignView;
class GDocument;
class GTool;

class GToolRegistry {
 public:
  using Factory = std::function<std::unique_ptr<GTool>(GDocument*, GDesignView*)>;

  static void Register(const std::string& name, Factory factory);
  // A new tool of that command, or null when no tool has that name.
  static std::unique_ptr<GTool> Create(const std::string& name, GDocument* document, GDesignView* view);
  // Every registered command name, sorted.
  static std::vector<std::string> Names();

  template <class Tool>
  static void Register(const std::string& name) {
    Register(name, [](GDocument* d, GDesignView* v) { return std::unique_ptr<GTool>(new Tool(d, v)); });
  }
};
