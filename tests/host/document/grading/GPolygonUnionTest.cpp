// The slab-wise union of the seam-allowance regions against one Clipper union of all their
// polygons, on the sample pieces, on a piece with hundreds of overlapping allowances and on
// small cases; and the grid simplicity test against comparing every pair of edges.
#include "host/document/GPolygonUnion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GSeamAllowance.h"
#include "host/document/GSewOutline.h"
#include "host/document/GSewOutlineSource.h"
#include "host/document/PointSewTypeEum.h"
#include "host/sources/GOutlineSegments.h"
#include "host/sources/GOutlineSource.h"
#include "host/toolbase/GApplicationState.h"

namespace {
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// One Clipper union of all the paths: the outer contour of largest area, made strictly simple
// where it touches itself (the largest piece then).
Path OneUnion(const Paths& paths) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  Paths united;
  clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  const auto largest = [](const Paths& candidates) {
    Path best;
    for (const Path& p : candidates) {
      if (ClipperLib::Area(p) > (best.empty() ? 0.0 : ClipperLib::Area(best))) best = p;
    }
    return best;
  };
  Path outer = largest(united);
  Paths simple;
  ClipperLib::SimplifyPolygon(outer, simple, ClipperLib::pftNonZero);
  return largest(simple);
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

struct Polygon {
  std::vector<double> xs, ys;
};

Polygon FromGrid(const Path& path, double step) {
  Polygon polygon;
  for (const IntPoint& p : path) {
    polygon.xs.push_back(static_cast<double>(p.X) * step);
    polygon.ys.push_back(static_cast<double>(p.Y) * step);
  }
  return polygon;
}

double Area(const Polygon& p) {
  double twice = 0.0;
  for (size_t i = 0, n = p.xs.size(); i < n; ++i) {
    twice += p.xs[i] * p.ys[(i + 1) % n] - p.xs[(i + 1) % n] * p.ys[i];
  }
  return twice / 2.0;
}

// Every vertex of a lies on b's boundary within the tolerance.
testing::AssertionResult VerticesOnBoundary(const Polygon& a, const Polygon& b, double tolerance) {
  std::vector<std::pair<double, double>> corners;
  for (size_t j = 0; j < b.xs.size(); ++j) corners.emplace_back(b.xs[j], b.ys[j]);
  std::sort(corners.begin(), corners.end());
  for (size_t i = 0; i < a.xs.size(); ++i) {
    if (std::binary_search(corners.begin(), corners.end(), std::make_pair(a.xs[i], a.ys[i]))) continue;
    double nearest = INFINITY;
    for (size_t j = 0, n = b.xs.size(); j < n && nearest > tolerance; ++j) {
      nearest = std::min(nearest, DistanceToSegment(a.xs[i], a.ys[i], b.xs[j], b.ys[j], b.xs[(j + 1) % n], b.ys[(j + 1) % n]));
    }
    if (nearest > tolerance) {
      return testing::AssertionFailure() << "vertex " << i << " (" << a.xs[i] << ", " << a.ys[i] << ") is " << nearest
                                         << " off the other polygon";
    }
  }
  return testing::AssertionSuccess();
}

// The same polygon: every vertex of each on the other's boundary within 1e-9 cm, equal areas.
void ExpectSamePolygon(const Polygon& a, const Polygon& b) {
  ASSERT_GE(a.xs.size(), 3u);
  ASSERT_GE(b.xs.size(), 3u);
  EXPECT_TRUE(VerticesOnBoundary(a, b, 1e-9));
  EXPECT_TRUE(VerticesOnBoundary(b, a, 1e-9));
  EXPECT_NEAR(std::abs(Area(a)), std::abs(Area(b)), 1e-12 * std::abs(Area(a)));
}

// The seam segments of a piece with the default 1 cm seam structure, the widths scaled.
std::vector<GSeamSegment> SegmentsOf(GPattern* piece) {
  piece->CreateSewStruct();
  const GSewOutline* sew = GSewOutline::Of(*piece);
  std::vector<GSeamSegment> segments;
  for (const GOutlineSegment& segment : GOutlineSegments::List(*piece->GetOutlineSource())) {
    segments.emplace_back();
    EXPECT_TRUE(GSewOutlineSource::Describe(segment, *sew, *piece, segments.back()));
  }
  return segments;
}

// Widths and corners of the allowances a shape is tried with.
struct Allowance {
  const char* name;
  void (*apply)(std::vector<GSeamSegment>&);
};

const Allowance kAllowances[] = {
    {"1 cm", [](std::vector<GSeamSegment>&) {}},
    {"4 cm", [](std::vector<GSeamSegment>& segments) {
       for (GSeamSegment& s : segments) s.start.width = s.end.width = 4.0;
     }},
    {"mixed widths, tapers and corners", [](std::vector<GSeamSegment>& segments) {
       const long types[] = {SEW_PLAIN, SEW_FOLD, SEW_SQUARE, SEW_CUT};
       for (size_t i = 0; i < segments.size(); ++i) {
         segments[i].start.width = i % 3 == 0 ? 4.0 : 1.0;
         segments[i].end.width = i % 2 == 0 ? 2.5 : 1.0;
         segments[i].end.type = types[i % 4];
         segments[i].end.extra = 0.5;
       }
     }},
};

class PolygonUnionTest : public testing::Test {
 protected:
  PolygonUnionTest() { GApplicationState::Reset(); }
  ~PolygonUnionTest() override { GApplicationState::Reset(); }

  // The slab-wise union (at slab sizes that cut the shape into many slabs, a few, and the
  // default) and the cut line built from it, against one union of all the region's paths.
  void ExpectSameAsOneUnion(const std::vector<GSeamSegment>& segments) {
    Paths region;
    ASSERT_TRUE(GSeamAllowance::RegionPaths(segments, region));
    const Path expected = OneUnion(region);
    for (size_t slab : {size_t{8}, size_t{64}, GPolygonUnion::kSlabVertices}) {
      SCOPED_TRACE("slabs of " + std::to_string(slab) + " vertices");
      Path united;
      ASSERT_TRUE(GPolygonUnion::LargestOuterContour(region, united, slab));
      EXPECT_TRUE(GPolygonUnion::IsSimple(united));
      ExpectSamePolygon(FromGrid(united, 1.0), FromGrid(expected, 1.0));
    }
    Path cleaned;
    ClipperLib::CleanPolygon(expected, cleaned);
    Polygon built;
    ASSERT_TRUE(GSeamAllowance::Build(segments, built.xs, built.ys));
    ExpectSamePolygon(built, FromGrid(cleaned, GSeamAllowance::kGridStep));
  }

  GDocument doc;
};

TEST_F(PolygonUnionTest, SamplePiecesGiveTheCutLineOfOneUnion) {
  GSampleDocument::Build(doc);
  const std::vector<GPattern*> pieces = doc.GetTopLayer()->GetPatterns();
  ASSERT_EQ(pieces.size(), 3u);
  for (GPattern* piece : pieces) {
    for (const Allowance& allowance : kAllowances) {
      SCOPED_TRACE(std::string(piece->GetName().str()) + ", " + allowance.name);
      std::vector<GSeamSegment> segments = SegmentsOf(piece);
      allowance.apply(segments);
      ExpectSameAsOneUnion(segments);
    }
  }
}

// An ellipse of 120 points with a curve bulging out between every other pair: 60 narrow teeth
// whose allowances overlap in the gaps between them, hundreds of crossings.
TEST_F(PolygonUnionTest, ToothedPieceGivesTheCutLineOfOneUnion) {
  constexpr int kPoints = 120;
  GPieceBuilder build(doc, "teeth", GCoordinate(0, 0, 0));
  const auto at = [](double step, double bulge) {
    const double angle = 2.0 * std::numbers::pi * step / kPoints;
    return GPoint(bulge * 42.0 * std::cos(angle), bulge * 50.0 * std::sin(angle));
  };
  std::vector<GPoint*> corners;
  for (int k = 0; k < kPoints; ++k) {
    const GPoint p = at(k, 1.0);
    corners.push_back(build.Point(CString("p" + std::to_string(k)), p.x, p.y));
  }
  std::vector<GObject*> outline;
  for (int k = 0; k < kPoints; k += 2) {
    const GPoint f = at(k + 0.5, 1.04);
    GPoint* free = build.FreePoint(CString("f" + std::to_string(k)), f.x, f.y);
    GCurve* curve = build.Curve(CString("c" + std::to_string(k)),
                                {{corners[k], GPieceBuilder::kKey}, {free, GPieceBuilder::kFree},
                                 {corners[k + 1], GPieceBuilder::kKey}});
    outline.insert(outline.end(), {corners[k], curve, corners[k + 1]});
  }
  GPattern* piece = build.Outline(outline);
  doc.AutoCreateAll();
  for (const Allowance& allowance : kAllowances) {
    SCOPED_TRACE(allowance.name);
    std::vector<GSeamSegment> segments = SegmentsOf(piece);
    allowance.apply(segments);
    ExpectSameAsOneUnion(segments);
  }
}

Path Square(ClipperLib::cInt x, ClipperLib::cInt y, ClipperLib::cInt side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST(PolygonUnionCases, SmallUnionsAtEverySlabSize) {
  struct Case {
    const char* name;
    Paths paths;
    Path expected;
  };
  const Case cases[] = {
      {"two squares sharing an edge", {Square(0, 0, 10), Square(10, 0, 10)}, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}},
      {"overlapping squares", {Square(0, 0, 10), Square(5, 5, 10)},
       {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}},
      // Touching at a corner only: the larger piece.
      {"squares touching at a point", {Square(0, 0, 10), Square(10, 10, 20)}, Square(10, 10, 20)},
      // A ring of four bars round a hole: the outer contour only.
      {"ring", {{{0, 0}, {30, 0}, {30, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 30}, {20, 30}},
                {{0, 20}, {30, 20}, {30, 30}, {0, 30}}, {{0, 0}, {10, 0}, {10, 30}, {0, 30}}},
       Square(0, 0, 30)},
      // A bar through a square, sloping so that it crosses the sides on the grid.
      {"sloping bar", {{{0, 0}, {36, 0}, {36, 48}, {0, 48}}, {{-12, 4}, {48, 44}, {48, 50}, {-12, 10}}},
       {{0, 0}, {36, 0}, {36, 36}, {48, 44}, {48, 50}, {36, 42}, {36, 48}, {0, 48}, {0, 18}, {-12, 10}, {-12, 4}, {0, 12}}},
      // Bars crossing off the grid, where the slab lines cut their edges between grid points:
      // as one union of them all.
      {"crossing bars", {{{0, 0}, {70, 30}, {67, 37}, {-3, 7}}, {{60, 0}, {5, 41}, {0, 35}, {57, -4}},
                         {{10, -20}, {17, 50}, {13, 51}, {7, -19}}},
       {}},
  };
  for (const Case& c : cases) {
    for (size_t slab : {size_t{3}, size_t{5}, GPolygonUnion::kSlabVertices}) {
      SCOPED_TRACE(std::string(c.name) + ", slabs of " + std::to_string(slab));
      Path united;
      ASSERT_TRUE(GPolygonUnion::LargestOuterContour(c.paths, united, slab));
      ExpectSamePolygon(FromGrid(united, 1.0), FromGrid(c.expected.empty() ? OneUnion(c.paths) : c.expected, 1.0));
      EXPECT_GT(ClipperLib::Area(united), 0.0);
    }
  }
  Path none;
  EXPECT_FALSE(GPolygonUnion::LargestOuterContour({}, none));
  EXPECT_FALSE(GPolygonUnion::LargestOuterContour({{{0, 0}, {10, 0}, {20, 0}}}, none));
}

TEST(PolygonUnionCases, SimplicityAgreesWithComparingEveryPairOfEdges) {
  const auto everyPair = [](const Path& path) {
    const size_t n = path.size();
    Paths simple;
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = i + 1; j < n; ++j) {
        if ((j + 1) % n == i || (i + 1) % n == j) continue;
        // The segments share a point: they cross, or an end lies on the other.
        const IntPoint &a = path[i], &b = path[(i + 1) % n], &c = path[j], &d = path[(j + 1) % n];
        const auto side = [](const IntPoint& o, const IntPoint& p, const IntPoint& q) {
          const __int128 cross = static_cast<__int128>(p.X - o.X) * (q.Y - o.Y) - static_cast<__int128>(p.Y - o.Y) * (q.X - o.X);
          return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        };
        const auto on = [&side](const IntPoint& o, const IntPoint& p, const IntPoint& q) {
          return side(o, p, q) == 0 && std::min(o.X, p.X) <= q.X && q.X <= std::max(o.X, p.X) &&
                 std::min(o.Y, p.Y) <= q.Y && q.Y <= std::max(o.Y, p.Y);
        };
        if ((side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) || on(a, b, c) || on(a, b, d) ||
            on(c, d, a) || on(c, d, b)) {
          return false;
        }
      }
    }
    return true;
  };
  // Stars of many points: simple, with one point pushed through the opposite side, and with
  // two points pulled onto one spot.
  for (int points : {5, 40, 400}) {
    Path star;
    for (int k = 0; k < 2 * points; ++k) {
      const double angle = std::numbers::pi * k / points, radius = k % 2 == 0 ? 1e6 : 4e5;
      star.push_back({std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))});
    }
    Path crossed = star, touching = star;
    crossed[0] = {-2000000, 0};
    touching[3] = touching[1];
    const Path* cases[] = {&star, &crossed, &touching};
    for (size_t c = 0; c < 3; ++c) {
      SCOPED_TRACE(std::to_string(points) + " points, case " + std::to_string(c));
      EXPECT_EQ(GPolygonUnion::IsSimple(*cases[c]), everyPair(*cases[c]));
      EXPECT_EQ(GPolygonUnion::IsSimple(*cases[c]), c == 0);
    }
  }
  // An edge that turns straight back along the one before it.
  EXPECT_FALSE(GPolygonUnion::IsSimple({{0, 0}, {10, 0}, {5, 0}, {5, 5}}));
  EXPECT_FALSE(GPolygonUnion::IsSimple({{0, 0}, {10, 0}, {20, 0}}));
}
}  // namespace
