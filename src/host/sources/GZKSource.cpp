/*
 * Builds the flag line by cutting a stretch out of the piece's contour and shifting it sideways.
 * ComputeShape checks the parents, lets ShorterStretch run the contour both ways and keep the
 * shorter run, then has Offset move it by the signed width. The sign depends on the contour's
 * turning sense and on the direction of the run together.
 */
#include "host/sources/GZKSource.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"
#include "host/objects/GPolyline.h"

VEXA_IMPLEMENT_CLASS(GZKSource, GFlagSource)

namespace {
double Length(const std::vector<double>& xs, const std::vector<double>& ys) {
  double total = 0.0;
  for (size_t i = 1; i < xs.size(); ++i) total += GMath::Distance(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  return total;
}
}  // namespace

GZKSource::GZKSource(GPolyline* line, GObject* piece, GPoint* first, GPoint* second, GData* width)
    : GFlagSource(line) {
  // The order is fixed: ComputeShape reads piece, first and second as parents 0, 1 and 2. Update
  // comes last so that it finds them all in place.
  AddSrc(piece);
  AddSrc(first);
  AddSrc(second);
  AddData(width);
  Update();
}

bool GZKSource::ShorterStretch(const GOutline& piece, double x1, double y1, double x2, double y2,
                               std::vector<double>& xs, std::vector<double>& ys) {
  std::vector<double> fx, fy, bx, by;
  piece.InterceptPolyline(x1, y1, x2, y2, fx, fy);
  piece.RevrseInterceptPolyline(x1, y1, x2, y2, bx, by);
  // A tie goes to the forward run.
  const bool forward = Length(fx, fy) <= Length(bx, by);
  xs = forward ? std::move(fx) : std::move(bx);
  ys = forward ? std::move(fy) : std::move(by);
  return forward;
}

// Moves every sample by `distance` to the left of the run (mitred).
void GZKSource::Offset(std::vector<double>& xs, std::vector<double>& ys, double distance) {
  // Needs at least two samples, since n - 1 would wrap on an empty run; ComputeShape checks this
  // first.
  const size_t n = xs.size();
  std::vector<double> nx(n - 1), ny(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    const double len = GMath::Distance(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    nx[i] = len > 0 ? -(ys[i + 1] - ys[i]) / len : 0.0;
    ny[i] = len > 0 ? (xs[i + 1] - xs[i]) / len : 0.0;
  }
  std::vector<double> ox(n), oy(n);
  for (size_t i = 0; i < n; ++i) {
    // At the ends both indices pick the one adjoining segment: with n = 3, i = 2 gives a = b = 1.
    const size_t a = i == 0 ? 0 : i - 1, b = i + 1 == n ? n - 2 : i;
    double mx = nx[a] + nx[b], my = ny[a] + ny[b];
    const double len = std::hypot(mx, my);
    double scale = 1.0;
    if (len > 1e-12) {
      mx /= len;
      my /= len;
      // At a right-angle bend the averaged normal lies 45 degrees from each side's normal, so the
      // scale is 1 / 0.707 = 1.414 and both sides keep the full distance.
      scale = std::min(1.0 / std::max(mx * nx[a] + my * ny[a], 1e-12), kMiterLimit);
    } else {
      mx = nx[a];
      my = ny[a];
    }
    ox[i] = xs[i] + distance * scale * mx;
    oy[i] = ys[i] + distance * scale * my;
  }
  xs = std::move(ox);
  ys = std::move(oy);
}

bool GZKSource::ComputeShape(std::vector<double>& xs, std::vector<double>& ys) {
  const GOutline* piece = ParentAs<GOutline>(0);
  const GPoint *first = PointAt(1), *second = PointAt(2);
  const GData* width = GetAtData(0);
  if (!piece || !first || !second || !width) return Fail("placket edge needs a piece, two points and a width");
  if (piece->GetSize() < 3) return Fail("the piece has no contour");
  if (GMath::Distance(*first, *second) == 0.0) return Fail("the placket's two points coincide");
  const bool forward = ShorterStretch(*piece, first->x, first->y, second->x, second->y, xs, ys);
  if (xs.size() < 2) return Fail("the outline stretch has no length");
  // Inside lies left of a counter-clockwise contour run forwards.
  const int turn = GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize());
  // A clockwise contour run forwards gives false == true, hence -1: its inside lies to the right.
  const double inward = (turn >= 0) == forward ? 1.0 : -1.0;
  Offset(xs, ys, inward * width->GetValue());
  return true;
}
