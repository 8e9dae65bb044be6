/*
 * Cuts a closed contour into two closed halves, by a chord or by a path. Both functions settle the
 * two ends with IntersectPoint, ask MapPoint for a sample index at each end, and order the ends by
 * index. One half then takes the samples between the ends and the other takes the rest, wrapping
 * past the last sample. The halves are emptied first, so an early return leaves no old points in
 * them.
 */
#include "geometry/GOutlineSplit.h"

#include <cmath>

#include "host/objects/GOutline.h"
#include "plane/GPolylineSampling.h"

namespace {
// Appends contour samples from..to (inclusive) to the half.
void AppendSamples(GOutline* half, const GOutline* outline, int from, int to) {
  for (int k = from; k <= to; ++k) half->AddPoint(outline->GetX(k), outline->GetY(k));
}

void AppendPath(GOutline* half, const GPolyline* path, bool forwards) {
  const int n = path->GetSize();
  for (int k = 0; k < n; ++k) {
    const int i = forwards ? k : n - 1 - k;
    half->AddPoint(path->GetX(i), path->GetY(i));
  }
}
double AreaOf(const GPolyline* polygon) {
  return std::fabs(GPolylineSampling::SignedArea(polygon->GetXArray().data(), polygon->GetYArray().data(),
                                                  polygon->GetSize()));
}

// A chord along a straight stretch of the contour leaves one half without area.
bool HasEmptyHalf(const GOutline* half1, const GOutline* half2, const GOutline* outline) {
  // The limit scales with the contour, so it suits any size: for an area of 100, a half of 1e-7 or
  // less counts as empty.
  const double least = 1e-9 * AreaOf(outline);
  return AreaOf(half1) <= least || AreaOf(half2) <= least;
}
}  // namespace

int SplitOutlineByChord(GOutline* half1, GOutline* half2, GOutline* outline, double* ax, double* ay, double* bx,
                        double* by) {
  half1->RemoveAllPoints();
  half2->RemoveAllPoints();
  if (!outline->IntersectPoint(ax, ay, *bx, *by, *ax, *ay, 0)) return 0;
  if (!outline->IntersectPoint(bx, by, *ax, *ay, *bx, *by, 0)) return 0;
  // MapPoint takes pointers, so it gets copies and the cut ends keep the coordinates
  // IntersectPoint left.
  double px = *ax, py = *ay, qx = *bx, qy = *by;
  int i = outline->MapPoint(&px, &py);
  int j = outline->MapPoint(&qx, &qy);
  double x1 = *ax, y1 = *ay, x2 = *bx, y2 = *by;
  // Coordinates are swapped together with the indices, so (x1, y1) stays the end at i and half1
  // can run forwards without wrapping.
  if (j < i) {
    std::swap(i, j);
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // After the ordering i is the smaller index, so this one test also catches a negative j.
  if (i == j || i < 0) return 0;
  const int last = outline->GetSize() - 1;
  half1->AddPoint(x1, y1);
  // With i = 2, j = 5 and last = 7, half1 takes samples 3 to 5 and half2 takes 6, 7, 0, 1, 2.
  AppendSamples(half1, outline, i + 1, j);
  half1->AddPoint(x2, y2);
  half1->AddPoint(x1, y1);
  half2->AddPoint(x2, y2);
  AppendSamples(half2, outline, j + 1, last);
  AppendSamples(half2, outline, 0, i);
  half2->AddPoint(x1, y1);
  half2->AddPoint(x2, y2);
  if (!HasEmptyHalf(half1, half2, outline)) return 1;
  half1->RemoveAllPoints();
  half2->RemoveAllPoints();
  return 0;
}

int SplitOutlineByPolyline(GOutline* half1, GOutline* half2, GOutline* outline, GPolyline* polyline) {
  half1->RemoveAllPoints();
  half2->RemoveAllPoints();
  const int n = polyline->GetSize();
  if (n < 2) return 0;
  double sx = polyline->GetX(0), sy = polyline->GetY(0);
  double ex = polyline->GetX(n - 1), ey = polyline->GetY(n - 1);
  if (!outline->IntersectPoint(&sx, &sy, ex, ey, sx, sy, 0)) return 0;
  if (!outline->IntersectPoint(&ex, &ey, sx, sy, ex, ey, 0)) return 0;
  double px = sx, py = sy, qx = ex, qy = ey;
  int i = outline->MapPoint(&px, &py);
  int j = outline->MapPoint(&qx, &qy);
  if (j < i) {
    std::swap(i, j);
    std::swap(sx, ex);
    std::swap(sy, ey);
    // The path must run from the end at i to the end at j, as the closing steps below rely on it.
    // The caller's polyline stays reversed.
    polyline->Swap();
  }
  if (i == j || i < 0) return 0;
  const int last = outline->GetSize() - 1;
  half1->AddPoint(sx, sy);
  AppendSamples(half1, outline, i + 1, j);
  half1->AddPoint(ex, ey);
  // half1 has reached the end at j, so it returns along the path backwards; half2 stands at the
  // end at i and follows it forwards.
  AppendPath(half1, polyline, false);
  half1->AddPoint(sx, sy);
  half2->AddPoint(ex, ey);
  AppendSamples(half2, outline, j + 1, last);
  AppendSamples(half2, outline, 0, i);
  half2->AddPoint(sx, sy);
  AppendPath(half2, polyline, true);
  half2->AddPoint(ex, ey);
  return 1;
}
