// What the tests of the dart tools read off a piece: its outline members without the closing
// repeat, and whether an object has a record of a given class.
#pragma once
#include <vector>

#include "host/document/GPattern.h"
#include "host/sources/GOutlineSource.h"

namespace dart_inspection {

inline std::vector<GObject*> Members(const GPattern* piece) {
  const GOutlineSource* record = piece->GetOutlineSource();
  std::vector<GObject*> members;
  for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
  if (members.size() > 1 && members.back() == members.front()) members.pop_back();
  return members;
}

template <class Record>
bool HasRecord(const GObject* o) {
  return o && o->GetSource() && o->GetSource()->Is<Record>();
}
}  // namespace dart_inspection
