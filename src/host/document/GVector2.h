// A plane vector with the few operations the seam-allowance construction needs.
#pragma once
#include <cmath>

struct GVector2 {
  double x = 0.0;
  double y = 0.0;

  GVector2 operator+(const GVector2& o) const { return {x + o.x, y + o.y}; }
  GVector2 operator-(const GVector2& o) const { return {x - o.x, y - o.y}; }
  GVector2 operator*(double s) const { return {x * s, y * s}; }
  double Dot(const GVector2& o) const { return x * o.x + y * o.y; }
  double Cross(const GVector2& o) const { return x * o.y - y * o.x; }
  double Length() const { return std::hypot(x, y); }
  // The vector turned a quarter turn counter-clockwise.
  GVector2 Left() const { return {-y, x}; }
  // The vector scaled to length 1; the zero vector stays zero.
  GVector2 Unit() const {
    const double l = Length();
    return l > 0.0 ? GVector2{x / l, y / l} : GVector2{};
  }
  // This vector reflected in a line of direction `axis` (a unit vector).
  GVector2 ReflectedIn(const GVector2& axis) const { return axis * (2.0 * Dot(axis)) - *this; }

  // The crossing of the lines p + t d and q + s e; false when they are parallel.
  static bool Intersect(const GVector2& p, const GVector2& d, const GVector2& q, const GVector2& e, GVector2& at) {
    const double denominator = d.Cross(e);
    if (std::abs(denominator) <= 1e-12 * d.Length() * e.Length()) return false;
    at = p + d * ((q - p).Cross(e) / denominator);
    return true;
  }
};
