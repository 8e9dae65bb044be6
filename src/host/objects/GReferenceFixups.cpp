#include "host/objects/GReferenceFixups.h"

void GReferenceFixups::Add(GObject** slot, long id, std::string place) {
  *slot = nullptr;
  m_fixups.push_back({slot, id, std::move(place)});
}

std::string GReferenceFixups::Resolve(const std::unordered_map<long, GObject*>& objects) const {
  for (const Fixup& f : m_fixups) {
    if (f.id == 0) continue;
    auto it = objects.find(f.id);
    if (it == objects.end()) return f.place + ": no object with id " + std::to_string(f.id);
    *f.slot = it->second;
  }
  return std::string();
}
