#include "host/objects/GCurveModel.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GSegment.h"

namespace {
void Push(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  // A point equal to the last sample is dropped, so coinciding points add no zero-length step.
  if (!xs.empty() && xs.back() == x && ys.back() == y) return;
  xs.push_back(x);
  ys.push_back(y);
}
}  // namespace

template <size_t N>
bool GCurveModel::IsFlat(const double* cx, const double* cy, size_t count, double tolerance) {
  const size_t n = N ? N : count;
  const double dx = cx[n - 1] - cx[0], dy = cy[n - 1] - cy[0];
  const double len2 = dx * dx + dy * dy;
  const double limit = tolerance * tolerance * len2;
  // Where the coordinates are moderate against the tolerance, a distance to the chord's line
  // more than kDecisiveMargin from the tolerance decides as the measured distance would: the
  // rounding of either stays far below that margin. A control point whose line distance is
  // within the tolerance but that lies off the chord's ends is measured.
  double extent = 0.0;
  for (size_t i = 0; i < n; ++i) extent = std::max({extent, std::fabs(cx[i]), std::fabs(cy[i])});
  const bool decisive = tolerance >= kSmallestTolerance && extent <= kModerateExtent * tolerance &&
                        len2 >= kShortestChord * tolerance * tolerance;
  for (size_t i = 1; i + 1 < n; ++i) {
    if (decisive) {
      const double wx = cx[i] - cx[0], wy = cy[i] - cy[0];
      const double cross = wx * dy - wy * dx, along = wx * dx + wy * dy;
      if (cross * cross > limit * (1.0 + kDecisiveMargin)) return false;
      if (cross * cross < limit * (1.0 - kDecisiveMargin) && along > kInsideChord * len2 &&
          along < (1.0 - kInsideChord) * len2) {
        continue;
      }
    }
    const double t = GSegment::NearestParameter(cx[i], cy[i], cx[0], cy[0], cx[n - 1], cy[n - 1]);
    const double ex = cx[0] + t * (cx[n - 1] - cx[0]) - cx[i];
    const double ey = cy[0] + t * (cy[n - 1] - cy[0]) - cy[i];
    const double d2 = ex * ex + ey * ey;
    if (GSegment::CertainlyWithin(d2, tolerance)) continue;
    // A distance that is not a number does not count, as in a maximum taken with std::max.
    if (GSegment::CertainlyBeyond(d2, tolerance) || std::hypot(ex, ey) > tolerance) return false;
  }
  return true;
}

template <size_t N>
void GCurveModel::FlattenBezier(const double* cx, const double* cy, size_t count, double tolerance, int depth,
                                double* scratch, std::vector<double>& xs, std::vector<double>& ys) {
  const size_t n = N ? N : count;
  if (depth >= kMaxDepth || IsFlat<N>(cx, cy, n, tolerance)) {
    Push(xs, ys, cx[n - 1], cy[n - 1]);
    return;
  }
  // de Casteljau split at t = 1/2 into a left and a right control polygon, in this depth's
  // block of the scratch space (the deeper levels use the blocks after it).
  double* lx = scratch;
  double* ly = lx + n;
  double* rx = ly + n;
  double* ry = rx + n;
  double* wx = ry + n;
  double* wy = wx + n;
  std::copy(cx, cx + n, wx);
  std::copy(cy, cy + n, wy);
  for (size_t level = 0; level < n; ++level) {
    lx[level] = wx[0];
    ly[level] = wy[0];
    rx[n - 1 - level] = wx[n - 1 - level];
    ry[n - 1 - level] = wy[n - 1 - level];
    for (size_t i = 0; i + 1 < n - level; ++i) {
      wx[i] = (wx[i] + wx[i + 1]) / 2;
      wy[i] = (wy[i] + wy[i + 1]) / 2;
    }
  }
  double* deeper = scratch + kScratchPerLevel * n;
  FlattenBezier<N>(lx, ly, n, tolerance, depth + 1, deeper, xs, ys);
  FlattenBezier<N>(rx, ry, n, tolerance, depth + 1, deeper, xs, ys);
}

void GCurveModel::Sample(const std::vector<double>& px, const std::vector<double>& py,
                         const std::vector<bool>& isKey, double tolerance, std::vector<double>& xs,
                         std::vector<double>& ys) {
  xs.clear();
  ys.clear();
  const int n = static_cast<int>(px.size());
  if (n == 0) return;
  Push(xs, ys, px[0], py[0]);
  if (n == 1) return;
  auto key = [&](int i) { return i == 0 || i == n - 1 || isKey[static_cast<size_t>(i)]; };
  auto tangent = [&](int i, double& tx, double& ty) {
    const int a = std::max(0, i - 1), b = std::min(n - 1, i + 1);
    const double scale = (a == i || b == i) ? 1.0 : 0.5;
    tx = (px[b] - px[a]) * scale;
    ty = (py[b] - py[a]) * scale;
  };
  std::vector<double> cx, cy, scratch;
  int start = 0;
  while (start < n - 1) {
    int end = start + 1;
    while (!key(end)) ++end;
    if (end - start > 1) {
      cx.assign(px.begin() + start, px.begin() + end + 1);
      cy.assign(py.begin() + start, py.begin() + end + 1);
    } else {
      double tax, tay, tbx, tby;
      tangent(start, tax, tay);
      tangent(end, tbx, tby);
      cx = {px[start], px[start] + tax / 3, px[end] - tbx / 3, px[end]};
      cy = {py[start], py[start] + tay / 3, py[end] - tby / 3, py[end]};
    }
    scratch.resize(std::max(scratch.size(), kScratchPerLevel * kMaxDepth * cx.size()));
    // Segments through one free point and the cubic ones, by far the most, with their size
    // known to the compiler.
    if (cx.size() == 3) {
      FlattenBezier<3>(cx.data(), cy.data(), 3, tolerance, 0, scratch.data(), xs, ys);
    } else if (cx.size() == 4) {
      FlattenBezier<4>(cx.data(), cy.data(), 4, tolerance, 0, scratch.data(), xs, ys);
    } else {
      FlattenBezier<0>(cx.data(), cy.data(), cx.size(), tolerance, 0, scratch.data(), xs, ys);
    }
    // The key point itself closes the segment exactly.
    xs.back() = px[end];
    ys.back() = py[end];
    start = end;
  }
}
