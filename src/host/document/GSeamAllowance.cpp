#include "host/document/GSeamAllowance.h"

#include <algorithm>
#include <cmath>

#include <clipper.hpp>

#include "host/document/PointSewTypeEum.h"
#include "platform/CWaitCursor.h"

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

// The cross and dot products of the vectors a->b and c->d, exact on Clipper's grid.
long double Cross(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c,
                  const ClipperLib::IntPoint& d) {
  return static_cast<long double>(b.X - a.X) * static_cast<long double>(d.Y - c.Y) -
         static_cast<long double>(b.Y - a.Y) * static_cast<long double>(d.X - c.X);
}

long double Dot(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c,
                const ClipperLib::IntPoint& d) {
  return static_cast<long double>(b.X - a.X) * static_cast<long double>(d.X - c.X) +
         static_cast<long double>(b.Y - a.Y) * static_cast<long double>(d.Y - c.Y);
}

// Whether segments ab and cd share a point (exact on Clipper's grid).
bool SegmentsMeet(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c,
                  const ClipperLib::IntPoint& d) {
  const auto side = [](const ClipperLib::IntPoint& o, const ClipperLib::IntPoint& p, const ClipperLib::IntPoint& q) {
    const long double cross = Cross(o, p, o, q);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
  };
  const auto within = [](const ClipperLib::IntPoint& o, const ClipperLib::IntPoint& p, const ClipperLib::IntPoint& q) {
    return std::min(o.X, p.X) <= q.X && q.X <= std::max(o.X, p.X) && std::min(o.Y, p.Y) <= q.Y &&
           q.Y <= std::max(o.Y, p.Y);
  };
  const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
  if (abc * abd < 0 && cda * cdb < 0) return true;
  return (abc == 0 && within(a, b, c)) || (abd == 0 && within(a, b, d)) || (cda == 0 && within(c, d, a)) ||
         (cdb == 0 && within(c, d, b));
}

// Whether the closed path (no two consecutive points equal) is simple: it encloses some area,
// no edge doubles back on the one before it, and no two other edges meet. Edges are swept in
// order of their left ends, so that only edges whose boxes overlap are compared.
bool IsSimple(const ClipperLib::Path& path) {
  const size_t n = path.size();
  if (n < 3 || ClipperLib::Area(path) == 0.0) return false;
  for (size_t i = 0; i < n; ++i) {
    const ClipperLib::IntPoint& a = path[(i + n - 1) % n];
    const ClipperLib::IntPoint& b = path[i];
    const ClipperLib::IntPoint& c = path[(i + 1) % n];
    if (Cross(a, b, b, c) == 0 && Dot(a, b, b, c) < 0) return false;
  }
  const auto left = [&path, n](size_t i) { return std::min(path[i].X, path[(i + 1) % n].X); };
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&left](size_t a, size_t b) { return left(a) < left(b); });
  for (size_t k = 0; k < n; ++k) {
    const size_t i = order[k];
    const ClipperLib::IntPoint& a = path[i];
    const ClipperLib::IntPoint& b = path[(i + 1) % n];
    for (size_t m = k + 1; m < n && left(order[m]) <= std::max(a.X, b.X); ++m) {
      const size_t j = order[m];
      if ((j + 1) % n == i || (i + 1) % n == j) continue;
      const ClipperLib::IntPoint& c = path[j];
      const ClipperLib::IntPoint& d = path[(j + 1) % n];
      if (std::max(c.Y, d.Y) < std::min(a.Y, b.Y) || std::max(a.Y, b.Y) < std::min(c.Y, d.Y)) continue;
      if (SegmentsMeet(a, b, c, d)) return false;
    }
  }
  return true;
}

// The polygon on Clipper's grid without repeated consecutive points.
ClipperLib::Path OnGrid(const GSeamPolygon& polygon) {
  ClipperLib::Path path = ToClipper(polygon);
  path.erase(std::unique(path.begin(), path.end()), path.end());
  while (path.size() > 1 && path.front() == path.back()) path.pop_back();
  return path;
}

// Adds the polygon so that its region counts once in a non-zero union: a simple polygon as it
// is, turned counter-clockwise; any other made simple first.
void AddCountingOnce(const GSeamPolygon& polygon, ClipperLib::Clipper& clipper) {
  ClipperLib::Path path = OnGrid(polygon);
  if (IsSimple(path)) {
    if (ClipperLib::Area(path) < 0.0) ClipperLib::ReversePath(path);
    clipper.AddPath(path, ClipperLib::ptSubject, true);
    return;
  }
  ClipperLib::Paths simple;
  ClipperLib::SimplifyPolygon(path, simple, ClipperLib::pftNonZero);
  clipper.AddPaths(simple, ClipperLib::ptSubject, true);
}

// Whether the merged polygon and every tile are simple and run the same way round.
bool CoversTilesExactly(const GSeamPolygon& merged, const std::vector<GSeamPolygon>& tiles) {
  const ClipperLib::Path outline = OnGrid(merged);
  if (!IsSimple(outline)) return false;
  const bool counterClockwise = ClipperLib::Area(outline) > 0.0;
  return std::all_of(tiles.begin(), tiles.end(), [counterClockwise](const GSeamPolygon& tile) {
    const ClipperLib::Path path = OnGrid(tile);
    return IsSimple(path) && (ClipperLib::Area(path) > 0.0) == counterClockwise;
  });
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
// On concave turns the bands overlap instead. Each run of steps joined at convex samples is
// added as one polygon where that covers exactly the same region.
void GSeamAllowance::AddBand(const Path& path, double outwardSign, bool mergeRuns,
                             std::vector<GSeamPolygon>& polygons) {
  const auto& p = path.points;
  const auto& w = path.widths;
  std::vector<GSeamPolygon> tiles;
  GSeamPolygon seam, offset;  // the run's samples, and its offsets from its last step back
  std::vector<SampleJoint> joints(p.size());
  for (size_t i = 1; i + 1 < p.size(); ++i) joints[i] = Joint(path, i, outwardSign);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    if (w[i] <= 0.0 && w[i + 1] <= 0.0) continue;
    const GVector2 n = Outward((p[i + 1] - p[i]).Unit(), outwardSign);
    const SampleJoint& joint = joints[i];
    if (!tiles.empty() && joint.kind == SampleJoint::None) AddRun(seam, offset, tiles, mergeRuns, polygons);
    if (joint.kind == SampleJoint::Wedge) {
      // Turned round so that its edges from the sample cancel those of the steps beside it.
      tiles.push_back({p[i], joint.after, joint.before});
    }
    const GVector2 start = joint.kind == SampleJoint::Corner ? joint.corner : p[i] + n * w[i];
    const GVector2 end = joints[i + 1].kind == SampleJoint::Corner ? joints[i + 1].corner : p[i + 1] + n * w[i + 1];
    if (tiles.empty()) seam.push_back(p[i]);
    seam.push_back(p[i + 1]);
    tiles.push_back({p[i], p[i + 1], end, start});
    offset.push_back(start);
    offset.push_back(end);
  }
  if (!tiles.empty()) AddRun(seam, offset, tiles, mergeRuns, polygons);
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

// Adds the run's steps and wedges (tiles) as the one polygon round them (its samples forward,
// its offsets backward) when that is simple and every tile is simple and runs the same way
// round: then the tiles' inner edges cancel and their union is exactly that polygon. Otherwise
// the tiles are added one by one. Clears the run.
void GSeamAllowance::AddRun(GSeamPolygon& seam, GSeamPolygon& offset, std::vector<GSeamPolygon>& tiles,
                            bool merge, std::vector<GSeamPolygon>& polygons) {
  GSeamPolygon merged(seam.begin(), seam.end());
  merged.insert(merged.end(), offset.rbegin(), offset.rend());
  if (merge && tiles.size() > 1 && CoversTilesExactly(merged, tiles)) {
    polygons.push_back(std::move(merged));
  } else {
    polygons.insert(polygons.end(), tiles.begin(), tiles.end());
  }
  seam.clear();
  offset.clear();
  tiles.clear();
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

bool GSeamAllowance::Unite(const std::vector<GSeamPolygon>& polygons, bool onePiece, std::vector<GVector2>& contour) {
  // Clipper's strictly simple mode goes wrong on unions of many small polygons; the union
  // is made plain and its outer contour made strictly simple afterwards, where it touches itself.
  ClipperLib::Clipper clipper;
  for (const GSeamPolygon& polygon : polygons) AddCountingOnce(polygon, clipper);
  ClipperLib::Paths united;
  if (!clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return false;
  const auto outers = std::count_if(united.begin(), united.end(),
                                    [](const ClipperLib::Path& path) { return ClipperLib::Area(path) > 0.0; });
  if (onePiece && outers > 1) return false;
  const ClipperLib::Path* outer = Largest(united);
  if (!outer) return false;
  ClipperLib::Paths simple;
  if (!IsSimple(*outer)) {
    ClipperLib::SimplifyPolygon(*outer, simple, ClipperLib::pftNonZero);
    outer = Largest(simple);
  }
  if (!outer) return false;
  ClipperLib::Path cleaned;
  ClipperLib::CleanPolygon(*outer, cleaned);
  if (cleaned.size() < 3) return false;
  contour.clear();
  for (const ClipperLib::IntPoint& p : cleaned) contour.push_back({p.X / kScale, p.Y / kScale});
  return true;
}

std::vector<GSeamPolygon> GSeamAllowance::Polygons(const std::vector<Path>& paths, const GSeamPolygon& outline,
                                                    double outwardSign, bool mergeRuns) {
  std::vector<GSeamPolygon> polygons{outline};
  for (size_t i = 0; i < paths.size(); ++i) {
    const Path& path = paths[i];
    if (path.segment->straight) {
      AddStraightBand(path, outwardSign, polygons);
    } else {
      AddBand(path, outwardSign, mergeRuns, polygons);
    }
    const Path& next = paths[(i + 1) % paths.size()];
    GSeamCorner(next.points.front(), Side(path, true, outwardSign), Side(next, false, outwardSign), outwardSign)
        .Fill(polygons);
  }
  return polygons;
}

bool GSeamAllowance::Build(const std::vector<GSeamSegment>& segments, std::vector<double>& xs, std::vector<double>& ys) {
  const CWaitCursor wait;  // polygon clipping over every sample step takes a while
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

  // With the bands' runs merged the union's pieces may touch at points and come out apart;
  // then it is built again from the steps one by one, which joins them as it always has.
  std::vector<GVector2> contour;
  if (!Unite(Polygons(paths, outline, outwardSign, true), true, contour) &&
      !Unite(Polygons(paths, outline, outwardSign, false), false, contour)) {
    return false;
  }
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
