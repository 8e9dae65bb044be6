/*
 * Keeps a name-to-descriptor table for lookup and tests ancestry by walking the base chain.
 */
#include "host/objects/GRuntimeClass.h"

#include <cstring>
#include <map>
#include <string>

namespace {
// The local static is built on first use, so registrations from static initializers work whatever
// order the source files initialize in.
std::map<std::string, const GRuntimeClass*>& Registry() {
  static std::map<std::string, const GRuntimeClass*> registry;
  return registry;
}
}  // namespace

bool GRuntimeClass::IsDerivedFrom(const GRuntimeClass* base) const {
  for (const GRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

const GRuntimeClass* GRuntimeClass::FromName(const char* name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void GRuntimeClass::Register(const GRuntimeClass* cls) { Registry()[cls->m_lpszClassName] = cls; }
