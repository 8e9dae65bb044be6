/*
 * Describes a dart between two curves whose parents are stored by role, not in contour order.
 * ContourMembers rearranges them for the base's Compute, and GetPleatPoints uses NextTo to find
 * the inner end of each leg.
 */
#include "host/sources/GPleatFullDiamSource.h"

#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GPleatFullDiamSource, GPleatSource)

GPleatFullDiamSource::GPleatFullDiamSource(GOutline* outline, GObject* piece, GPoint* s, GPoint* e1, GPoint* e2,
                                           GCurve* curve1, GCurve* curve2)
    : GPleatSource(outline, piece) {
  // This order fixes the parent indices 0 to 4 that the other methods rely on.
  for (GObject* o : std::initializer_list<GObject*>{s, e1, e2, curve1, curve2}) AddSrc(o);
}

std::vector<GObject*> GPleatFullDiamSource::ContourMembers() const {
  // With fewer than five parents the contour is empty, which Compute does not report as
  // degenerate.
  if (GetSrcCount() < 5) return {};
  return {GetAtSrc(1), GetAtSrc(3), GetAtSrc(0), GetAtSrc(4), GetAtSrc(2)};
}

GPoint* GPleatFullDiamSource::NextTo(const GCurve* curve, const GPoint* end) const {
  const GCurveSource* record = curve ? curve->GetCurveSource() : nullptr;
  // The end may be first or last in the curve's record: with 4 points, index 0 gives point 1 and
  // index 3 gives point 2. An end in the middle, or a missing curve or record, falls back to S.
  const int i = record ? record->FindSrc(end) : -1;
  GPoint* next = nullptr;
  if (i == 0) next = record->GetAtPoint(1);
  if (i > 0 && i == record->GetPointSize() - 1) next = record->GetAtPoint(i - 1);
  return next ? next : ParentAs<GPoint>(0);
}

int GPleatFullDiamSource::GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const {
  GPoint* e1 = ParentAs<GPoint>(1);
  GPoint* e2 = ParentAs<GPoint>(2);
  GPoint* apex1 = NextTo(ParentAs<GCurve>(3), e1);
  GPoint* apex2 = NextTo(ParentAs<GCurve>(4), e2);
  if (!e1 || !e2 || !apex1 || !apex2 || !d || !e || !f || !g) return 0;
  *d = e1;
  *e = apex1;
  *f = e2;
  *g = apex2;
  return 1;
}
