// References read while loading, as (slot, id) pairs, resolved once every object exists. Each
// keeps where it was read, for the error message: a text (GReferenceFixups), or what a reader
// spells out only when a message needs it.
#pragma once
#include <concepts>
#include <string>
#include <unordered_map>
#include <vector>

class GObject;

template <class Place>
class GReferenceFixupsAt {
 public:
  // Records that *slot must point at the object with `id` (0 stands for null).
  void Add(GObject** slot, long id, Place place) {
    *slot = nullptr;
    m_fixups.push_back({slot, id, std::move(place)});
  }
  // Fills every slot and returns an empty string; or fills none and returns a message naming
  // the first id that no object has, at the place `spell(place)` gives.
  template <class Spell>
  std::string Resolve(const std::unordered_map<long, GObject*>& objects, Spell spell) const {
    // Check every id before filling any slot, so that a failed load leaves no half-made links.
    for (const Fixup& f : m_fixups) {
      if (f.id != 0 && objects.find(f.id) == objects.end()) {
        return spell(f.place) + ": no object with id " + std::to_string(f.id);
      }
    }
    for (const Fixup& f : m_fixups) {
      if (f.id != 0) *f.slot = objects.at(f.id);
    }
    return std::string();
  }
  std::string Resolve(const std::unordered_map<long, GObject*>& objects) const
    requires std::same_as<Place, std::string>
  {
    return Resolve(objects, [](const std::string& place) { return place; });
  }

 private:
  struct Fixup {
    GObject** slot;
    long id;
    Place place;
  };
  std::vector<Fixup> m_fixups;
};

using GReferenceFixups = GReferenceFixupsAt<std::string>;
