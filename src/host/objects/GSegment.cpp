/*
 * Projects a point onto a segment, clamps to its ends and measures the remaining gap.
 */
#include "host/objects/GSegment.h"

#include <algorithm>
#include <cmath>

double GSegment::NearestParameter(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  // A segment of zero length would divide by zero; its start serves as nearest point.
  if (len2 == 0.0) return 0.0;
  return std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
}

double GSegment::Distance(double px, double py, double ax, double ay, double bx, double by) {
  const double t = NearestParameter(px, py, ax, ay, bx, by);
  return std::hypot(ax + t * (bx - ax) - px, ay + t * (by - ay) - py);
}
