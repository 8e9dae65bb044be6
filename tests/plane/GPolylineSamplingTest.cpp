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
}  // namespace
