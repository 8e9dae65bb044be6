/*
 * Answers questions about a closed contour: whether a point is inside it or on its edge, where a
 * line cuts it, and which stretch joins two places on it. Both IntersectPoint forms take their
 * candidates from LineCrossings, which treats its two points as an endless line, and then choose
 * by different rules.
 */
#include "host/objects/GOutline.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GDC.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"

VEXA_IMPLEMENT_CLASS(GOutline, GPolyline)

BOOL GOutline::PtIsIn(double x, double y) const {
  const int n = GetSize();
  bool inside = false;
  // j trails i and starts at the last sample, so the closing edge is tested too.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = m_x[i], yi = m_y[i], xj = m_x[j], yj = m_y[j];
    // Each edge crossed to the right of the point flips the answer. The first test also skips
    // horizontal edges, which keeps yj - yi from being zero, and counts a corner between a rising
    // pair of edges once.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside ? TRUE : FALSE;
}

BOOL GOutline::PtInOutline(double x, double y) const {
  return HitDistance(x, y) <= GLine::kOnTolerance ? TRUE : FALSE;
}

std::vector<GOutline::Crossing> GOutline::LineCrossings(double ax, double ay, double bx, double by) const {
  std::vector<Crossing> crossings;
  const double dx = bx - ax, dy = by - ay;
  const double len = std::hypot(dx, dy);
  if (len == 0.0) return crossings;
  for (int s = 0; s < GetSegmentCount(); ++s) {
    double px, py, qx, qy;
    SegmentEnds(s, px, py, qx, qy);
    // Signed distances of the segment ends from the line.
    const double dp = ((px - ax) * dy - (py - ay) * dx) / len;
    const double dq = ((qx - ax) * dy - (qy - ay) * dx) / len;
    // A segment that only touches the line is kept, so a line through a corner yields a crossing
    // for each of the two segments meeting there.
    if ((dp > 0 && dq > 0) || (dp < 0 && dq < 0)) continue;
    double cx, cy;
    if (dp == dq) {
      if (dp != 0) continue;
      cx = px;  // segment lies on the line: take its start
      cy = py;
    } else {
      // The distances have opposite signs or one is zero, so t stays within 0 to 1: dp = 3 and dq
      // = -1 give 0.75.
      const double t = dp / (dp - dq);
      cx = px + t * (qx - px);
      cy = py + t * (qy - py);
    }
    // The third value is the signed distance from a along the line; it is negative for crossings
    // behind a.
    crossings.push_back({cx, cy, ((cx - ax) * dx + (cy - ay) * dy) / len, s});
  }
  return crossings;
}

BOOL GOutline::IntersectPoint(double* x, double* y, double x1, double y1, double x2, double y2, int) const {
  const std::vector<Crossing> crossings = LineCrossings(x1, y1, x2, y2);
  if (crossings.empty()) return FALSE;
  // x and y are also inputs: they must hold the position whose nearest crossing is wanted. On a
  // tie the earlier crossing stays.
  const Crossing* best = &crossings.front();
  for (const Crossing& c : crossings) {
    if (GMath::Distance(c.x, c.y, *x, *y) < GMath::Distance(best->x, best->y, *x, *y)) best = &c;
  }
  *x = best->x;
  *y = best->y;
  return TRUE;
}

int GOutline::IntersectPoint(double* x1, double* y1, int* i1, double* x2, double* y2, int* i2, double ax,
                             double ay, double bx, double by) const {
  std::vector<Crossing> crossings = LineCrossings(ax, ay, bx, by);
  if (crossings.empty()) return 0;
  const double length = GMath::Distance(ax, ay, bx, by);
  auto nearestTo = [&crossings](double along) {
    return *std::min_element(crossings.begin(), crossings.end(), [along](const Crossing& a, const Crossing& b) {
      return std::fabs(a.along - along) < std::fabs(b.along - along);
    });
  };
  // The picks are the crossings nearest to a and to b, and with one crossing both are the same.
  const Crossing first = nearestTo(0.0);
  const Crossing second = nearestTo(length);
  *x1 = first.x;
  *y1 = first.y;
  *i1 = first.segment;
  *x2 = second.x;
  *y2 = second.y;
  *i2 = second.segment;
  // Positions are compared, not segments, so two crossings at exactly the same corner count as
  // one. All six outputs are filled either way.
  return (first.x == second.x && first.y == second.y) ? 1 : 2;
}

void GOutline::RevrseInterceptPolyline(double x1, double y1, double x2, double y2, std::vector<double>& xs,
                                       std::vector<double>& ys) const {
  // Without segments there is nothing to locate, and xs and ys stay as they were.
  if (GetSegmentCount() == 0) return;
  AppendStretch(Locate(x1, y1), Locate(x2, y2), false, xs, ys);
}

void GOutline::Draw(GDC* gdc) { gdc->DrawPolygon(m_x.data(), m_y.data(), GetSize()); }
