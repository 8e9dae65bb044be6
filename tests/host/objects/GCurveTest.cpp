/*
 * Checks how a curve is sampled from its points: key points are passed through exactly, free
 * points only pull the shape, and two bounds cut out a stretch. Most tests use a fixture in which
 * a source record reads the points and writes the samples into a curve. Changes to a point or a
 * bound take effect with the next Update, after which the record's status and the curve's samples
 * are checked. The tolerance test calls the sampler directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "host/objects/GCurve.h"
#include "host/objects/GCurveModel.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"

namespace {
// The record refers to the points and the curve by address. Each point is allocated on its own so
// that its address stays fixed while the vector grows, and the record is declared last so that it
// is destroyed first.
struct CurveFixture {
  std::vector<std::unique_ptr<GPoint>> points;
  GCurve curve;
  std::unique_ptr<GCurveSource> record;

  // Needs at least as many types as points, since types[i] is read unchecked. In these tests type
  // 0 gives a key point and type 6 a free one.
  CurveFixture(std::vector<std::pair<double, double>> xy, std::vector<double> types) {
    record = std::make_unique<GCurveSource>(&curve);
    for (size_t i = 0; i < xy.size(); ++i) {
      points.push_back(std::make_unique<GPoint>(xy[i].first, xy[i].second));
      record->Add(points.back().get(), types[i]);
    }
    record->Update();
  }
};

// Compares without tolerance, so a key point has to appear among the samples with its exact
// coordinates.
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

// The points are 3 apart in x and 4 in y, so a straight line is 5 long; any bulge would make it
// longer.
TEST(GCurveTest, TwoPointCurveIsStraight) {
  CurveFixture line({{1, 1}, {4, 5}}, {0, 0});
  EXPECT_NEAR(line.curve.Length(), 5.0, 1e-12);
}

TEST(GCurveTest, HalvingTheToleranceBarelyChangesTheLength) {
  // The second point is free, so the curve mixes a shaped stretch with one between key points.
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

// Neither bound is a key point: 5 and 15 fall between the points at 0, 10 and 20, so the curve has
// to begin and end inside a span. The remaining length is 15 - 5 = 10.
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
  // Copies of the good samples, taken before a point is spoilt; each failed Update below must
  // leave the curve equal to them.
  const std::vector<double> xs = c.curve.GetXArray(), ys = c.curve.GetYArray();
  GPoint start(0, 0), end(10, 0);
  for (bool bounded : {false, true}) {
    if (bounded) c.record->SetLinkObject(&c.curve, &start, &end);
    c.points[1]->x = inf;
    c.record->Update();
    EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Degenerate) << bounded;
    EXPECT_EQ(c.curve.GetXArray(), xs);
    EXPECT_EQ(c.curve.GetYArray(), ys);
  }
  // The point is made finite again, so the infinite bound is now the only cause of the degenerate
  // state.
  c.points[1]->x = 5;
  end.x = inf;
  c.record->Update();
  EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Degenerate);
  EXPECT_EQ(c.curve.GetXArray(), xs);
  // Close to the largest double but still finite, so the status has to be Ok and the sampling must
  // not overflow on the way.
  c.points[1]->x = 1.7e308;
  end.x = 10;
  c.record->Update();
  EXPECT_EQ(c.record->GetStatus(), GSourceStatus::Ok);
  EXPECT_TRUE(c.curve.IsFinite());
}
}  // namespace
