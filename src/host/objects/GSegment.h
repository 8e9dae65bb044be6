// Point-to-segment measures shared by lines, polylines and outlines.
#pragma once

class GSegment {
 public:
  // Distance from p to the segment a-b.
  static double Distance(double px, double py, double ax, double ay, double bx, double by);
  // Parameter (0..1) of the point of segment a-b nearest to p.
  static double NearestParameter(double px, double py, double ax, double ay, double bx, double by);
};
