/*
 * Builds curves from key and free points and checks the sampled polyline they yield: which points
 * it meets, its length, its ends, and what stays when an input is unusable. Most tests go through
 * one fixture, in which a source record reads the points and writes samples into the curve. A
 * moved point, new bound or removed source is followed by another Update before the result is
 * read. The last test bypasses the record and compares the sampler bit for bit with a simple
 * recursive subdivision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "host/objects/GCurve.h"
#include "host/objects/GCurveModel.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"

namespace {
// Points are held by pointer so their addresses stay valid while the vector grows, since the
// record is given raw pointers. The record is declared last and so is destroyed before the curve
// and points it refers to. In these tests type 0 makes a key point and 6 a free one; types needs
// an entry for each point.
struct CurveFixture {
  std::vector<std::unique_ptr<GPoint>> points;
  GCurve curve;
  std::unique_ptr<GCurveSource> record;

  CurveFixture(std::vector<std::pair<double, double>> xy, std::vector<double> types) {
    record = std::make_unique<GCurveSource>(&curve);
    for (size_t i = 0; i < xy.size(); ++i) {
      points.push_back(std::make_unique<GPoint>(xy[i].first, xy[i].second));
      record->Add(points.back().get(), types[i]);
    }
    record->Update();
  }
};

// Compares exactly, so a key point has to reach the samples without any rounding.
bool HasSample(const GCurve& c, double x, double y) {
  for (int i = 0; i < c.GetSize(); ++i) {
    if (c.GetX(i) == x && c.GetY(i) == y) return true;
  }
  return false;
}

TEST(GCurveTest, PassesThroughKeyPointsAndNotThroughFreePoints) {
  CurveFixture smooth({{0, 0}, {5, 4}, {10, 1}, {15, 6}}, {0, 0, 0, 0});
  for (const auto& p : smooth.points) EXPECT_TRUE(HasSample(smooth.curve, p->x, p->y));
  CurveFixture shaped({{0, 0}, {5, 8}, {10, 0}}, {0, 6, 0});
  EXPECT_TRUE(HasSample(shaped.curve, 0, 0));
  EXPECT_TRUE(HasSample(shaped.curve, 10, 0));
  EXPECT_FALSE(shaped.curve.PtInPolyline(5, 8));
  // A quadratic Bezier with control (5, 8) peaks at half its height.
  double top = 0;
  for (int i = 0; i < shaped.curve.GetSize(); ++i) top = std::max(top, shaped.curve.GetY(i));
  EXPECT_NEAR(top, 4.0, 0.01);
  EXPECT_TRUE(shaped.record->IsFreePoint(1));
  EXPECT_TRUE(shaped.record->IsKeyPoint(0));
}

TEST(GCurveTest, TwoPointCurveIsStraight) {
  CurveFixture line({{1, 1}, {4, 5}}, {0, 0});
  // The ends differ by 3 and 4, so the straight length is 5.
  EXPECT_NEAR(line.curve.Length(), 5.0, 1e-12);
}

TEST(GCurveTest, HalvingTheToleranceBarelyChangesTheLength) {
  const std::vector<double> px = {0, 6, 14, 20}, py = {0, 9, -3, 4};
  const std::vector<bool> key = {true, false, true, true};
  std::vector<double> xs, ys, xs2, ys2;
  GCurveModel::Sample(px, py, key, GCurveModel::kChordTolerance, xs, ys);
  GCurveModel::Sample(px, py, key, GCurveModel::kChordTolerance / 2, xs2, ys2);
  GPolyline a, b;
  a.SetPoints(xs, ys);
  b.SetPoints(xs2, ys2);
  EXPECT_LT(std::fabs(a.Length() - b.Length()), 1e-4 * a.Length());
  // Deterministic: the same input gives the same samples.
  std::vector<double> xs3, ys3;
  GCurveModel::Sample(px, py, key, GCurveModel::kChordTolerance, xs3, ys3);
  EXPECT_EQ(xs, xs3);
  EXPECT_EQ(ys, ys3);
}

TEST(GCurveTest, BoundedCurveIsTheStretchBetweenItsEnds) {
  CurveFixture full({{0, 0}, {10, 0}, {20, 0}}, {0, 0, 0});
  GPoint start(5, 0), end(15, 0);
  full.record->SetLinkObject(&full.curve, &start, &end);
  full.record->Update();
  ASSERT_GE(full.curve.GetSize(), 2);
  EXPECT_DOUBLE_EQ(full.curve.GetX(0), 5);
  EXPECT_DOUBLE_EQ(full.curve.GetX(full.curve.GetSize() - 1), 15);
  EXPECT_NEAR(full.curve.Length(), 10, 1e-9);
}

TEST(GCurveTest, MissingPointIsReportedNotFollowed) {
  CurveFixture c({{0, 0}, {10, 0}}, {0, 0});
  // The curve was already sampled by the fixture, so this tests losing a source afterwards.
  c.record->SetAtSrc(1, nullptr);
  c.record->Update();
  EXPECT_EQ(c.record->GetStatus(), GSourceStatus::MissingParent);
  EXPECT_TRUE(c.curve.IsFinite());
}
// A member or a bound at infinity: the curve keeps its samples and the record reports the
// degenerate state. (Points merely far out give a curve through them, finite.)
TEST(GCurveTest, CurveThroughInfinityIsReportedAndKeepsItsSamples) {
  const double inf = std::numeric_limits<double>::infinity();
  CurveFixture c({{0, 0}, {5, 4}, {10, 0}}, {0, 0, 0});
  const std::vector<double> xs = c.curve.GetXArray(), ys = c.curve.GetYArray();
  GPoint start(0, 0), end(10, 0);
  // The second pass adds bounds while the member is still infinite; both passes must leave the
  // samples taken before the first.
  for (bool bounded : {false, true}) {
    if (bounded) c.record->SetLinkObject(&c.curve, &start, &end);
    c.points[1]->x = inf;
    c.record->Update();
    EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Degenerate) << bounded;
    EXPECT_EQ(c.curve.GetXArray(), xs);
    EXPECT_EQ(c.curve.GetYArray(), ys);
  }
  // With the member finite again, the infinite bound alone must cause the degenerate state.
  c.points[1]->x = 5;
  end.x = inf;
  c.record->Update();
  EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Degenerate);
  EXPECT_EQ(c.curve.GetXArray(), xs);
  // Close to the largest double, so adding two such values would overflow, yet the point itself is
  // finite and must be accepted.
  c.points[1]->x = 1.7e308;
  end.x = 10;
  c.record->Update();
  EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Ok);
  EXPECT_TRUE(c.curve.IsFinite());
}
}  // namespace

namespace {
// The curve model flattened the plain way: each control point's distance to the chord by
// std::hypot, the polygons split into new arrays. The sampling must give the same samples to
// the last bit.
void FlattenPlainly(std::vector<double> cx, std::vector<double> cy, double tolerance, int depth,
                    std::vector<double>& xs, std::vector<double>& ys) {
  const size_t n = cx.size();
  double flatness = 0.0;
  for (size_t i = 1; i + 1 < n; ++i) {
    flatness = std::max(flatness, GSegment::Distance(cx[i], cy[i], cx[0], cy[0], cx[n - 1], cy[n - 1]));
  }
  // A distance equal to the tolerance counts as flat. The depth limit ends the recursion even if
  // rounding keeps the polygon from flattening.
  if (flatness <= tolerance || depth >= 18) {
    // Only the end is appended, as the start is already there from the caller or the preceding
    // half; a repeated point is skipped.
    if (xs.empty() || xs.back() != cx[n - 1] || ys.back() != cy[n - 1]) {
      xs.push_back(cx[n - 1]);
      ys.push_back(cy[n - 1]);
    }
    return;
  }
  // Repeated midpoints split the polygon: each level's first point goes to the left half and its
  // last to the right. For x = 0, 1, 2 the halves are 0, 0.5, 1 and 1, 1.5, 2.
  std::vector<double> lx(n), ly(n), rx(n), ry(n);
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
  // Left goes before right so that samples run from start to end.
  FlattenPlainly(lx, ly, tolerance, depth + 1, xs, ys);
  FlattenPlainly(rx, ry, tolerance, depth + 1, xs, ys);
}

// Bezier segments of 3, 4 and 6 control points (free points between key points) at several
// tolerances, among them ones that a control point's distance meets exactly, near the origin
// and far from it.
TEST(GCurveTest, SamplesAreThoseOfThePlainSubdivision) {
  // The fixed seed repeats the same inputs on every run.
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> coordinate(-30.0, 30.0);
  struct Case {
    std::vector<double> px, py;
    double tolerance;
  };
  // In the first case the control point lies exactly 0.001 from the chord, so only the two ends
  // remain; the second is split once, at (1, 0.125).
  std::vector<Case> cases = {{{0, 1, 2}, {0, 0.001, 0}, 0.001},
                             {{0, 1, 2}, {0, 0.25, 0}, 0.125},
                             {{0, 1, 2, 3}, {0, 0.5, -0.5, 0}, 0.5}};
  for (int round = 0; round < 60; ++round) {
    const size_t n = std::vector<size_t>{3, 4, 6}[round % 3];
    Case c{{}, {}, std::vector<double>{1e-3, 1e-2, 0.37}[round % 3 == 0 ? 0 : round % 2 + 1]};
    const double offset = std::vector<double>{0.0, 1e4, 1e6, -3e7}[round % 4];  // far from the origin too
    for (size_t i = 0; i < n; ++i) {
      c.px.push_back(offset + coordinate(random));
      c.py.push_back(coordinate(random));
    }
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    const size_t n = c.px.size();
    std::vector<bool> key(n, false);
    // Only the ends are keys, making the whole input a single Bezier segment, which is what
    // FlattenPlainly handles.
    key.front() = key.back() = true;
    // The plain arrays start with the first point because FlattenPlainly appends ends only.
    std::vector<double> xs, ys, plainX = {c.px[0]}, plainY = {c.py[0]};
    GCurveModel::Sample(c.px, c.py, key, c.tolerance, xs, ys);
    FlattenPlainly(c.px, c.py, c.tolerance, 0, plainX, plainY);
    plainX.back() = c.px.back();
    plainY.back() = c.py.back();
    EXPECT_EQ(xs, plainX) << n << " points, tolerance " << c.tolerance;
    EXPECT_EQ(ys, plainY);
  }
}
}  // namespace
