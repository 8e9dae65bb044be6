#include "plane/GPolylineSampling.h"

#include <algorithm>

namespace GPolylineSampling {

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
  std::vector<double> crossings;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double ax = xs[i] - ox, ay = ys[i] - oy, bx = xs[j] - ox, by = ys[j] - oy;
    const double da = ux * ay - uy * ax, db = ux * by - uy * bx;  // sides of the line
    if ((da > 0.0) == (db > 0.0)) continue;
    const double t = da / (da - db);
    crossings.push_back(ax * ux + ay * uy + t * ((bx - ax) * ux + (by - ay) * uy));
  }
  std::sort(crossings.begin(), crossings.end());
  std::vector<std::pair<double, double>> inside;
  for (size_t k = 0; k + 1 < crossings.size(); k += 2) inside.emplace_back(crossings[k], crossings[k + 1]);
  return inside;
}

}  // namespace GPolylineSampling
