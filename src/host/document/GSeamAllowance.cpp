#include "host/document/GSeamAllowance.h"

#include <algorithm>
#include <cmath>

#include "host/document/GPolygonUnion.h"
#include "host/document/PointSewTypeEum.h"
#include "platform/CWaitCursor.h"

namespace {
constexpr double kScale = 1.0 / GSeamAllowance::kGridStep;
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

// The polygon on Clipper's grid without repeated consecutive points.
ClipperLib::Path OnGrid(const GSeamPolygon& polygon) {
  ClipperLib::Path path = ToClipper(polygon);
  path.erase(std::unique(path.begin(), path.end()), path.end());
  while (path.size() > 1 && path.front() == path.back()) path.pop_back();
  return path;
}

// Appends the polygon so that its region counts once in a non-zero union: a simple polygon as
// it is, turned counter-clockwise; any other made simple first.
void AddCountingOnce(const GSeamPolygon& polygon, ClipperLib::Paths& paths) {
  ClipperLib::Path path = OnGrid(polygon);
  if (GPolygonUnion::IsSimple(path)) {
    if (ClipperLib::Area(path) < 0.0) ClipperLib::ReversePath(path);
    paths.push_back(std::move(path));
    return;
  }
  ClipperLib::Paths simple;
  ClipperLib::SimplifyPolygon(path, simple, ClipperLib::pftNonZero);
  paths.insert(paths.end(), simple.begin(), simple.end());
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

// One rectangle (a trapezium where the width tapers) per sample step. At an inner sample where
// the outline turns convex the bands of the two steps share their outer corner: the crossing
// of their offset edges (tapered where the width changes), so that the cut line has one vertex
// per sample, on the taper; where that corner would stand more than twice the width off, a
// wedge between the two steps' offsets fills the turn.
// On concave turns the bands overlap instead. The edges that neighbouring steps share cancel
// in the union (GPolygonUnion), so the steps need not be joined into one polygon first.
void GSeamAllowance::AddBand(const Path& path, double outwardSign, std::vector<GSeamPolygon>& polygons) {
  const auto& p = path.points;
  const auto& w = path.widths;
  std::vector<SampleJoint> joints(p.size());
  for (size_t i = 1; i + 1 < p.size(); ++i) joints[i] = Joint(path, i, outwardSign);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    if (w[i] <= 0.0 && w[i + 1] <= 0.0) continue;
    const GVector2 n = Outward((p[i + 1] - p[i]).Unit(), outwardSign);
    const SampleJoint& joint = joints[i];
    // Turned round so that its edges from the sample cancel those of the steps beside it.
    if (joint.kind == SampleJoint::Wedge) polygons.push_back({p[i], joint.after, joint.before});
    const GVector2 start = joint.kind == SampleJoint::Corner ? joint.corner : p[i] + n * w[i];
    const GVector2 end = joints[i + 1].kind == SampleJoint::Corner ? joints[i + 1].corner : p[i + 1] + n * w[i + 1];
    polygons.push_back({p[i], p[i + 1], end, start});
  }
}

// How the bands of the steps before and after inner sample i meet there.
GSeamAllowance::SampleJoint GSeamAllowance::Joint(const Path& path, size_t i, double outwardSign) {
  const auto& p = path.points;
  const auto& w = path.widths;
  SampleJoint joint;
  if (w[i] <= 0.0) return joint;
  const GVector2 before = (p[i] - p[i - 1]).Unit();
  const GVector2 after = (p[i + 1] - p[i]).Unit();
  if (before.Cross(after) * outwardSign >= 0.0) return joint;
  const GVector2 normalBefore = Outward(before, outwardSign), normalAfter = Outward(after, outwardSign);
  const GVector2 e1 = p[i] + normalBefore * w[i];
  const GVector2 e2 = p[i] + normalAfter * w[i];
  // The offset edges run from width to width: where the width changes they lean outward by
  // its change per unit length (nothing where it is even, so that the crossing is exact there).
  const GVector2 edgeBefore = before + normalBefore * ((w[i] - w[i - 1]) / (p[i] - p[i - 1]).Length());
  const GVector2 edgeAfter = after + normalAfter * ((w[i + 1] - w[i]) / (p[i + 1] - p[i]).Length());
  GVector2 crossing;
  if (GVector2::Intersect(e1, edgeBefore, e2, edgeAfter, crossing) && (crossing - p[i]).Length() <= 2.0 * w[i]) {
    joint.kind = SampleJoint::Corner;
    joint.corner = crossing;
  } else {
    joint.kind = SampleJoint::Wedge;
    joint.before = e1;
    joint.after = e2;
  }
  return joint;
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

bool GSeamAllowance::Unite(const ClipperLib::Paths& region, std::vector<GVector2>& contour) {
  ClipperLib::Path outer;
  if (!GPolygonUnion::LargestOuterContour(region, outer)) return false;
  if (!GPolygonUnion::IsSimple(outer)) {
    ClipperLib::Paths simple;
    ClipperLib::SimplifyPolygon(outer, simple, ClipperLib::pftNonZero);
    const ClipperLib::Path* largest = Largest(simple);
    if (!largest) return false;
    outer = *largest;
  }
  ClipperLib::Path cleaned;
  ClipperLib::CleanPolygon(outer, cleaned);
  if (cleaned.size() < 3) return false;
  contour.clear();
  for (const ClipperLib::IntPoint& p : cleaned) contour.push_back({p.X / kScale, p.Y / kScale});
  return true;
}

std::vector<GSeamPolygon> GSeamAllowance::Polygons(const std::vector<Path>& paths, const GSeamPolygon& outline,
                                                    double outwardSign) {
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
  return polygons;
}

bool GSeamAllowance::Region(const std::vector<GSeamSegment>& segments, std::vector<GVector2>& outline,
                            ClipperLib::Paths& region) {
  std::vector<Path> paths;
  if (!Prepare(segments, paths)) return false;
  for (const Path& path : paths) {
    for (const GVector2& p : path.points) {
      if (outline.empty() || (p - outline.back()).Length() > kSameSample) outline.push_back(p);
    }
  }
  const double area = SignedArea(outline);
  if (!(std::abs(area) > 0.0)) return false;
  const double outwardSign = area < 0.0 ? 1.0 : -1.0;
  for (const GSeamPolygon& polygon : Polygons(paths, outline, outwardSign)) AddCountingOnce(polygon, region);
  return true;
}

bool GSeamAllowance::RegionPaths(const std::vector<GSeamSegment>& segments, ClipperLib::Paths& region) {
  std::vector<GVector2> outline;
  return Region(segments, outline, region);
}

bool GSeamAllowance::Build(const std::vector<GSeamSegment>& segments, std::vector<double>& xs, std::vector<double>& ys) {
  const CWaitCursor wait;  // polygon clipping over every sample step takes a while
  xs.clear();
  ys.clear();
  std::vector<GVector2> outline, contour;
  ClipperLib::Paths region;
  if (!Region(segments, outline, region) || !Unite(region, contour)) return false;
  // The contour is counter-clockwise; run it as the outline runs, from the vertex nearest to
  // the outline's start.
  if (SignedArea(outline) < 0.0) std::reverse(contour.begin(), contour.end());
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
