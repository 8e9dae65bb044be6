// Plane geometry used by the host and the tools: the legacy door to the value types of src/plane
// (GPlane, GPolylineSampling), with the same results.
//
// Conventions, used everywhere: logical y grows upwards; angles handed to and returned by GMath
// are radians, counter-clockwise positive; Direct(a, b, c) is +1 for a left (counter-clockwise)
// turn a->b->c, -1 for a right turn and 0 when collinear; Direct(xs, ys, n) is the sign of the
// polygon's signed area (+1 counter-clockwise). "Left of a->b" is the positive side for the
// across-offsets of GetVertPoint and Displacement.
#pragma once

class GPoint;

class GMath {
 public:
  static constexpr double kEpsilon = 1e-9;

  static double Distance(double x1, double y1, double x2, double y2);
  static double Distance(const GPoint& a, const GPoint& b);

  // Angle at the apex from the direction apex->a to apex->b, in (-pi, pi].
  static double Angle(double ax, double ay, double x1, double y1, double x2, double y2);
  static double Angle(const GPoint& apex, const GPoint& a, const GPoint& b);
  static double Radian(double degrees);
  static double Degree(double radians);

  static int Direct(double x1, double y1, double x2, double y2, double x3, double y3);
  static int Direct(const GPoint& a, const GPoint& b, const GPoint& c);
  static int Direct(const double* xs, const double* ys, int n);
  static double SignedArea(const double* xs, const double* ys, int n);

  // (x, y) = (px, py) rotated about (cx, cy) by angle.
  static void Rotate(double& x, double& y, double px, double py, double cx, double cy, double angle);
  static void Rotate(double& x, double& y, const GPoint& p, const GPoint& centre, double angle);

  // (x, y) = mirror of p in the line a-b; p itself when a and b coincide.
  static void GetSymmetryPoint(double& x, double& y, double ax, double ay, double bx, double by, double px, double py);
  static void GetSymmetryPoint(double& x, double& y, const GPoint& a, const GPoint& b, const GPoint& p);

  // (x, y) = foot of the perpendicular from p on the line a-b; returns 0 when a and b coincide
  // (the foot is then a).
  static int MapPoint(double& x, double& y, double px, double py, double ax, double ay, double bx, double by);

  // (x, y) = the point at `length` across the line a->b (left positive), standing at `at`.
  static int GetVertPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx, double aty,
                          double length);
  // (x, y) = the point at `length` from `at` in the direction a->b.
  static int GetExtendPoint(double& x, double& y, double ax, double ay, double bx, double by, double atx,
                            double aty, double length);
  // (x, y) = p moved by `along` in the direction a->b and by `across` to its left.
  static int Displacement(double& x, double& y, double px, double py, double ax, double ay, double bx, double by,
                          double along, double across);

  // (x, y) = the point that stands to segment to1-to2 as p stands to segment from1-from2
  // (the similarity carrying from1 onto to1 and from2 onto to2). With a degenerate from
  // segment p is translated by to1 - from1.
  static void RelativePoint(double& x, double& y, const GPoint& from1, const GPoint& from2, const GPoint& to1,
                            const GPoint& to2, const GPoint& p);

  // Crossing of the lines a1-a2 and b1-b2; returns 0 (and leaves x, y) when they are parallel
  // or either is degenerate.
  static int IntersectPoint(double& x, double& y, double a1x, double a1y, double a2x, double a2y, double b1x,
                            double b1y, double b2x, double b2y);
  static int IntersectPoint(double& x, double& y, const GPoint& a1, const GPoint& a2, const GPoint& b1,
                            const GPoint& b2);

  // Position of (x, y) along the segment 1->2 as a ratio (0 at 1, 1 at 2) of its projection.
  static double Scale(double x, double y, double x1, double y1, double x2, double y2);
  static double Scale(const GPoint& p, const GPoint& a, const GPoint& b);

  // Snaps `second` to the nearest horizontal, vertical or diagonal direction from `first` when
  // it lies within 5 degrees of one; returns the direction in degrees (0, 45, ... 315), or 256
  // when no direction was near and the point was left alone.
  static int GetRelativePositon(double* x, double* y, double firstx, double firsty, double secondx, double secondy);

  static bool IsFinite(double v);
};
