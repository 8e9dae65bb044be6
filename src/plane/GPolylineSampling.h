// Sampled polylines as values: the x and y arrays of a contour or path, and what the host
// measures on them.
#pragma once

namespace GPolylineSampling {

// Signed area of the closed polygon (positive counter-clockwise).
double SignedArea(const double* xs, const double* ys, int n);
// Sign of the signed area: +1 counter-clockwise, -1 clockwise, 0 for fewer than three samples
// or no area.
int Direction(const double* xs, const double* ys, int n);

}  // namespace GPolylineSampling
