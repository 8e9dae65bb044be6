/*
 * Turns a point about a dart's apex by a share of the signed angle from A-B to A-C. Both
 * constructors add the parents in a fixed order and then update, and ComputePosition reads them
 * back by index, so the two must change together.
 */
#include "host/sources/GSourceAnglePartPoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceAnglePartPoint, GPointSource)

GSourceAnglePartPoint::GSourceAnglePartPoint(GPoint* result, GPoint* apex, GPoint* b, GPoint* c, GData* ratio)
    : GPointSource(result) {
  for (GPoint* p : {apex, b, c}) AddSrc(p);
  AddData(ratio);
  Update();
}

GSourceAnglePartPoint::GSourceAnglePartPoint(GPoint* result, GPoint* apex, GPoint* b, GPoint* c, GPoint* moved,
                                             GData* ratio)
    : GPointSource(result) {
  for (GPoint* p : {apex, b, c, moved}) AddSrc(p);
  AddData(ratio);
  Update();
}

bool GSourceAnglePartPoint::ComputePosition(double& x, double& y) {
  const GPoint *apex = PointAt(0), *b = PointAt(1), *c = PointAt(2);
  // The parent count alone tells the two forms apart. With three parents B itself turns: ratio 0.5
  // on a 30 degree dart takes B 15 degrees towards C.
  const GPoint* turned = GetSrcCount() >= 4 ? PointAt(3) : b;
  double ratio = 0.0;
  if (!apex || !b || !c || !turned || !ValueAt(0, ratio)) return Fail("dart part point needs A, B, C and a ratio");
  // A leg end on the apex has no direction to measure an angle from.
  if (GMath::Distance(*apex, *b) == 0.0 || GMath::Distance(*apex, *c) == 0.0) {
    return Fail("dart angle is undefined: a leg end lies on the apex");
  }
  GMath::Rotate(x, y, *turned, *apex, ratio * GMath::Angle(*apex, *b, *c));
  return true;
}
