/*
 * Lays a notch of two samples along a leg. The constructor stores piece, from and at as parents 0,
 * 1 and 2 before it updates, and ComputeShape reads them by position.
 */
#include "host/sources/GOuterLineFlagSource.h"

#include "host/objects/GComLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GOuterLineFlagSource, GFlagSource)

GOuterLineFlagSource::GOuterLineFlagSource(GComLine* flag, GObject* piece, GPoint* from, GPoint* at)
    : GFlagSource(flag) {
  AddSrc(piece);
  AddSrc(from);
  AddSrc(at);
  Update();
}

bool GOuterLineFlagSource::ComputeShape(std::vector<double>& xs, std::vector<double>& ys) {
  const GPoint *from = PointAt(1), *at = PointAt(2);
  // The piece only has to be present; its contour plays no part in the result.
  if (!GetAtSrc(0) || !from || !at) return Fail("leg notch needs a piece and two points");
  double x, y;
  if (!GMath::GetExtendPoint(x, y, at->x, at->y, from->x, from->y, at->x, at->y, kNotchLength)) {
    return Fail("the leg has zero length");
  }
  xs = {at->x, x};
  ys = {at->y, y};
  return true;
}
