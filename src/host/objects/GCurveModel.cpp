/*
 * Turns a point list into polyline samples. Sample walks from key point to key point, builds one
 * Bezier control polygon per stretch and hands it to FlattenBezier, which halves it until it is
 * flat and appends end points to the shared output arrays. Left halves go first, so samples come
 * out in curve order.
 */
#include "host/objects/GCurveModel.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GSegment.h"

namespace {
constexpr int kMaxDepth = 18;

void Push(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  // A point equal to the last sample is dropped, so coinciding points add no zero-length step.
  if (!xs.empty() && xs.back() == x && ys.back() == y) return;
  xs.push_back(x);
  ys.push_back(y);
}
}  // namespace

void GCurveModel::FlattenBezier(std::vector<double> cx, std::vector<double> cy, double tolerance, int depth,
                                std::vector<double>& xs, std::vector<double>& ys) {
  const size_t n = cx.size();
  double flatness = 0.0;
  for (size_t i = 1; i + 1 < n; ++i) {
    flatness = std::max(flatness, GSegment::Distance(cx[i], cy[i], cx[0], cy[0], cx[n - 1], cy[n - 1]));
  }
  // Only the end point is written, as the start is already the last sample. The depth limit ends
  // the recursion when the tolerance is not reached, at no more than 2^18 pieces per stretch.
  if (flatness <= tolerance || depth >= kMaxDepth) {
    Push(xs, ys, cx[n - 1], cy[n - 1]);
    return;
  }
  // de Casteljau split at t = 1/2 into a left and a right control polygon.
  std::vector<double> lx(n), ly(n), rx(n), ry(n);
  // Each level gives its first point to the left half and its last to the right. For x = 0, 2, 2
  // the left half is 0, 1, 1.5 and the right 1.5, 2, 2.
  for (size_t level = 0; level < n; ++level) {
    lx[level] = cx[0];
    ly[level] = cy[0];
    rx[n - 1 - level] = cx[n - 1 - level];
    ry[n - 1 - level] = cy[n - 1 - level];
    for (size_t i = 0; i + 1 < n - level; ++i) {
      cx[i] = (cx[i] + cx[i + 1]) / 2;
      cy[i] = (cy[i] + cy[i + 1]) / 2;
    }
  }
  FlattenBezier(std::move(lx), std::move(ly), tolerance, depth + 1, xs, ys);
  FlattenBezier(std::move(rx), std::move(ry), tolerance, depth + 1, xs, ys);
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
    // For x = 0, 2, 6 the tangent is 2 at the first point and (6 - 0) / 2 = 3 at the middle one.
    const double scale = (a == i || b == i) ? 1.0 : 0.5;
    tx = (px[b] - px[a]) * scale;
    ty = (py[b] - py[a]) * scale;
  };
  int start = 0;
  while (start < n - 1) {
    int end = start + 1;
    while (!key(end)) ++end;
    std::vector<double> cx, cy;
    if (end - start > 1) {
      for (int i = start; i <= end; ++i) {
        cx.push_back(px[i]);
        cy.push_back(py[i]);
      }
    } else {
      double tax, tay, tbx, tby;
      tangent(start, tax, tay);
      tangent(end, tbx, tby);
      cx = {px[start], px[start] + tax / 3, px[end] - tbx / 3, px[end]};
      cy = {py[start], py[start] + tay / 3, py[end] - tby / 3, py[end]};
    }
    FlattenBezier(std::move(cx), std::move(cy), tolerance, 0, xs, ys);
    // The key point itself closes the segment exactly.
    xs.back() = px[end];
    ys.back() = py[end];
    start = end;
  }
}
