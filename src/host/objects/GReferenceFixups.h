// References read while loading, as (slot, id) pairs, resolved once every object exists.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class GObject;

class GReferenceFixups {
 public:
  // Records that *slot must point at the object with `id` (0 stands for null); `place`
  // names where the reference was read, for the error message.
  void Add(GObject** slot, long id, std::string place);
  // Fills every slot and returns an empty string; or fills none and returns a message
  // naming the first id that no object has.
  std::string Resolve(const std::unordered_map<long, GObject*>& objects) const;

 private:
  struct Fixup {
    GObject** slot;
    long id;
    std::string place;
  };
  std::vector<Fixup> m_fixups;
};
