// Sampled polylines as values: the x and y arrays of a contour or path, and what the host
// measures on them.
#pragma once
#include <utility>
#include <vector>

namespace GPolylineSampling {

// Signed area of the closed polygon (positive counter-clockwise).
double SignedArea(const double* xs, const double* ys, int n);
// Sign of the signed area: +1 counter-clockwise, -1 clockwise, 0 for fewer than three samples
// or no area.
int Direction(const double* xs, const double* ys, int n);
// The stretches of the line o + s u (u of unit length) inside the closed polygon, by the
// even-odd rule, as pairs (s_in, s_out) in increasing order. A vertex on the line counts on
// the side of the line it is given to (above it: cross(u, v - o) > 0), so that each crossing
// counts once.
std::vector<std::pair<double, double>> LineInside(const double* xs, const double* ys, int n, double ox, double oy,
                                                  double ux, double uy);
// The same for the parallel lines {p : (p - o) . m = (first + i) h}, i = 0 .. count - 1, the
// unit vector u along them and m square to it: for each line the stretches (s_in, s_out) of
// s = (p - o) . u inside the polygon, a vertex with (v - o) . m above the level counting above.
// A stretch that runs along an edge lying on its line (within `onLevel`), the polygon's own
// border, is left out when `skipBorder`. Each edge is visited once, whatever the count.
std::vector<std::vector<std::pair<double, double>>> ParallelLinesInside(const double* xs, const double* ys, int n,
                                                                        double ox, double oy, double ux, double uy,
                                                                        double mx, double my, double h, long first,
                                                                        int count, bool skipBorder,
                                                                        double onLevel = 1e-9);

}  // namespace GPolylineSampling
