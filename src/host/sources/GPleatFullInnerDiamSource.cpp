/*
 * Arranges the parents of an inner dart into its closed contour. They are stored as S, E and the
 * two curves, and ContourMembers interleaves them so that each curve stands between its end
 * points.
 */
#include "host/sources/GPleatFullInnerDiamSource.h"

#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GPleatFullInnerDiamSource, GPleatSource)

GPleatFullInnerDiamSource::GPleatFullInnerDiamSource(GOutline* outline, GObject* piece, GPoint* s, GPoint* e,
                                                     GCurve* curve1, GCurve* curve2)
    : GPleatSource(outline, piece) {
  for (GObject* o : std::initializer_list<GObject*>{s, e, curve1, curve2}) AddSrc(o);
}

std::vector<GObject*> GPleatFullInnerDiamSource::ContourMembers() const {
  if (GetSrcCount() < 4) return {};
  return {GetAtSrc(0), GetAtSrc(2), GetAtSrc(1), GetAtSrc(3)};
}
