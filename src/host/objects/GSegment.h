// Point-to-segment measures shared by lines, polylines and outlines.
#pragma once
#include <algorithm>

class GSegment {
 public:
  // Distance from p to the segment a-b.
  static double Distance(double px, double py, double ax, double ay, double bx, double by);
  // Parameter (0..1) of the point of segment a-b nearest to p. Inline: the polyline scans and
  // the curve flattening call it once per segment.
  static double NearestParameter(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0) return 0.0;
    return std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
  }
  // Whether a distance whose components square to d2 (dx * dx + dy * dy) is certainly larger
  // than `limit`, and whether it is certainly smaller, without the square root. Both answer
  // false where the rounding of d2 leaves it open (within 1e-12 of the limit, or outside the
  // range where d2 keeps its relative precision): the caller then measures std::hypot exactly,
  // so decisions are the ones std::hypot would give.
  static bool CertainlyBeyond(double d2, double limit) {
    const double bound = std::max(limit * limit * (1.0 + 1e-12), kSquareMin);
    return d2 <= kSquareMax && d2 >= bound;
  }
  static bool CertainlyWithin(double d2, double limit) {
    const double bound = limit * limit * (1.0 - 1e-12);
    return bound >= kSquareMin && bound <= kSquareMax && d2 <= bound;
  }

 private:
  static constexpr double kSquareMin = 1e-200;
  static constexpr double kSquareMax = 1e200;
};
