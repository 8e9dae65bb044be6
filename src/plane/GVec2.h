// A point or displacement of the plane as a value: coordinates in logical units (centimetres),
// y up. The plane-geometry layer below the object model works on these.
#pragma once
#include <cmath>

struct GVec2 {
  double x = 0.0;
  double y = 0.0;

  friend constexpr GVec2 operator+(GVec2 a, GVec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr GVec2 operator-(GVec2 a, GVec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr GVec2 operator*(GVec2 a, double s) { return {a.x * s, a.y * s}; }
  friend constexpr GVec2 operator*(double s, GVec2 a) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(GVec2 a, GVec2 b) { return a.x == b.x && a.y == b.y; }

  // Dot and cross products, as a.Dot(b) or GVec2::Dot(a, b); the cross product is the z of
  // the product: positive when b turns counter-clockwise from a.
  constexpr double Dot(GVec2 o) const { return x * o.x + y * o.y; }
  constexpr double Cross(GVec2 o) const { return x * o.y - y * o.x; }
  static constexpr double Dot(GVec2 a, GVec2 b) { return a.Dot(b); }
  static constexpr double Cross(GVec2 a, GVec2 b) { return a.Cross(b); }
  double Length() const { return std::hypot(x, y); }
  // The vector turned a quarter turn counter-clockwise.
  constexpr GVec2 Left() const { return {-y, x}; }
  // The vector scaled to length 1; the zero vector stays zero.
  GVec2 Unit() const {
    const double l = Length();
    return l > 0.0 ? GVec2{x / l, y / l} : GVec2{};
  }
  // This vector reflected in a line of direction `axis` (a unit vector).
  constexpr GVec2 ReflectedIn(GVec2 axis) const { return axis * (2.0 * Dot(axis)) - *this; }

  // The crossing of the lines p + t d and q + s e; false when they are parallel.
  static bool Intersect(GVec2 p, GVec2 d, GVec2 q, GVec2 e, GVec2& at) {
    const double denominator = d.Cross(e);
    if (std::abs(denominator) <= 1e-12 * d.Length() * e.Length()) return false;
    at = p + d * ((q - p).Cross(e) / denominator);
    return true;
  }
};
