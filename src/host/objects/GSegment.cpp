/*
 * Finds the nearest point by its parameter, then measures to it; coincident ends measure to a.
 */
#include "host/objects/GSegment.h"

#include <cmath>

double GSegment::Distance(double px, double py, double ax, double ay, double bx, double by) {
  const double t = NearestParameter(px, py, ax, ay, bx, by);
  return std::hypot(ax + t * (bx - ax) - px, ay + t * (by - ay) - py);
}
