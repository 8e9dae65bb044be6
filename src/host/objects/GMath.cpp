/*
 * Adapts calls made with loose coordinates or GPoint objects to the GVec2 functions of GPlane and
 * GPolylineSampling, and copies the results back through reference parameters. The geometry itself
 * is mostly decided there; the unit conversions and the snapping in GetRelativePositon are worked
 * out here. No state is held here, so no call depends on an earlier one.
 */
#include "host/objects/GMath.h"

#include <cmath>
#include <numbers>

#include "host/objects/GPoint.h"
#include "plane/GPlane.h"
#include "plane/GPolylineSampling.h"

namespace {
GVec2 V(const GPoint& p) { return {p.x, p.y}; }
// v arrives as a finished value, so x and y may be the very variables the inputs were read from.
void Out(GVec2 v, double& x, double& y) {
  x = v.x;
  y = v.y;
}
}  // namespace

double GMath::Distance(double x1, double y1, double x2, double y2) { return GPlane::Distance({x1, y1}, {x2, y2}); }
double GMath::Distance(const GPoint& a, const GPoint& b) { return GPlane::Distance(V(a), V(b)); }

double GMath::Angle(double ax, double ay, double x1, double y1, double x2, double y2) {
  return GPlane::Angle({ax, ay}, {x1, y1}, {x2, y2});
}
double GMath::Angle(const GPoint& apex, const GPoint& a, const GPoint& b) { return GPlane::Angle(V(apex), V(a), V(b)); }
double GMath::Radian(double degrees) { return degrees * std::numbers::pi / 180.0; }
double GMath::Degree(double radians) { return radians * 180.0 / std::numbers::pi; }

int GMath::Direct(double x1, double y1, double x2, double y2, double x3, double y3) {
  return GPlane::Direct({x1, y1}, {x2, y2}, {x3, y3});
}
int GMath::Direct(const GPoint& a, const GPoint& b, const GPoint& c) { return GPlane::Direct(V(a), V(b), V(c)); }

double GMath::SignedArea(const double* xs, const double* ys, int n) { return GPolylineSampling::SignedArea(xs, ys, n); }
int GMath::Direct(const double* xs, const double* ys, int n) { return GPolylineSampling::Direction(xs, ys, n); }

void GMath::Rotate(double& x, double& y, double px, double py, double cx, double cy, double angle) {
  Out(GPlane::Rotate({px, py}, {cx, cy}, angle), x, y);
}
void GMath::Rotate(double& x, double& y, const GPoint& p, const GPoint& centre, double angle) {
  Out(GPlane::Rotate(V(p), V(centre), angle), x, y);
}

// The line comes first and the point last here, while Reflect takes the point first; keep the swap
// when editing either overload.
void GMath::GetSymmetryPoint(double& x, double& y, double ax, double ay, double bx, double by, double px,
                             double py) {
  Out(GPlane::Reflect({px, py}, {ax, ay}, {bx, by}), x, y);
}
void GMath::GetSymmetryPoint(double& x, double& y, const GPoint& a, const GPoint& b, const GPoint& p) {
  Out(GPlane::Reflect(V(p), V(a), V(b)), x, y);
}

int GMath::MapPoint(double& x, double& y, double px, double py, double ax, double ay, double bx, double by) {
  GVec2 foot;
  const bool found = GPlane::Foot({px, py}, {ax, ay}, {bx, by}, foot);
  // x and y are written even when no foot was found, unlike in IntersectPoint.
  Out(foot, x, y);
  return found ? 1 : 0;
}

int GMath::GetVertPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx, double aty,
                        double length) {
  // The standing point moves ahead of the line in the argument list, and the length goes in as the
  // across part. For the line (0,0)->(1,0), standing at (5,0) with length 2, the result is (5,2).
  return Displacement(x, y, atx, aty, ax, ay, bx, by, 0.0, length);
}

int GMath::GetExtendPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx, double aty,
                          double length) {
  // Same call with the length as the along part: from (5,0) in the direction (0,0)->(1,0), length
  // 3 gives (8,0).
  return Displacement(x, y, atx, aty, ax, ay, bx, by, length, 0.0);
}

int GMath::Displacement(double& x, double& y, double px, double py, double ax, double ay, double bx, double by,
                        double along, double across) {
  GVec2 moved;
  const bool done = GPlane::Displace({px, py}, {ax, ay}, {bx, by}, along, across, moved);
  // x and y are overwritten whatever the outcome, so only the return value tells a caller that the
  // move failed.
  Out(moved, x, y);
  return done ? 1 : 0;
}

void GMath::RelativePoint(double& x, double& y, const GPoint& from1, const GPoint& from2, const GPoint& to1,
                          const GPoint& to2, const GPoint& p) {
  // Carrying (0,0)-(1,0) onto (0,0)-(0,2) turns by 90 degrees and doubles lengths, so p = (1,1)
  // lands on (-2,2).
  Out(GPlane::Similar(V(p), V(from1), V(from2), V(to1), V(to2)), x, y);
}

int GMath::IntersectPoint(double& x, double& y, double a1x, double a1y, double a2x, double a2y, double b1x,
                          double b1y, double b2x, double b2y) {
  GVec2 crossing;
  // Returning before Out keeps the caller's previous x and y when there is no crossing.
  if (!GPlane::Intersect({a1x, a1y}, {a2x, a2y}, {b1x, b1y}, {b2x, b2y}, crossing)) return 0;
  Out(crossing, x, y);
  return 1;
}
int GMath::IntersectPoint(double& x, double& y, const GPoint& a1, const GPoint& a2, const GPoint& b1,
                          const GPoint& b2) {
  return IntersectPoint(x, y, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
}

double GMath::Scale(double x, double y, double x1, double y1, double x2, double y2) {
  return GPlane::Scale({x, y}, {x1, y1}, {x2, y2});
}
double GMath::Scale(const GPoint& p, const GPoint& a, const GPoint& b) { return GPlane::Scale(V(p), V(a), V(b)); }

int GMath::GetRelativePositon(double* x, double* y, double firstx, double firsty, double secondx, double secondy) {
  const double d = Distance(firstx, firsty, secondx, secondy);
  // Coincident points have no direction. 256 cannot be mistaken for a snapped direction, as it is
  // not a multiple of 45.
  if (d == 0.0) return 256;
  const double degrees = Degree(std::atan2(secondy - firsty, secondx - firstx));
  // 47 degrees rounds to 45, is 2 away and snaps; 52 also rounds to 45 but is 7 away, so the point
  // is left alone.
  const int nearest = static_cast<int>(std::lround(degrees / 45.0)) * 45;
  if (std::fabs(degrees - nearest) > 5.0) return 256;
  // The point is turned about the first one at its old distance d, not projected onto the
  // direction, so the length between them is kept.
  const double r = Radian(nearest);
  *x = firstx + d * std::cos(r);
  *y = firsty + d * std::sin(r);
  // Brings negative directions into 0 to 315: -45 becomes 315, and both -180 and 180 give 180.
  return (nearest + 360) % 360;
}

bool GMath::IsFinite(double v) { return std::isfinite(v); }
