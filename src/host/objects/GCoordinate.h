// Frame of a layer: origin and rotation (degrees) mapping layer coordinates to global ones.
#pragma once

class GCoordinate {
 public:
  GCoordinate() = default;
  GCoordinate(double ox, double oy, double angleDegrees = 0.0) : x(ox), y(oy), angle(angleDegrees) {}

  // Layer point to global point: rotate about the layer origin, then translate.
  void LocalToGlobal(double& px, double& py) const;
  void GlobalToLocal(double& px, double& py) const;
  friend bool operator==(const GCoordinate& a, const GCoordinate& b) {
    return a.x == b.x && a.y == b.y && a.angle == b.angle;
  }

  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
};
