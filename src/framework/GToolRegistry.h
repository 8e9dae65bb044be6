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

  // `summary`: what the tool does, in one line, for the list of tools a front end shows;
  // `subsystem`: the group a front end lists it in (the tool's folder: "piece", "dart", ...).
  static void Register(const std::string& name, Factory factory, const std::string& summary = std::string(),
                       const std::string& subsystem = std::string());
  // A new tool of that command, or null when no tool has that name.
  static std::unique_ptr<GTool> Create(const std::string& name, GDocument* document, GDesignView* view);
  // Every registered command name, sorted.
  static std::vector<std::string> Names();
  // The tool's one-line summary (empty when it was registered without one or is unknown).
  static std::string Summary(const std::string& name);
  // The tool's subsystem (empty when it was registered without one or is unknown).
  static std::string Subsystem(const std::string& name);

  template <class Tool>
  static void Register(const std::string& name, const std::string& summary = std::string(),
                       const std::string& subsystem = std::string()) {
    Register(
        name, [](GDocument* d, GDesignView* v) { return std::unique_ptr<GTool>(new Tool(d, v)); }, summary, subsystem);
  }
};
