/*
 * Extends an outline record with a link to its piece and the leg points of a simple dart.
 */
#include "host/sources/GPleatSource.h"

#include "host/objects/GFieldExchange.h"

VEXA_IMPLEMENT_CLASS(GPleatSource, GOutlineSource)

GPleatSource::GPleatSource(GOutline* outline, GObject* piece) : GOutlineSource(outline), m_pPattern(piece) {}

int GPleatSource::GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const {
  return MemberCount() >= 3 ? LegsFromMembers(0, 1, 2, 1, d, e, f, g) : 0;
}

bool GPleatSource::CanDropInputs(const std::unordered_set<const GObject*>&) const { return false; }

void GPleatSource::Serialize(GFieldExchange& fx) {
  GOutlineSource::Serialize(fx);
  // The piece is a field, not a parent, so it has to be written separately and does not count as a
  // contour member.
  fx.Reference("piece", m_pPattern);
}
