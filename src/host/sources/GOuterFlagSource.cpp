/*
 * Builds a notch as a line of two samples. The constructor stores the piece and the point as
 * parents 0 and 1 before it updates, and ComputeShape reads them back by those positions.
 */
#include "host/sources/GOuterFlagSource.h"

#include "host/objects/GComLine.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GOuterFlagSource, GFlagSource)

GOuterFlagSource::GOuterFlagSource(GComLine* flag, GObject* piece, GPoint* at) : GFlagSource(flag) {
  AddSrc(piece);
  AddSrc(at);
  Update();
}

bool GOuterFlagSource::ComputeShape(std::vector<double>& xs, std::vector<double>& ys) {
  const GOutline* piece = ParentAs<GOutline>(0);
  const GPoint* at = PointAt(1);
  if (!piece || !at) return Fail("outer flag needs a piece and a point");
  double nx, ny;
  if (!InwardNormal(*piece, at->x, at->y, nx, ny)) return Fail("the piece's contour has no direction at the point");
  // The first sample is the outline point itself; the second lies kNotchLength times the normal
  // away from it.
  xs = {at->x, at->x + kNotchLength * nx};
  ys = {at->y, at->y + kNotchLength * ny};
  return true;
}
