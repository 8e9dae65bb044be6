/*
 * Runs the evaluation shared by flag records. Compute checks the result's class, lets the subclass
 * fill local vectors through ComputeShape, and hands them to the polyline once they prove finite;
 * on failure the old samples stay. InwardNormal is a separate helper that combines the direction
 * of the nearest segment with the outline's winding to tell which way is inside.
 */
#include "host/sources/GFlagSource.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_ABSTRACT_CLASS(GFlagSource, GSource)

GFlagSource::GFlagSource(GPolyline* flag) : GSource(flag) {}

GPolyline* GFlagSource::GetFlag() const { return ResultAs<GPolyline>(); }

const GPoint* GFlagSource::PointAt(int i) const { return ParentAs<GPoint>(i); }

// Returns false so that a subclass can set the status and stop in one return statement.
bool GFlagSource::Fail(const char* why) {
  SetStatus(GSourceStatus::Degenerate, why);
  return false;
}

void GFlagSource::Compute() {
  GPolyline* flag = GetFlag();
  if (!flag) {
    Fail("the result is not a polyline");
    return;
  }
  std::vector<double> xs, ys;
  // ComputeShape has set the status with its own reason, which a second Fail here would overwrite.
  if (!ComputeShape(xs, ys)) return;
  const auto finite = [](double v) { return GMath::IsFinite(v); };
  if (!std::all_of(xs.begin(), xs.end(), finite) || !std::all_of(ys.begin(), ys.end(), finite)) {
    Fail("the shape is not finite");
    return;
  }
  flag->SetPoints(std::move(xs), std::move(ys));
}

bool GFlagSource::InwardNormal(const GOutline& outline, double x, double y, double& nx, double& ny) {
  const int n = outline.GetSize();
  if (n < 3) return false;
  const std::vector<double>& xs = outline.GetXArray();
  const std::vector<double>& ys = outline.GetYArray();
  const GPolylinePosition at = outline.Locate(x, y);
  // Direction of segment s (cyclic), unit length; zero for a zero-length segment.
  auto direction = [&](int s, double& dx, double& dy) {
    // The double modulo wraps negative indices: with n = 4, segment -1 gives 3, the closing
    // segment.
    const int a = (s % n + n) % n, b = (a + 1) % n;
    const double len = GMath::Distance(xs[a], ys[a], xs[b], ys[b]);
    dx = len > 0 ? (xs[b] - xs[a]) / len : 0.0;
    dy = len > 0 ? (ys[b] - ys[a]) / len : 0.0;
  };
  double tx, ty;
  direction(at.segment, tx, ty);
  // At a vertex the notch halves the corner.
  const int neighbour = at.t < 1e-9 ? at.segment - 1 : (at.t > 1 - 1e-9 ? at.segment + 1 : at.segment);
  if (neighbour != at.segment) {
    double ux, uy;
    direction(neighbour, ux, uy);
    // Both directions have unit length, so a long segment does not outweigh a short one: (1,0) and
    // (0,1) sum to (1,1).
    tx += ux;
    ty += uy;
  }
  const double len = std::hypot(tx, ty);
  // Happens when the two directions cancel, as at a spike that doubles back, or when the segments
  // used have no length.
  if (len == 0.0) return false;
  const double side = GMath::Direct(xs.data(), ys.data(), n) >= 0 ? 1.0 : -1.0;  // inside is left of a CCW run
  // A quarter turn to the left: the tangent (1,0) gives (0,1) on a counterclockwise outline and
  // (0,-1) on a clockwise one.
  nx = -ty / len * side;
  ny = tx / len * side;
  return true;
}
