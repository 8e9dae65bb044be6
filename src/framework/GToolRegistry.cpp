#include "framework/GToolRegistry.h"

#include <algorithm>
#include <map>

#include "host/toolbase/GTool.h"

namespace {
std::map<std::string, GToolRegistry::Factory>& Factories() {
  static std::map<std::string, GToolRegistry::Factory> factories;
  return factories;
}
}  // namespace

void GToolRegistry::Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

std::unique_ptr<GTool> GToolRegistry::Create(const std::string& name, GDocument* document, GDesignView* view) {
  auto it = Factories().find(name);
  if (it == Factories().end()) return nullptr;
  return it->second(document, view);
}

std::vector<std::string> GToolRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}
