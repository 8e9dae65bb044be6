// What the tests of the one-cut spreads read off a new piece: its outline members, whether it
// holds a member, and the member derived from a base point by a record of a given class; and
// the table row that chooses a half.
#pragma once
#include <algorithm>
#include <ostream>
#include <vector>

#include "host/document/GPattern.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"

namespace one_cut {

inline std::vector<GObject*> Members(GPattern* made) {
  std::vector<GObject*> members;
  GOutlineSource* record = made->GetOutlineSource();
  for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
  return members;
}

inline bool Holds(GPattern* made, const GObject* member) {
  const std::vector<GObject*> m = Members(made);
  return std::find(m.begin(), m.end(), member) != m.end();
}

// The outline point of the new piece whose record of class R has `base` as its parent `at`.
template <class R>
GPoint* DerivedFrom(GPattern* made, const GPoint* base, int at) {
  for (GObject* o : Members(made)) {
    GSource* record = o->Is<GPoint>() ? o->GetSource() : nullptr;
    if (record && record->Is<R>() && record->GetAtSrc(at) == base) return static_cast<GPoint*>(o);
  }
  return nullptr;
}

// A click that chooses a half, in the piece's frame, and whether that is the side half.
struct HalfCase {
  const char* what;
  double x, y;
  bool sideHalf;
};
inline void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.what; }

}  // namespace one_cut
