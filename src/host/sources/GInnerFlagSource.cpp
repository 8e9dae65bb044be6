/*
 * Draws a small cross around its parent point as a single run of five samples.
 */
#include "host/sources/GInnerFlagSource.h"

#include "host/objects/GComLine.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GInnerFlagSource, GFlagSource)

GInnerFlagSource::GInnerFlagSource(GComLine* flag, GPoint* at) : GFlagSource(flag) {
  AddSrc(at);
  Update();
}

bool GInnerFlagSource::ComputeShape(std::vector<double>& xs, std::vector<double>& ys) {
  const GPoint* at = PointAt(0);
  if (!at) return Fail("inner flag needs a point");
  const double a = kMarkArm;
  // At (1,1) the run is (0.75,1), (1.25,1), (1,1), (1,1.25), (1,0.75); without the third sample a
  // diagonal would join the strokes.
  xs = {at->x - a, at->x + a, at->x, at->x, at->x};
  ys = {at->y, at->y, at->y, at->y + a, at->y - a};
  return true;
}
