/*
 * Stores factories with their descriptions in one process-wide map keyed by command name. Register
 * fills it, and the other calls look names up without adding any, so an unknown name yields null
 * or an empty string.
 */
#include "framework/GToolRegistry.h"

#include <algorithm>
#include <map>

#include "host/toolbase/GTool.h"

namespace {
struct Entry {
  GToolRegistry::Factory factory;
  std::string summary;
  std::string subsystem;
};

std::map<std::string, Entry>& Factories() {
  // Built on the first call, so a Register that runs during static initialisation of another
  // source file finds the map ready.
  static std::map<std::string, Entry> factories;
  return factories;
}
}  // namespace

void GToolRegistry::Register(const std::string& name, Factory factory, const std::string& summary,
                             const std::string& subsystem) {
  // Registering a name again replaces the whole entry, its summary and subsystem included.
  Factories()[name] = {std::move(factory), summary, subsystem};
}

std::unique_ptr<GTool> GToolRegistry::Create(const std::string& name, GDocument* document, GDesignView* view) {
  auto it = Factories().find(name);
  if (it == Factories().end()) return nullptr;
  return it->second.factory(document, view);
}

std::vector<std::string> GToolRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Factories()) names.push_back(name);
  return names;
}

std::string GToolRegistry::Summary(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? std::string() : it->second.summary;
}

std::string GToolRegistry::Subsystem(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? std::string() : it->second.subsystem;
}
