/*
 * Turns a point about a centre by an angle stored in degrees; the conversion to and from radians
 * happens here, around the geometry helpers.
 */
#include "host/sources/GSourceRotatePoint.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GSourceRotatePoint, GPointSource)

GSourceRotatePoint::GSourceRotatePoint(GPoint* result, GPoint* centre, GPoint* from, GData* angle)
    : GPointSource(result) {
  AddSrc(centre);
  AddSrc(from);
  AddData(angle);
  // Measured before Update can move the result. Only its direction counts: about (0,0) from (1,0),
  // a result at (0,2) offers 90 degrees.
  if (result && centre && from) AdoptUnsetValue(0, GMath::Degree(GMath::Angle(*centre, *from, *result)));
  Update();
}

bool GSourceRotatePoint::ComputePosition(double& x, double& y) {
  const GPoint *centre = PointAt(0), *from = PointAt(1);
  double degrees = 0.0;
  if (!centre || !from || !ValueAt(0, degrees)) return Fail("turned point needs a centre, a point and an angle");
  GMath::Rotate(x, y, *from, *centre, GMath::Radian(degrees));
  return true;
}
