/*
 * Represents a seam as a polyline and answers geometric questions about it. Build makes it from
 * the anchor's neighbour, as a straight ray or one side of a curve, and BuildWhole takes a
 * complete path. One of them has to succeed before CrossLine, PointAtDistance and StartDirection
 * are used, since these read the stored samples. The first two may continue an edge past its end
 * where IsRay allows it.
 */
#include "host/sources/GSeamPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"

namespace {
// Lets a crossing that rounding puts just outside an edge, such as t = 1 + 1e-10, still count, so
// a line through a shared sample is not missed by both edges.
constexpr double kParameterSlack = 1e-9;

double Length(const std::vector<double>& xs, const std::vector<double>& ys) {
  double total = 0.0;
  for (size_t i = 1; i < xs.size(); ++i) total += GMath::Distance(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  return total;
}

// The point at arc length s along xs, ys (clamped to the end).
void AtArc(const std::vector<double>& xs, const std::vector<double>& ys, double s, double& x, double& y) {
  x = xs.back();
  y = ys.back();
  for (size_t i = 1; i < xs.size(); ++i) {
    const double len = GMath::Distance(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    // With samples at 0, 3 and 7 on a line, s = 5 passes the first edge with 2 left and lands at 3
    // + 4 * 2 / 4 = 5. The test on len keeps repeated samples from causing a division by zero.
    if (s <= len && len > 0.0) {
      x = xs[i - 1] + (xs[i] - xs[i - 1]) * s / len;
      y = ys[i - 1] + (ys[i] - ys[i - 1]) * s / len;
      return;
    }
    s -= len;
  }
}
}  // namespace

// Uses other only to choose a side of a curve: the one that leads away from it is kept. Samples
// may already be stored when the result is false, so the return value decides whether the path can
// be used.
bool GSeamPath::Build(const GObject* neighbour, const GPoint& anchor, const GPoint& other) {
  m_x.clear();
  m_y.clear();
  m_ray = false;
  if (neighbour && neighbour->Is<GPoint>()) {
    const GPoint* p = static_cast<const GPoint*>(neighbour);
    m_x = {anchor.x, p->x};
    m_y = {anchor.y, p->y};
    m_ray = true;
    return GMath::Distance(anchor, *p) > 0.0;
  }
  if (!neighbour || !neighbour->Is<GCurve>()) return false;
  const GCurve* curve = static_cast<const GCurve*>(neighbour);
  if (curve->GetSize() < 2) return false;
  const std::vector<double>& cx = curve->GetXArray();
  const std::vector<double>& cy = curve->GetYArray();
  const size_t last = cx.size() - 1;
  std::vector<double> fx, fy, bx, by;
  // Two candidates run from the anchor, towards the curve's last and first sample. When the anchor
  // is at a curve end, one has no length and the other is taken.
  curve->InterceptPolyline(anchor.x, anchor.y, cx[last], cy[last], fx, fy);
  curve->InterceptPolyline(anchor.x, anchor.y, cx[0], cy[0], bx, by);
  const double forward = Length(fx, fy), backward = Length(bx, by);
  bool useForward = backward == 0.0 || (forward > 0.0 && [&] {
    // The sides are compared close to the anchor, because further out a bent curve may turn back
    // towards other. Halving the lengths keeps both probes inside their stretches: for 0.08 and 4
    // the step is min(0.05, 0.04, 2) = 0.04. A tie goes to the forward side.
    const double step = std::min({0.05, forward / 2, backward / 2});
    double ax, ay, qx, qy;
    AtArc(fx, fy, step, ax, ay);
    AtArc(bx, by, step, qx, qy);
    return GMath::Distance(ax, ay, other.x, other.y) >= GMath::Distance(qx, qy, other.x, other.y);
  }());
  m_x = useForward ? std::move(fx) : std::move(bx);
  m_y = useForward ? std::move(fy) : std::move(by);
  return Length(m_x, m_y) > 0.0;
}

bool GSeamPath::BuildWhole(const GPolyline& path) {
  m_x = path.GetXArray();
  m_y = path.GetYArray();
  // Clears the mark an earlier Build may have left, since a whole path ends at its last sample.
  m_ray = false;
  return Length(m_x, m_y) > 0.0;
}

// Tries each edge and keeps the crossing nearest to (rx, ry); x and y stay unchanged when there is
// none.
bool GSeamPath::CrossLine(double p1x, double p1y, double p2x, double p2y, double rx, double ry, double& x,
                          double& y) const {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < m_x.size(); ++i) {
    double cx = 0, cy = 0;
    if (!GMath::IntersectPoint(cx, cy, m_x[i], m_y[i], m_x[i + 1], m_y[i + 1], p1x, p1y, p2x, p2y)) continue;
    const double t = GMath::Scale(cx, cy, m_x[i], m_y[i], m_x[i + 1], m_y[i + 1]);
    // t is 0 at the edge's start and 1 at its end. A ray extends only forwards, so t = 1.5 passes
    // where IsRay holds, but t = -0.5 is refused on any edge.
    if (t < -kParameterSlack || (t > 1.0 + kParameterSlack && !IsRay(i))) continue;
    const double d = GMath::Distance(cx, cy, rx, ry);
    if (d < best) {
      best = d;
      x = cx;
      y = cy;
    }
  }
  return best < std::numeric_limits<double>::infinity();
}

// Finds where the seam leaves the circle of radius r around c. The walk goes from the nearest
// point towards the end, so a crossing before that point is not considered. If the seam ends
// inside the circle, its last sample is the answer.
void GSeamPath::PointAtDistance(double cx, double cy, double r, double& x, double& y) const {
  // Start at the seam point nearest to c.
  size_t start = 0;
  double startT = 0.0, nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < m_x.size(); ++i) {
    const double t = GSegment::NearestParameter(cx, cy, m_x[i], m_y[i], m_x[i + 1], m_y[i + 1]);
    const double d = GMath::Distance(cx, cy, m_x[i] + t * (m_x[i + 1] - m_x[i]), m_y[i] + t * (m_y[i + 1] - m_y[i]));
    if (d < nearest) {
      nearest = d;
      start = i;
      startT = t;
    }
  }
  for (size_t i = start; i + 1 < m_x.size(); ++i) {
    const double t0 = i == start ? startT : 0.0;
    const double ax = m_x[i], ay = m_y[i], dx = m_x[i + 1] - ax, dy = m_y[i + 1] - ay;
    // A repeated sample would make a zero below and divide by it.
    if (dx == 0.0 && dy == 0.0) continue;
    const double qx = ax + t0 * dx - cx, qy = ay + t0 * dy - cy;
    // On the first edge this means the circle does not reach past the nearest point, which is then
    // the answer. Otherwise the start lies inside the circle and c below is negative.
    if (std::hypot(qx, qy) >= r) {
      x = cx + qx;
      y = cy + qy;
      return;
    }
    // |q + s d| = r for the s > 0 where the distance grows through r.
    const double a = dx * dx + dy * dy, b = 2 * (qx * dx + qy * dy), c = qx * qx + qy * qy - r * r;
    // With c negative the root is real and the plus sign picks the positive solution. For q = (0,
    // 0), d = (4, 0) and r = 2: a = 16, b = 0, c = -4, so s = 16 / 32 = 0.5.
    const double s = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    // s counts from t0, so the place on the edge is t0 + s: 0.3 and 0.5 give 0.8, which is still
    // on it.
    if (t0 + s <= 1.0 || IsRay(i)) {
      x = cx + qx + s * dx;
      y = cy + qy + s * dy;
      return;
    }
  }
  x = m_x.back();
  y = m_y.back();
}

void GSeamPath::StartDirection(double& ux, double& uy) const {
  for (size_t i = 1; i < m_x.size(); ++i) {
    const double d = GMath::Distance(m_x[0], m_y[0], m_x[i], m_y[i]);
    // Samples almost on top of the first give no dependable direction, so the search goes on to
    // one further away.
    if (d > 1e-9) {
      ux = (m_x[i] - m_x[0]) / d;
      uy = (m_y[i] - m_y[0]) / d;
      return;
    }
  }
  // A path without such a sample still yields a unit vector, along the x axis.
  ux = 1.0;
  uy = 0.0;
}
