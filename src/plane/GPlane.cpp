/*
 * Computes plane measures and point maps from coordinate differences, without shared state.
 * Reflect builds on Foot and Displace on Distance; the other functions stand alone. Each one
 * handles coinciding defining points before it divides by a length.
 */
#include "plane/GPlane.h"

namespace GPlane {

double Distance(GVec2 a, GVec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

double Angle(GVec2 apex, GVec2 a, GVec2 b) {
  const double ux = a.x - apex.x, uy = a.y - apex.y, vx = b.x - apex.x, vy = b.y - apex.y;
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return 0.0;
  // Cross product over dot product needs no unit vectors: directions (1,0) and (0,2) give atan2(2,
  // 0), a quarter turn.
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

int Direct(GVec2 a, GVec2 b, GVec2 c) {
  const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
  const double scale = (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) * (std::fabs(c.x - b.x) + std::fabs(c.y - b.y));
  // The scale grows with both steps, so the tolerance does not depend on the units. With a
  // repeated point both sides are 0, and <= still reports collinear.
  if (std::fabs(cross) <= 1e-12 * scale) return 0;
  return cross > 0 ? 1 : -1;
}

GVec2 Rotate(GVec2 p, GVec2 centre, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

bool Foot(GVec2 p, GVec2 a, GVec2 b, GVec2& foot) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) {
    foot = a;
    return false;
  }
  // t is not clamped, so the foot may lie outside the segment a-b.
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
  foot = {a.x + t * dx, a.y + t * dy};
  return true;
}

GVec2 Reflect(GVec2 p, GVec2 a, GVec2 b) {
  GVec2 foot;
  if (!Foot(p, a, b, foot)) return p;
  return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

GVec2 Similar(GVec2 p, GVec2 from1, GVec2 from2, GVec2 to1, GVec2 to2) {
  const double fx = from2.x - from1.x, fy = from2.y - from1.y;
  const double tx = to2.x - to1.x, ty = to2.y - to1.y;
  const double f2 = fx * fx + fy * fy;
  if (f2 == 0.0) return {p.x + to1.x - from1.x, p.y + to1.y - from1.y};
  // Complex ratio (to2 - to1) / (from2 - from1) applied to p - from1.
  const double a = (tx * fx + ty * fy) / f2;
  // a and b are the real and imaginary parts of the ratio: from (1,0) to (0,2) gives a = 0, b = 2,
  // a quarter turn with doubling.
  const double b = (ty * fx - tx * fy) / f2;
  const double qx = p.x - from1.x, qy = p.y - from1.y;
  return {to1.x + a * qx - b * qy, to1.y + b * qx + a * qy};
}

bool Displace(GVec2 p, GVec2 a, GVec2 b, double along, double across, GVec2& moved) {
  const double d = Distance(a, b);
  if (d == 0.0) {
    moved = p;
    return false;
  }
  const double ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
  moved = {p.x + ux * along - uy * across, p.y + uy * along + ux * across};
  return true;
}

bool Intersect(GVec2 a1, GVec2 a2, GVec2 b1, GVec2 b2, GVec2& crossing) {
  const double rx = a2.x - a1.x, ry = a2.y - a1.y, sx = b2.x - b1.x, sy = b2.y - b1.y;
  const double denom = rx * sy - ry * sx;
  const double scale = std::hypot(rx, ry) * std::hypot(sx, sy);
  if (scale == 0.0 || std::fabs(denom) <= 1e-12 * scale) return false;
  // t is measured along a1-a2: for (0,0)-(2,0) and (1,-1)-(1,1) it is 2 / 4 = 0.5, so the crossing
  // is (1,0). Values outside 0 to 1 are accepted, as these are whole lines.
  const double t = ((b1.x - a1.x) * sy - (b1.y - a1.y) * sx) / denom;
  crossing = {a1.x + t * rx, a1.y + t * ry};
  return true;
}

double Scale(GVec2 p, GVec2 a, GVec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) return 0.0;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
}

}  // namespace GPlane
