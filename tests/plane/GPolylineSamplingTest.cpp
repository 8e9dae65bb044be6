#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plane/GPolylineSampling.h"

namespace {
// The U-shaped polygon (0, 0) (30, 0) (30, 20) (20, 20) (20, 10) (10, 10) (10, 20) (0, 20): a
// line across both arms is inside twice, one across the base once; a line along an edge counts
// on the side above it, each crossing once.
TEST(GPolylineSamplingTest, LineInsideGivesTheStretchesInsideByTheEvenOddRule) {
  const double xs[] = {0, 30, 30, 20, 20, 10, 10, 0};
  const double ys[] = {0, 0, 20, 20, 10, 10, 20, 20};
  struct Case {
    const char* what;
    double ox, oy, ux, uy;
    std::vector<std::pair<double, double>> inside;
  };
  const Case cases[] = {
      {"across both arms", -5, 15, 1, 0, {{5, 15}, {25, 35}}},
      {"across the base", -5, 5, 1, 0, {{5, 35}}},
      {"backwards across the base", 40, 5, -1, 0, {{10, 40}}},
      {"up the middle of the gap", 15, -5, 0, 1, {{5, 15}}},
      {"outside", -5, 25, 1, 0, {}},
      {"along the inner edge at y = 10, taken as the side above it", -5, 10, 1, 0, {{5, 15}, {25, 35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto inside = GPolylineSampling::LineInside(xs, ys, 8, c.ox, c.oy, c.ux, c.uy);
    ASSERT_EQ(inside.size(), c.inside.size());
    for (size_t i = 0; i < inside.size(); ++i) {
      EXPECT_NEAR(inside[i].first, c.inside[i].first, 1e-12);
      EXPECT_NEAR(inside[i].second, c.inside[i].second, 1e-12);
    }
  }
}
// Horizontal lines every 5 over the same U: along the bottom edge the line is the border, left
// out when asked; across the arms it is inside twice; along the top edges nothing is inside.
TEST(GPolylineSamplingTest, ParallelLinesInsideGivesEachLinesStretchesAndCanLeaveOutTheBorder) {
  const double xs[] = {0, 30, 30, 20, 20, 10, 10, 0};
  const double ys[] = {0, 0, 20, 20, 10, 10, 20, 20};
  using Stretches = std::vector<std::pair<double, double>>;
  const std::vector<Stretches> expected = {{}, {{0, 30}}, {{0, 10}, {20, 30}}, {{0, 10}, {20, 30}}, {}};
  EXPECT_EQ(GPolylineSampling::ParallelLinesInside(xs, ys, 8, 0, 0, 1, 0, 0, 1, 5, 0, 5, true), expected);
  const auto withBorder = GPolylineSampling::ParallelLinesInside(xs, ys, 8, 0, 0, 1, 0, 0, 1, 5, 0, 5, false);
  EXPECT_EQ(withBorder.front(), (Stretches{{0, 30}}));
  // Levels counted from `first`: the lines y = 10 and y = 15 alone.
  EXPECT_EQ(GPolylineSampling::ParallelLinesInside(xs, ys, 8, 0, 0, 1, 0, 0, 1, 5, 2, 2, true),
            (std::vector<Stretches>{expected[2], expected[3]}));
}
}  // namespace
