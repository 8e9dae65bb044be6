// Finds positions on a polyline near a point in constant time on average: the segments are
// bucketed once in a grid whose cells are padded by the tolerance, so that a point within the
// tolerance of the polyline meets its nearest segment among the few of its own cell. The
// positions are exactly the ones GPolyline::Locate gives.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "host/objects/GPolyline.h"

class GPolylineLocator {
 public:
  // The polyline must outlive the locator and keep its samples.
  GPolylineLocator(const GPolyline& polyline, double tolerance);

  // Locate's position of (x, y) when it lies within the tolerance of the polyline; false
  // otherwise.
  bool LocateNear(double x, double y, GPolylinePosition& at) const;
  // Locate's position of (x, y): found in the grid when near, by a scan of every segment when not.
  GPolylinePosition Locate(double x, double y) const;

 private:
  // The cell holding (x, y), false when the coordinates lie outside the grid's range.
  bool CellOf(double x, double y, std::int64_t& cx, std::int64_t& cy) const;
  static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
  // How many cell entries the segments would make with cells of size `cell`.
  double CountEntries(double cell) const;

  const GPolyline& m_polyline;
  double m_tolerance;
  double m_pad;
  double m_cell = 0.0;
  bool m_indexed = false;
  std::vector<double> m_arcBefore;  // arc length from the first sample to each segment's start
  std::vector<std::pair<std::uint64_t, int>> m_entries;  // (cell key, segment), sorted
};
