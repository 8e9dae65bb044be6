/*
 * Maps points in place between a layer's frame and global coordinates. The two directions are
 * inverses, so going back takes off the origin before turning the other way.
 */
#include "host/objects/GCoordinate.h"

#include <cmath>
#include <numbers>

void GCoordinate::LocalToGlobal(double& px, double& py) const {
  const double r = angle * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const double gx = px * c - py * s + x;
  const double gy = px * s + py * c + y;
  px = gx;
  py = gy;
}

void GCoordinate::GlobalToLocal(double& px, double& py) const {
  const double r = angle * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const double dx = px - x, dy = py - y;
  px = dx * c + dy * s;
  py = -dx * s + dy * c;
}
