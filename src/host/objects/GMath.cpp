#include "host/objects/GMath.h"

#include <cmath>
#include <numbers>

#include "host/objects/GPoint.h"

double GMath::Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
double GMath::Distance(const GPoint& a, const GPoint& b) { return Distance(a.x, a.y, b.x, b.y); }

double GMath::Angle(double ax, double ay, double x1, double y1, double x2, double y2) {
  const double ux = x1 - ax, uy = y1 - ay, vx = x2 - ax, vy = y2 - ay;
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return 0.0;
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}
double GMath::Angle(const GPoint& apex, const GPoint& a, const GPoint& b) {
  return Angle(apex.x, apex.y, a.x, a.y, b.x, b.y);
}
double GMath::Radian(double degrees) { return degrees * std::numbers::pi / 180.0; }
double GMath::Degree(double radians) { return radians * 180.0 / std::numbers::pi; }

int GMath::Direct(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double cross = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2);
  const double scale = (std::fabs(x2 - x1) + std::fabs(y2 - y1)) * (std::fabs(x3 - x2) + std::fabs(y3 - y2));
  if (std::fabs(cross) <= 1e-12 * scale) return 0;
  return cross > 0 ? 1 : -1;
}
int GMath::Direct(const GPoint& a, const GPoint& b, const GPoint& c) { return Direct(a.x, a.y, b.x, b.y, c.x, c.y); }

double GMath::SignedArea(const double* xs, const double* ys, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    sum += xs[i] * ys[j] - xs[j] * ys[i];
  }
  return sum / 2.0;
}

int GMath::Direct(const double* xs, const double* ys, int n) {
  if (n < 3) return 0;
  const double area = SignedArea(xs, ys, n);
  if (area == 0.0) return 0;
  return area > 0 ? 1 : -1;
}

void GMath::Rotate(double& x, double& y, double px, double py, double cx, double cy, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = px - cx, dy = py - cy;
  x = cx + dx * c - dy * s;
  y = cy + dx * s + dy * c;
}
void GMath::Rotate(double& x, double& y, const GPoint& p, const GPoint& centre, double angle) {
  Rotate(x, y, p.x, p.y, centre.x, centre.y, angle);
}

void GMath::GetSymmetryPoint(double& x, double& y, double ax, double ay, double bx, double by, double px,
                             double py) {
  double fx = ax, fy = ay;
  if (!MapPoint(fx, fy, px, py, ax, ay, bx, by)) {
    x = px;
    y = py;
    return;
  }
  x = 2 * fx - px;
  y = 2 * fy - py;
}
void GMath::GetSymmetryPoint(double& x, double& y, const GPoint& a, const GPoint& b, const GPoint& p) {
  GetSymmetryPoint(x, y, a.x, a.y, b.x, b.y, p.x, p.y);
}

int GMath::MapPoint(double& x, double& y, double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) {
    x = ax;
    y = ay;
    return 0;
  }
  const double t = ((px - ax) * dx + (py - ay) * dy) / len2;
  x = ax + t * dx;
  y = ay + t * dy;
  return 1;
}

int GMath::GetVertPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx, double aty,
                        double length) {
  return Displacement(x, y, atx, aty, ax, ay, bx, by, 0.0, length);
}

int GMath::GetExtendPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx, double aty,
                          double length) {
  return Displacement(x, y, atx, aty, ax, ay, bx, by, length, 0.0);
}

int GMath::Displacement(double& x, double& y, double px, double py, double ax, double ay, double bx, double by,
                        double along, double across) {
  const double d = Distance(ax, ay, bx, by);
  if (d == 0.0) {
    x = px;
    y = py;
    return 0;
  }
  const double ux = (bx - ax) / d, uy = (by - ay) / d;
  x = px + ux * along - uy * across;
  y = py + uy * along + ux * across;
  return 1;
}

void GMath::RelativePoint(double& x, double& y, const GPoint& from1, const GPoint& from2, const GPoint& to1,
                          const GPoint& to2, const GPoint& p) {
  const double fx = from2.x - from1.x, fy = from2.y - from1.y;
  const double tx = to2.x - to1.x, ty = to2.y - to1.y;
  const double f2 = fx * fx + fy * fy;
  if (f2 == 0.0) {
    x = p.x + to1.x - from1.x;
    y = p.y + to1.y - from1.y;
    return;
  }
  // Complex ratio (to2 - to1) / (from2 - from1) applied to p - from1.
  const double a = (tx * fx + ty * fy) / f2;
  const double b = (ty * fx - tx * fy) / f2;
  const double qx = p.x - from1.x, qy = p.y - from1.y;
  x = to1.x + a * qx - b * qy;
  y = to1.y + b * qx + a * qy;
}

int GMath::IntersectPoint(double& x, double& y, double a1x, double a1y, double a2x, double a2y, double b1x,
                          double b1y, double b2x, double b2y) {
  const double rx = a2x - a1x, ry = a2y - a1y, sx = b2x - b1x, sy = b2y - b1y;
  const double denom = rx * sy - ry * sx;
  const double scale = std::hypot(rx, ry) * std::hypot(sx, sy);
  if (scale == 0.0 || std::fabs(denom) <= 1e-12 * scale) return 0;
  const double t = ((b1x - a1x) * sy - (b1y - a1y) * sx) / denom;
  x = a1x + t * rx;
  y = a1y + t * ry;
  return 1;
}
int GMath::IntersectPoint(double& x, double& y, const GPoint& a1, const GPoint& a2, const GPoint& b1,
                          const GPoint& b2) {
  return IntersectPoint(x, y, a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
}

double GMath::Scale(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) return 0.0;
  return ((x - x1) * dx + (y - y1) * dy) / len2;
}
double GMath::Scale(const GPoint& p, const GPoint& a, const GPoint& b) { return Scale(p.x, p.y, a.x, a.y, b.x, b.y); }

int GMath::GetRelativePositon(double* x, double* y, double firstx, double firsty, double secondx, double secondy) {
  const double d = Distance(firstx, firsty, secondx, secondy);
  if (d == 0.0) return 256;
  const double degrees = Degree(std::atan2(secondy - firsty, secondx - firstx));
  const int nearest = static_cast<int>(std::lround(degrees / 45.0)) * 45;
  if (std::fabs(degrees - nearest) > 5.0) return 256;
  const double r = Radian(nearest);
  *x = firstx + d * std::cos(r);
  *y = firsty + d * std::sin(r);
  return (nearest + 360) % 360;
}

bool GMath::IsFinite(double v) { return std::isfinite(v); }
