/*
 * Names the leg points of a diamond opening once five members are present.
 */
#include "host/sources/GPleatDiamSource.h"

VEXA_IMPLEMENT_CLASS(GPleatDiamSource, GPleatSource)

int GPleatDiamSource::GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const {
  return MemberCount() >= 5 ? LegsFromMembers(0, 1, 4, 3, d, e, f, g) : 0;
}
