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

  static constexpr double Dot(GVec2 a, GVec2 b) { return a.x * b.x + a.y * b.y; }
  // z of the cross product: positive when b turns counter-clockwise from a.
  static constexpr double Cross(GVec2 a, GVec2 b) { return a.x * b.y - a.y * b.x; }
  double Length() const { return std::hypot(x, y); }
};
