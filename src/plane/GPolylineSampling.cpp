/*
 * Measures closed polygons given as coordinate arrays: their signed area and running direction,
 * and the stretches of straight lines that lie inside them. LineInside is the one-line case of
 * ParallelLinesInside, which walks the edges once, collects crossings per line, then sorts and
 * pairs them. Nothing is kept between calls.
 */
#include "plane/GPolylineSampling.h"

#include <algorithm>
#include <cmath>

namespace GPolylineSampling {

// Sums the cross products of successive vertices, the modulo closing the polygon. The unit square
// (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, halved to 1.
double SignedArea(const double* xs, const double* ys, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    sum += xs[i] * ys[j] - xs[j] * ys[i];
  }
  return sum / 2.0;
}

int Direction(const double* xs, const double* ys, int n) {
  if (n < 3) return 0;
  const double area = SignedArea(xs, ys, n);
  if (area == 0.0) return 0;
  return area > 0 ? 1 : -1;
}

std::vector<std::pair<double, double>> LineInside(const double* xs, const double* ys, int n, double ox, double oy,
                                                  double ux, double uy) {
  // With m = (-uy, ux), the left normal of u, level 0 is the line itself; a count of 1 guarantees
  // that front() exists.
  return ParallelLinesInside(xs, ys, n, ox, oy, ux, uy, -uy, ux, 1.0, 0, 1, false).front();
}

std::vector<std::vector<std::pair<double, double>>> ParallelLinesInside(const double* xs, const double* ys, int n,
                                                                        double ox, double oy, double ux, double uy,
                                                                        double mx, double my, double h, long first,
                                                                        int count, bool skipBorder, double onLevel) {
  std::vector<std::vector<double>> crossings(static_cast<size_t>(std::max(count, 0)));
  std::vector<std::vector<std::pair<double, double>>> borders(crossings.size());
  auto level = [&](long k) { return static_cast<double>(k) * h; };
  for (int i = 0; i < n && count > 0 && h > 0.0; ++i) {
    const int j = (i + 1) % n;
    const double da = (xs[i] - ox) * mx + (ys[i] - oy) * my, db = (xs[j] - ox) * mx + (ys[j] - oy) * my;
    const double sa = (xs[i] - ox) * ux + (ys[i] - oy) * uy, sb = (xs[j] - ox) * ux + (ys[j] - oy) * uy;
    const double lo = std::min(da, db), hi = std::max(da, db);
    // The levels L with lo <= L < hi are crossed (one end above, the other not); the ones
    // within onLevel of both ends hold the edge.
    const long last = first + count - 1;
    // Starts one level early so that rounding in the division cannot skip a level: lo = 2.3 with h
    // = 1 starts at 2, which the crossing test then rejects. Clamping before the cast keeps a
    // far-off edge within the range asked for.
    const double from = std::clamp(std::ceil((lo - onLevel) / h) - 1, static_cast<double>(first),
                                   static_cast<double>(last) + 1);
    long k = static_cast<long>(from);
    for (; k <= last && level(k) <= hi + onLevel; ++k) {
      const double at = level(k);
      const size_t line = static_cast<size_t>(k - first);
      if (skipBorder && std::abs(da - at) <= onLevel && std::abs(db - at) <= onLevel) {
        borders[line].emplace_back(std::min(sa, sb), std::max(sa, sb));
      }
      // An end exactly on the level counts as not above, so a vertex shared by two edges is
      // counted consistently. Passing this test also means da and db differ, so the division below
      // has a nonzero divisor.
      if ((da > at) == (db > at)) continue;
      const double t = (at - da) / (db - da);
      crossings[line].push_back(sa + t * (sb - sa));
    }
  }
  std::vector<std::vector<std::pair<double, double>>> inside(crossings.size());
  for (size_t line = 0; line < crossings.size(); ++line) {
    std::vector<double>& c = crossings[line];
    std::sort(c.begin(), c.end());
    // Under the even-odd rule the sorted crossings alternate between entering and leaving, so they
    // are taken two at a time.
    for (size_t k = 0; k + 1 < c.size(); k += 2) {
      const double middle = (c[k] + c[k + 1]) / 2;
      const bool border = std::any_of(borders[line].begin(), borders[line].end(), [middle](const auto& edge) {
        return middle >= edge.first && middle <= edge.second;
      });
      if (!border) inside[line].emplace_back(c[k], c[k + 1]);
    }
  }
  return inside;
}

}  // namespace GPolylineSampling
