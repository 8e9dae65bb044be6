/*
 * Measures the area and running direction of a closed sample polygon with the shoelace sum.
 */
#include "plane/GPolylineSampling.h"

namespace GPolylineSampling {

double SignedArea(const double* xs, const double* ys, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    // The modulo adds the closing edge from last sample to first.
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

}  // namespace GPolylineSampling
