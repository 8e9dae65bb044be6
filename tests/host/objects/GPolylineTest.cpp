/*
 * Checks the geometry of sampled polylines and closed outlines: hit tests, crossings, cut-out
 * stretches, projection, bounding box and arc lengths. The first tests compare small shapes worked
 * out by hand with literal results. The later ones guard values that are kept between calls: they
 * read a value, change the samples and read again, so the read before a change is part of the
 * check. The random test compares Locate with a plain scan written here, and InterceptPolyline
 * with AppendStretch fed by the positions of that scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "host/objects/GOutline.h"
#include "host/objects/GPolyline.h"

namespace {
GOutline Square() {
  GOutline o;
  // The corners run counter-clockwise, so edge 0 is the bottom, 1 the right, 2 the top and 3 the
  // closing left edge; the edge numbers expected below depend on this order.
  o.SetPoints({0, 10, 10, 0}, {0, 0, 10, 10});
  return o;
}

TEST(GOutlineTest, InsideAndOnContourAtVerticesEdgesAndJustOff) {
  const GOutline o = Square();
  struct Case {
    double x, y;
    bool inside, onContour;
  };
  // The last row lies 1e-7 off the top edge and still counts as on the contour, while 1e-3 off
  // does not: the hit tolerance must stay between the two.
  const Case cases[] = {
      {5, 5, true, false},   {0, 0, false, true},     {10, 10, false, true}, {5, 0, false, true},
      {10, 5, false, true},  {5, -1e-3, false, false}, {5, 1e-3, true, false}, {-0.5, 5, false, false},
      {5, 10 + 1e-7, false, true},
  };
  for (const Case& c : cases) {
    if (c.onContour) {
      EXPECT_TRUE(o.PtInOutline(c.x, c.y)) << c.x << "," << c.y;
    } else {
      EXPECT_FALSE(o.PtInOutline(c.x, c.y)) << c.x << "," << c.y;
      EXPECT_EQ(o.PtIsIn(c.x, c.y) != 0, c.inside) << c.x << "," << c.y;
    }
  }
}

TEST(GOutlineTest, IntersectPointMovesOntoTheNearestCrossing) {
  const GOutline o = Square();
  double x = 2, y = 5;  // inside, on the horizontal line y = 5
  // The line y = 5 crosses the square at x = 0 and x = 10, at distances 2 and 8 from the start, so
  // the point moves to x = 0.
  ASSERT_TRUE(o.IntersectPoint(&x, &y, 20, 5, 2, 5, 0));
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 5);
  double px = 3, py = 50;
  // The line y = 50 misses the square; on failure the caller's point must stay as it was.
  EXPECT_FALSE(o.IntersectPoint(&px, &py, 0, 50, 1, 50, 0));
  EXPECT_EQ(px, 3);
  double x1, y1, x2, y2;
  int i1, i2;
  // The crossings come in the order met from (-5, 5): first the left edge, number 3, then the
  // right edge, number 1.
  EXPECT_EQ(o.IntersectPoint(&x1, &y1, &i1, &x2, &y2, &i2, -5, 5, 15, 5), 2);
  EXPECT_DOUBLE_EQ(x1, 0);
  EXPECT_DOUBLE_EQ(x2, 10);
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 1);
}

TEST(GPolylineTest, InterceptBetweenSamplesInBothDirections) {
  GPolyline p;
  p.SetPoints({0, 1, 2, 3, 4}, {0, 0, 0, 0, 0});
  std::vector<double> xs, ys;
  // Both ends are off the line and are first dropped onto it, giving 0.5 and 2.5; samples 1 and 2
  // lie between them.
  p.InterceptPolyline(0.5, 0.2, 2.5, -0.1, xs, ys);
  EXPECT_EQ(xs, (std::vector<double>{0.5, 1, 2, 2.5}));
  EXPECT_EQ(ys, (std::vector<double>{0, 0, 0, 0}));
  xs.clear();
  ys.clear();
  p.InterceptPolyline(3.5, 0, 1.5, 0, xs, ys);
  EXPECT_EQ(xs, (std::vector<double>{3.5, 3, 2, 1.5}));
  xs.clear();
  ys.clear();
  // Both ends fall in segment 1, so no sample comes between them.
  p.InterceptPolyline(1.25, 0, 1.75, 0, xs, ys);
  EXPECT_EQ(xs, (std::vector<double>{1.25, 1.75}));
}

TEST(GOutlineTest, InterceptWrapsForwardsAndBackwards) {
  const GOutline o = Square();
  std::vector<double> xs, ys;
  o.InterceptPolyline(0, 5, 5, 0, xs, ys);  // from the left edge forwards over (0,0)
  EXPECT_EQ(xs, (std::vector<double>{0, 0, 5}));
  EXPECT_EQ(ys, (std::vector<double>{5, 0, 0}));
  xs.clear();
  ys.clear();
  o.RevrseInterceptPolyline(5, 0, 0, 5, xs, ys);
  EXPECT_EQ(xs, (std::vector<double>{5, 0, 0}));
  EXPECT_EQ(ys, (std::vector<double>{0, 0, 5}));
  // The length counts the closing edge: four edges of 10, not three.
  EXPECT_DOUBLE_EQ(o.Length(), 40);
}

TEST(GPolylineTest, MapPointAndScalePoint) {
  GPolyline p;
  p.SetPoints({0, 10, 10}, {0, 0, 10});
  double x = 4, y = 3;
  // (4, 3) is 3 away from the first segment and 6 from the second, so it drops onto segment 0 at
  // (4, 0).
  EXPECT_EQ(p.MapPoint(&x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, 0);
  // 0.75 of the total length 20 is 15: the first segment uses up 10 and the other 5 go up segment
  // 1.
  EXPECT_EQ(p.MapScalePoint(&x, &y, 0.75, 0), 1);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 5);
  double x1, y1, x2, y2;
  p.Rect(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y2, 10);
  p.Swap();
  EXPECT_EQ(p.GetX(0), 10);
  EXPECT_EQ(p.GetY(0), 10);
}
// A query that is not finite, or a polyline with an infinite sample, lands on the first sample
// at an infinite distance: no segment -1 that a caller would index with.
TEST(GPolylineTest, NonFinitePositionsLandOnTheFirstSample) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  GPolyline open;
  open.SetPoints({0, 10, 10}, {0, 0, 10});
  GPolyline overflowed;
  overflowed.SetPoints({0, inf, 10}, {0, 0, 10});
  GPolyline single;
  single.SetPoints({3}, {4});
  struct Case {
    const GPolyline* line;
    double x, y;
  };
  // The query on the overflowed line is finite, yet both its segments touch the infinite sample,
  // so no finite distance can be found.
  const Case cases[] = {{&open, inf, 0}, {&open, nan, 5}, {&open, -inf, inf}, {&overflowed, 5, 5}, {&single, inf, 0}};
  for (const Case& c : cases) {
    const GPolylinePosition at = c.line->Locate(c.x, c.y);
    EXPECT_EQ(at.segment, 0) << c.x << "," << c.y;
    EXPECT_EQ(at.distance, inf) << c.x << "," << c.y;
    EXPECT_EQ(c.line->HitDistance(c.x, c.y), inf);
    EXPECT_FALSE(c.line->PtInPolyline(c.x, c.y));
  }
  std::vector<double> xs, ys;
  // The infinite start falls back to the first sample, so the stretch is the whole line.
  open.InterceptPolyline(inf, 0, 10, 10, xs, ys);
  EXPECT_EQ(xs, (std::vector<double>{0, 10, 10}));
  double x = nan, y = nan;
  EXPECT_EQ(open.MapPoint(&x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // With no samples there is nothing to land on, and -1 remains the answer.
  EXPECT_EQ(GPolyline().Locate(1, 1).segment, -1);
}
}  // namespace

namespace {
// The bounding box is kept between calls: every change of the samples must show in it.
TEST(GPolylineTest, BoundingBoxFollowsEveryChangeOfTheSamples) {
  GPolyline p;
  p.SetPoints({0, 4}, {1, 3});
  auto box = [&p] {
    double x1, y1, x2, y2;
    p.Rect(&x1, &y1, &x2, &y2);
    return std::vector<double>{x1, y1, x2, y2};
  };
  EXPECT_EQ(box(), (std::vector<double>{0, 1, 4, 3}));
  p.AddPoint(-2, 5);
  EXPECT_EQ(box(), (std::vector<double>{-2, 1, 4, 5}));
  p.Move(1, -1);
  EXPECT_EQ(box(), (std::vector<double>{-1, 0, 5, 4}));
  // Half a turn about the origin takes the box (-1, 0)-(5, 4) to (-5, -4)-(1, 0), up to the
  // rounding of pi.
  p.Rotate(0, 0, std::numbers::pi);
  double x1, y1, x2, y2;
  p.Rect(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(x1, -5, 1e-12);
  EXPECT_NEAR(y2, 0, 1e-12);
  p.SetPoints({7}, {8});
  EXPECT_EQ(box(), (std::vector<double>{7, 8, 7, 8}));
  p.RemoveAllPoints();
  EXPECT_EQ(box(), (std::vector<double>{0, 0, 0, 0}));
}
}  // namespace

namespace {
// Locate against a plain scan that measures every segment with std::hypot and sums the lengths
// as it goes: the pruned search must answer the same to the last bit.
GPolylinePosition ScanEverySegment(const GPolyline& p, double x, double y) {
  GPolylinePosition best;
  // Segment 0 with an infinite distance stays the answer when no segment measures a finite
  // distance.
  best.segment = 0;
  double bestDistance = std::numeric_limits<double>::infinity();
  double arc = 0.0;
  for (int s = 0; s < p.GetSegmentCount(); ++s) {
    // The remainder matters only for the closing segment, where it leads from the last sample back
    // to sample 0.
    const int j = (s + 1) % p.GetSize();
    const double ax = p.GetX(s), ay = p.GetY(s), bx = p.GetX(j), by = p.GetY(j);
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // A repeated sample gives a segment of zero length; t is set to 0 there, as 0/0 would give
    // NaN.
    const double t = len2 == 0.0 ? 0.0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0);
    const double len = std::hypot(dx, dy);
    const double d = std::hypot(ax + t * dx - x, ay + t * dy - y);
    // The strict comparison leaves an exact tie with the earlier segment, so Locate has to settle
    // ties the same way.
    if (d < bestDistance) {
      bestDistance = d;
      best = {s, t, arc + t * len, d};
    }
    arc += len;
  }
  best.distance = bestDistance;
  return best;
}

// The using-declaration makes AppendStretch callable from the test, so the expected stretch can be
// built from positions of the scan.
class StretchProbe : public GPolyline {
 public:
  using GPolyline::AppendStretch;
};

void ExpectLocatedAsTheScan(const GPolyline& p, double x, double y) {
  const GPolylinePosition at = p.Locate(x, y), scanned = ScanEverySegment(p, x, y);
  // The bits are compared because == would let 0.0 pass for -0.0.
  EXPECT_EQ(at.segment, scanned.segment) << x << "," << y;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(at.t), std::bit_cast<std::uint64_t>(scanned.t)) << x << "," << y;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(at.arc), std::bit_cast<std::uint64_t>(scanned.arc)) << x << "," << y;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(at.distance), std::bit_cast<std::uint64_t>(scanned.distance))
      << x << "," << y;
}

// Random open and closed polylines, with repeated samples, queried at their samples, on their
// segments, between them and far off; and the stretch between two such points, whose direction
// on an open polyline follows the arc lengths of the scan.
TEST(GPolylineTest, LocateAndInterceptAnswerAsAScanOfEverySegment) {
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  for (int round = 0; round < 200; ++round) {
    std::vector<double> xs, ys;
    const int size = 2 + round % 40;
    for (int i = 0; i < size; ++i) {
      // About one sample in seven repeats the one before it, which makes segments of zero length.
      const bool repeat = i > 0 && random() % 7 == 0;
      xs.push_back(repeat ? xs.back() : coordinate(random));
      ys.push_back(repeat ? ys.back() : coordinate(random));
    }
    GOutline closed;
    closed.SetPoints(xs, ys);
    StretchProbe open;
    open.SetPoints(xs, ys);
    std::vector<std::pair<double, double>> queries;
    for (int i = 0; i < size; ++i) {
      const int j = (i + 1) % size;
      // Each sample brings four queries: itself, the midpoint to the next one, a spot 1e-13 beside
      // it and a random point.
      queries.emplace_back(xs[i], ys[i]);
      queries.emplace_back((xs[i] + xs[j]) / 2, (ys[i] + ys[j]) / 2);
      queries.emplace_back(xs[i] + 1e-13, ys[i]);
      queries.emplace_back(coordinate(random), coordinate(random));
    }
    queries.emplace_back(1e6, -1e6);
    for (const auto& [x, y] : queries) {
      ExpectLocatedAsTheScan(closed, x, y);
      ExpectLocatedAsTheScan(open, x, y);
    }
    // Four kinds of query walked in steps of 3 let each kind serve as a start. The bound q + 1 <
    // size keeps the remainder below from dividing by zero.
    for (size_t q = 0; q + 1 < queries.size(); q += 3) {
      const auto [x1, y1] = queries[q];
      const auto [x2, y2] = queries[q + 1 + random() % (queries.size() - q - 1)];
      const GPolylinePosition a = ScanEverySegment(open, x1, y1), b = ScanEverySegment(open, x2, y2);
      std::vector<double> expectedX, expectedY, gotX, gotY;
      open.AppendStretch(a, b, b.arc >= a.arc, expectedX, expectedY);
      open.InterceptPolyline(x1, y1, x2, y2, gotX, gotY);
      EXPECT_EQ(gotX, expectedX) << round << ": " << x1 << "," << y1 << " to " << x2 << "," << y2;
      EXPECT_EQ(gotY, expectedY);
    }
  }
}

// The arc lengths are kept between calls: every change of the samples must show in them.
TEST(GPolylineTest, ArcLengthsFollowEveryChangeOfTheSamples) {
  GPolyline p;
  p.SetPoints({0, 3, 3}, {0, 0, 4});
  // The changes run in this order on the same polyline, so each starts from what the one before
  // left.
  const std::vector<std::function<void()>> changes = {
      [&] { p.AddPoint(10, 4); },        [&] { p.Move(1, 2); },
      [&] { p.Rotate(0, 0, 0.3); },      [&] { p.Swap(); },
      [&] { p.SetPoints({0, 1}, {0, 0}); }, [&] { p.RemoveAllPoints(); p.AddPoint(5, 5); p.AddPoint(5, 9); },
  };
  for (size_t k = 0; k < changes.size(); ++k) {
    ExpectLocatedAsTheScan(p, 2.5, 3.5);  // the arc lengths are measured and kept here
    changes[k]();
    ExpectLocatedAsTheScan(p, 2.5, 3.5);
    EXPECT_EQ(p.Locate(p.GetX(p.GetSize() - 1), p.GetY(p.GetSize() - 1)).arc, p.Length()) << k;
  }
  // Samples set again unchanged keep what was measured; a zero of the other sign is a change.
  p.SetPoints({0, 3}, {0, 4});
  ExpectLocatedAsTheScan(p, 1, 1);
  p.SetPoints({0, 3}, {0, 4});
  ExpectLocatedAsTheScan(p, 1, 1);
  // -0.0 == 0.0 holds, so a comparison by value would take these samples for unchanged and keep
  // the old positive zero.
  p.SetPoints({-0.0, 3}, {0, 4});
  EXPECT_TRUE(std::signbit(p.GetX(0)));
}
}  // namespace
