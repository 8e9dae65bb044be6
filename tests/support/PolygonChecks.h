// Checks on closed polygons for the seam-allowance tests: simplicity (no two edges meet but
// neighbours at their shared vertex), and the smallest distance from a polygon's vertices to
// another polygon.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "host/objects/GOutline.h"

namespace PolygonChecks {
inline double Cross(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

inline bool OnSegment(double ax, double ay, double bx, double by, double px, double py) {
  return std::min(ax, bx) <= px && px <= std::max(ax, bx) && std::min(ay, by) <= py && py <= std::max(ay, by);
}

// True when the closed segments a-b and c-d have a point in common.
inline bool SegmentsMeet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double d1 = Cross(cx, cy, dx, dy, ax, ay), d2 = Cross(cx, cy, dx, dy, bx, by);
  const double d3 = Cross(ax, ay, bx, by, cx, cy), d4 = Cross(ax, ay, bx, by, dx, dy);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegment(cx, cy, dx, dy, ax, ay)) || (d2 == 0 && OnSegment(cx, cy, dx, dy, bx, by)) ||
         (d3 == 0 && OnSegment(ax, ay, bx, by, cx, cy)) || (d4 == 0 && OnSegment(ax, ay, bx, by, dx, dy));
}

// Success when no two edges of the closed polygon meet, except neighbours at their vertex.
inline testing::AssertionResult IsSimple(const GPolyline& polygon) {
  const int n = polygon.GetSize();
  if (n < 3) return testing::AssertionFailure() << "only " << n << " vertices";
  for (int i = 0; i < n; ++i) {
    const int i2 = (i + 1) % n;
    for (int j = i + 1; j < n; ++j) {
      const int j2 = (j + 1) % n;
      if (j == i2 || j2 == i) continue;  // neighbours share a vertex
      if (SegmentsMeet(polygon.GetX(i), polygon.GetY(i), polygon.GetX(i2), polygon.GetY(i2), polygon.GetX(j),
                       polygon.GetY(j), polygon.GetX(j2), polygon.GetY(j2))) {
        return testing::AssertionFailure() << "edges " << i << " and " << j << " of " << n << " meet near ("
                                           << polygon.GetX(i) << ", " << polygon.GetY(i) << ")";
      }
    }
  }
  return testing::AssertionSuccess();
}

// The smallest distance from a vertex of `polygon` to the closed outline `from`.
inline double NearestVertexDistance(const GPolyline& polygon, const GOutline& from) {
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < polygon.GetSize(); ++i) nearest = std::min(nearest, from.HitDistance(polygon.GetX(i), polygon.GetY(i)));
  return nearest;
}

// Success when every vertex of `inner` lies inside `outer` or on it.
inline testing::AssertionResult Encloses(const GOutline& outer, const GPolyline& inner) {
  for (int i = 0; i < inner.GetSize(); ++i) {
    const double x = inner.GetX(i), y = inner.GetY(i);
    if (!outer.PtIsIn(x, y) && outer.HitDistance(x, y) > 1e-7) {
      return testing::AssertionFailure() << "vertex " << i << " (" << x << ", " << y << ") lies outside";
    }
  }
  return testing::AssertionSuccess();
}
}  // namespace PolygonChecks
