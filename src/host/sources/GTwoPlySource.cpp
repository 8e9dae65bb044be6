/*
 * Describes the two ends of the wedge as openings: index 1 repeats index 0 with both corner pairs
 * swapped.
 */
#include "host/sources/GTwoPlySource.h"

VEXA_IMPLEMENT_CLASS(GTwoPlySource, GPlySource)

int GTwoPlySource::GetPleatCount() const { return MemberCount() == kCorners ? 2 : 0; }

int GTwoPlySource::GetPleatPointsAt(GPoint** d, GPoint** e, GPoint** f, GPoint** g, int i) const {
  if (i < 0 || i >= GetPleatCount()) return 0;
  return i == 0 ? Opening(0, 1, 3, 2, d, e, f, g) : Opening(1, 0, 2, 3, d, e, f, g);
}
