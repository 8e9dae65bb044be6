/*
 * Speeds up repeated nearest-point queries on one polyline with a hashed grid of its segments. The
 * constructor records the arc length before each segment, picks a cell size and lists every
 * segment under the cells its padded box covers, sorted by key. LocateNear weighs only the
 * segments listed under the query's cell, using the polyline's own MeasureSegment so that results
 * agree with a full scan. When no grid could be built, or nothing lies within the tolerance,
 * Locate falls back to that scan.
 */
#include "host/objects/GPolylineLocator.h"

#include <algorithm>
#include <cmath>

namespace {
// Cell indexes stay well inside the range of int64 and of exactly represented doubles.
constexpr double kMaxCellIndex = 1e15;
// Entries per segment beyond which the cells are made larger (long segments cross many).
constexpr double kEntriesPerSegment = 16.0;

struct Box {
  double x1, y1, x2, y2;
};

Box SegmentBox(const GPolyline& polyline, int s, double pad) {
  const int j = (s + 1) % polyline.GetSize();
  const double ax = polyline.GetX(s), ay = polyline.GetY(s), bx = polyline.GetX(j), by = polyline.GetY(j);
  return {std::min(ax, bx) - pad, std::min(ay, by) - pad, std::max(ax, bx) + pad, std::max(ay, by) + pad};
}

bool IsFiniteBox(const Box& b) {
  return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}
}  // namespace

GPolylineLocator::GPolylineLocator(const GPolyline& polyline, double tolerance)
    : m_polyline(polyline), m_tolerance(tolerance), m_pad(2.0 * tolerance) {
  const int segments = polyline.GetSegmentCount();
  m_arcBefore.reserve(static_cast<size_t>(segments));
  double arc = 0.0;
  for (int s = 0; s < segments; ++s) {
    double t, length, distance;
    // Only the length is wanted here; the query point (0, 0) is arbitrary.
    polyline.MeasureSegment(s, 0.0, 0.0, t, length, distance);
    m_arcBefore.push_back(arc);
    arc += length;
  }
  // Leaving early keeps m_indexed false, which sends queries to the full scan. The negated
  // comparison also catches a NaN tolerance.
  if (segments == 0 || !(tolerance > 0.0) || !std::isfinite(arc)) return;
  // Cells start at the average segment length but no smaller than four tolerances, then double
  // until the entry count is acceptable. For a length of 1000 over 100 segments and a tolerance of
  // 0.5, the cell starts at 10 and at most 2624 entries are allowed.
  m_cell = std::max(arc / segments, 2.0 * m_pad);
  while (CountEntries(m_cell) > kEntriesPerSegment * segments + 1024.0) m_cell *= 2.0;
  if (!std::isfinite(m_cell)) return;
  for (int s = 0; s < segments; ++s) {
    const Box b = SegmentBox(polyline, s, m_pad);
    std::int64_t x1, y1, x2, y2;
    if (!IsFiniteBox(b)) continue;  // a segment with a non-finite end is never the nearest
    // Entries already added are harmless on this exit, since they are not read while m_indexed is
    // false.
    if (!CellOf(b.x1, b.y1, x1, y1) || !CellOf(b.x2, b.y2, x2, y2)) return;
    for (std::int64_t cx = x1; cx <= x2; ++cx) {
      for (std::int64_t cy = y1; cy <= y2; ++cy) m_entries.emplace_back(Key(cx, cy), s);
    }
  }
  // Sorting by key and then by segment allows the binary search and gives the increasing segment
  // order that tie-breaking relies on.
  std::sort(m_entries.begin(), m_entries.end());
  m_indexed = true;
}

double GPolylineLocator::CountEntries(double cell) const {
  double entries = 0.0;
  for (int s = 0; s < m_polyline.GetSegmentCount(); ++s) {
    const Box b = SegmentBox(m_polyline, s, m_pad);
    if (!IsFiniteBox(b)) continue;
    // Counted in doubles because a tiny cell could overflow an integer count. Both end cells are
    // included: x from -0.5 to 10.5 with cells of 10 spans columns -1 to 1, which is 3.
    entries += (std::floor(b.x2 / cell) - std::floor(b.x1 / cell) + 1.0) *
               (std::floor(b.y2 / cell) - std::floor(b.y1 / cell) + 1.0);
  }
  return entries;
}

bool GPolylineLocator::CellOf(double x, double y, std::int64_t& cx, std::int64_t& cy) const {
  const double fx = std::floor(x / m_cell), fy = std::floor(y / m_cell);
  // Written as negated comparisons so that NaN is rejected too, before the casts, which are
  // undefined for values out of range.
  if (!(std::fabs(fx) < kMaxCellIndex) || !(std::fabs(fy) < kMaxCellIndex)) return false;
  cx = static_cast<std::int64_t>(fx);
  cy = static_cast<std::int64_t>(fy);
  return true;
}

std::uint64_t GPolylineLocator::Key(std::int64_t cx, std::int64_t cy) {
  // Two cells sharing a key only add candidates, which are weighed exactly.
  return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cy);
}

bool GPolylineLocator::LocateNear(double x, double y, GPolylinePosition& at) const {
  if (!m_indexed) {
    at = m_polyline.Locate(x, y);
    return at.segment >= 0 && at.distance <= m_tolerance;
  }
  std::int64_t cx, cy;
  if (!CellOf(x, y, cx, cy)) return false;  // farther than the tolerance from every finite segment
  const std::uint64_t key = Key(cx, cy);
  // Segment 0 is the smallest possible second member, so the search lands on the first entry of
  // this key.
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(key, 0));
  double best = m_tolerance;
  bool found = false;
  // Segments in increasing order, the first of equal distances winning, as Locate has it.
  for (; it != m_entries.end() && it->first == key; ++it) {
    double t, length, distance;
    m_polyline.MeasureSegment(it->second, x, y, t, length, distance);
    // The first candidate may lie exactly at the tolerance, but later ones must be strictly
    // closer. A segment listed twice because two of its cells share a key therefore changes
    // nothing.
    if (found ? distance < best : distance <= best) {
      best = distance;
      found = true;
      at.segment = it->second;
      at.t = t;
      at.arc = m_arcBefore[static_cast<size_t>(it->second)] + t * length;
      at.distance = distance;
    }
  }
  return found;
}

GPolylinePosition GPolylineLocator::Locate(double x, double y) const {
  GPolylinePosition at;
  if (LocateNear(x, y, at)) return at;
  return m_polyline.Locate(x, y);
}
