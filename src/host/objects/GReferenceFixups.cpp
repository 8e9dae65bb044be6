#include "host/objects/GReferenceFixups.h"

void GReferenceFixups::Add(GObject** slot, long id, std::string place) {
  *slot = nullptr;
  m_fixups.push_back({slot, id, std::move(place)});
}

std::string GReferenceFixups::Resolve(const std::unordered_map<long, GObject*>& objects) const {
  // Check every id before filling any slot, so that a failed load leaves no half-made links.
  for (const Fixup& f : m_fixups) {
    if (f.id != 0 && objects.find(f.id) == objects.end()) {
      return f.place + ": no object with id " + std::to_string(f.id);
    }
  }
  for (const Fixup& f : m_fixups) {
    if (f.id != 0) *f.slot = objects.at(f.id);
  }
  return std::string();
}
