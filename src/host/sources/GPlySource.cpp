/*
 * Offers the single opening of a four-cornered ply as two legs. GetPleatPointsAt checks the index
 * against GetPleatCount, and Opening tests the mouth before any output is filled.
 */
#include "host/sources/GPlySource.h"

#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GPlySource, GOutlineSource)

int GPlySource::GetPleatCount() const { return MemberCount() == kCorners ? 1 : 0; }

int GPlySource::GetPleatPointsAt(GPoint** d, GPoint** e, GPoint** f, GPoint** g, int i) const {
  return i >= 0 && i < GetPleatCount() ? Opening(3, 2, 0, 1, d, e, f, g) : 0;
}

int GPlySource::Opening(int i, int j, int k, int l, GPoint** d, GPoint** e, GPoint** f, GPoint** g) const {
  const GPoint* mouth1 = ParentAs<GPoint>(i);
  const GPoint* mouth2 = ParentAs<GPoint>(k);
  // The comparison is exact, so even a tiny gap counts as open. A missing point is left for
  // LegsFromMembers to refuse.
  if (mouth1 && mouth2 && mouth1->x == mouth2->x && mouth1->y == mouth2->y) return 0;
  return LegsFromMembers(i, j, k, l, d, e, f, g);
}

bool GPlySource::CanDropInputs(const std::unordered_set<const GObject*>&) const { return false; }
