// The seam next to a dart leg end, as the dart-cap records read it: a polyline that starts at
// the leg end and runs away from the dart, along the outline neighbour of that end. A point
// neighbour gives the straight seam through it, which continues beyond it as a ray.
#pragma once
#include <cstddef>
#include <vector>

class GObject;
class GPoint;
class GPolyline;

class GSeamPath {
 public:
  // Builds the seam from `anchor` along `neighbour` (a point or a curve); a curve that passes
  // through the anchor is followed in the direction leaving `other` (the far leg end).
  // False when the seam has no length.
  bool Build(const GObject* neighbour, const GPoint& anchor, const GPoint& other);
  // The whole of a polyline, as it runs. False when it has no length.
  bool BuildWhole(const GPolyline& path);

  // The crossing of the infinite line p1-p2 with the seam nearest to (rx, ry).
  bool CrossLine(double p1x, double p1y, double p2x, double p2y, double rx, double ry, double& x, double& y) const;
  // Walking the seam from its point nearest to (cx, cy): the first point at distance r from
  // (cx, cy); the seam's end when none is that far.
  void PointAtDistance(double cx, double cy, double r, double& x, double& y) const;
  // Unit direction of the seam where it leaves the anchor.
  void StartDirection(double& ux, double& uy) const;

 private:
  // Segment i and whether it reaches beyond its end (the ray of a straight seam).
  bool IsRay(std::size_t i) const { return m_ray && i + 2 == m_x.size(); }

  std::vector<double> m_x, m_y;
  bool m_ray = false;
};
