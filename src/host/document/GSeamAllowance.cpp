#include "host/document/GSeamAllowance.h"

#include <algorithm>
#include <cmath>

#include <clipper.hpp>

#include "host/document/PointSewTypeEum.h"

namespace {
// Clipper works on integers: 1e-8 cm steps keep every constructed point within 1e-8 cm.
constexpr double kScale = 1e8;
// Samples closer than this are one, cm.
constexpr double kSameSample = 1e-9;

ClipperLib::Path ToClipper(const GSeamPolygon& polygon) {
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (const GVector2& p : polygon) {
    path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                      static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
  }
  return path;
}

// The path of largest positive area (an outer contour), or null.
const ClipperLib::Path* Largest(const ClipperLib::Paths& paths) {
  const ClipperLib::Path* largest = nullptr;
  double largestArea = 0.0;
  for (const ClipperLib::Path& path : paths) {
    const double area = ClipperLib::Area(path);
    if (area > largestArea) {
      largest = &path;
      largestArea = area;
    }
  }
  return largest;
}

double SignedArea(const std::vector<GVector2>& polygon) {
  double twice = 0.0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) twice += polygon[i].Cross(polygon[(i + 1) % n]);
  return twice / 2.0;
}
}  // namespace

bool GSeamAllowance::InRange(const GSeamSegment& segment) {
  for (const GSeamEnd* end : {&segment.start, &segment.end}) {
    if (!std::isfinite(end->width) || end->width < 0.0 || end->width > kMaxWidth) return false;
    if (!std::isfinite(end->extra)) return false;
  }
  if (segment.xs.size() != segment.ys.size()) return false;
  for (size_t i = 0; i < segment.xs.size(); ++i) {
    if (!(std::abs(segment.xs[i]) <= kMaxCoordinate) || !(std::abs(segment.ys[i]) <= kMaxCoordinate)) return false;
  }
  return true;
}

// Each segment's distinct samples with the width at each (linear in arc length from the
// start's width to the end's); segments shorter than a sample step are left out.
bool GSeamAllowance::Prepare(const std::vector<GSeamSegment>& segments, std::vector<Path>& paths) {
  for (const GSeamSegment& segment : segments) {
    if (!InRange(segment)) return false;
    Path path{{}, {}, &segment};
    for (size_t i = 0; i < segment.xs.size(); ++i) {
      const GVector2 p{segment.xs[i], segment.ys[i]};
      if (path.points.empty() || (p - path.points.back()).Length() > kSameSample) path.points.push_back(p);
    }
    if (path.points.size() < 2) continue;
    std::vector<double> arcs{0.0};
    for (size_t i = 1; i < path.points.size(); ++i) arcs.push_back(arcs.back() + (path.points[i] - path.points[i - 1]).Length());
    for (double arc : arcs) {
      path.widths.push_back(segment.start.width + (segment.end.width - segment.start.width) * arc / arcs.back());
    }
    paths.push_back(std::move(path));
  }
  return !paths.empty();
}

GVector2 GSeamAllowance::Outward(const GVector2& tangent, double outwardSign) { return tangent.Left() * outwardSign; }

// One rectangle (a trapezium where the width tapers) per sample step, and at each inner sample
// where the outline turns convex the wedge between the two steps' offsets, closed at the
// crossing of their offset lines; on concave turns the rectangles overlap instead.
void GSeamAllowance::AddBand(const Path& path, double outwardSign, std::vector<GSeamPolygon>& polygons) {
  const auto& p = path.points;
  const auto& w = path.widths;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    if (w[i] <= 0.0 && w[i + 1] <= 0.0) continue;
    const GVector2 n = Outward((p[i + 1] - p[i]).Unit(), outwardSign);
    polygons.push_back({p[i], p[i + 1], p[i + 1] + n * w[i + 1], p[i] + n * w[i]});
  }
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    if (w[i] <= 0.0) continue;
    const GVector2 before = (p[i] - p[i - 1]).Unit();
    const GVector2 after = (p[i + 1] - p[i]).Unit();
    if (before.Cross(after) * outwardSign >= 0.0) continue;
    const GVector2 e1 = p[i] + Outward(before, outwardSign) * w[i];
    const GVector2 e2 = p[i] + Outward(after, outwardSign) * w[i];
    GVector2 crossing;
    if (GVector2::Intersect(e1, before, e2, after, crossing) && (crossing - p[i]).Length() <= 2.0 * w[i]) {
      polygons.push_back({p[i], e1, crossing, e2});
    } else {
      polygons.push_back({p[i], e1, e2});
    }
  }
}

GVector2 GSeamAllowance::ChordDirection(const Path& path, double outwardSign) {
  const auto& p = path.points;
  const GVector2 startOffset = p.front() + Outward((p[1] - p[0]).Unit(), outwardSign) * path.widths.front();
  const GVector2 endOffset =
      p.back() + Outward((p.back() - p[p.size() - 2]).Unit(), outwardSign) * path.widths.back();
  const GVector2 chord = (endOffset - startOffset).Unit();
  return chord.Length() > 0.0 ? chord : (p.back() - p.front()).Unit();
}

// The cut line runs straight between the offset ends; the band is the region between it and
// the segment (both lobes, where the segment crosses it).
void GSeamAllowance::AddStraightBand(const Path& path, double outwardSign, std::vector<GSeamPolygon>& polygons) {
  const auto& p = path.points;
  GSeamPolygon band(p.begin(), p.end());
  band.push_back(p.back() + Outward((p.back() - p[p.size() - 2]).Unit(), outwardSign) * path.widths.back());
  band.push_back(p.front() + Outward((p[1] - p[0]).Unit(), outwardSign) * path.widths.front());
  polygons.push_back(std::move(band));
}

GSeamSide GSeamAllowance::Side(const Path& path, bool end, double outwardSign) {
  const auto& p = path.points;
  const GSeamEnd& asked = end ? path.segment->end : path.segment->start;
  GSeamSide side;
  side.tangent = end ? (p.back() - p[p.size() - 2]).Unit() : (p[1] - p[0]).Unit();
  side.normal = Outward(side.tangent, outwardSign);
  side.cutDirection = path.segment->straight ? ChordDirection(path, outwardSign) : side.tangent;
  side.width = end ? path.widths.back() : path.widths.front();
  side.type = asked.type;
  side.extra = asked.extra;
  return side;
}

bool GSeamAllowance::Unite(const std::vector<GSeamPolygon>& polygons, std::vector<GVector2>& contour) {
  // Clipper's strictly simple mode goes wrong on unions of many small polygons; the union
  // is made plain and its outer contour made strictly simple afterwards.
  ClipperLib::Clipper clipper;
  for (const GSeamPolygon& polygon : polygons) {
    // Each polygon made simple first, so that its parts all count once whatever its direction.
    ClipperLib::Paths simple;
    ClipperLib::SimplifyPolygon(ToClipper(polygon), simple, ClipperLib::pftNonZero);
    clipper.AddPaths(simple, ClipperLib::ptSubject, true);
  }
  ClipperLib::Paths united;
  if (!clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return false;
  const ClipperLib::Path* outer = Largest(united);
  if (!outer) return false;
  ClipperLib::Paths simple;
  ClipperLib::SimplifyPolygon(*outer, simple, ClipperLib::pftNonZero);
  outer = Largest(simple);
  if (!outer) return false;
  ClipperLib::Path cleaned;
  ClipperLib::CleanPolygon(*outer, cleaned);
  if (cleaned.size() < 3) return false;
  contour.clear();
  for (const ClipperLib::IntPoint& p : cleaned) contour.push_back({p.X / kScale, p.Y / kScale});
  return true;
}

bool GSeamAllowance::Build(const std::vector<GSeamSegment>& segments, std::vector<double>& xs, std::vector<double>& ys) {
  xs.clear();
  ys.clear();
  std::vector<Path> paths;
  if (!Prepare(segments, paths)) return false;
  std::vector<GVector2> outline;
  for (const Path& path : paths) {
    for (const GVector2& p : path.points) {
      if (outline.empty() || (p - outline.back()).Length() > kSameSample) outline.push_back(p);
    }
  }
  const double area = SignedArea(outline);
  if (!(std::abs(area) > 0.0)) return false;
  const double outwardSign = area < 0.0 ? 1.0 : -1.0;

  std::vector<GSeamPolygon> polygons{outline};
  for (size_t i = 0; i < paths.size(); ++i) {
    const Path& path = paths[i];
    if (path.segment->straight) {
      AddStraightBand(path, outwardSign, polygons);
    } else {
      AddBand(path, outwardSign, polygons);
    }
    const Path& next = paths[(i + 1) % paths.size()];
    GSeamCorner(next.points.front(), Side(path, true, outwardSign), Side(next, false, outwardSign), outwardSign)
        .Fill(polygons);
  }
  std::vector<GVector2> contour;
  if (!Unite(polygons, contour)) return false;
  // Clipper returns the outer contour counter-clockwise; run it as the outline runs, from the
  // vertex nearest to the outline's start.
  if (area < 0.0) std::reverse(contour.begin(), contour.end());
  size_t first = 0;
  for (size_t i = 1; i < contour.size(); ++i) {
    if ((contour[i] - outline.front()).Length() < (contour[first] - outline.front()).Length()) first = i;
  }
  std::rotate(contour.begin(), contour.begin() + static_cast<std::ptrdiff_t>(first), contour.end());
  for (const GVector2& p : contour) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  return true;
}
