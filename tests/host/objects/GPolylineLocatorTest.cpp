/*
 * Holds GPolylineLocator to the answers of GPolyline::Locate, which serves as the reference.
 * ExpectSameAsLocate asks both about one point and compares the segment and the bits of t, arc and
 * distance; LocateNear has to succeed exactly when the scan finds a segment within kTolerance. The
 * tests feed it a dense half ellipse, a hairpin with tied distances, and shapes with a non-finite
 * sample or none at all.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "host/objects/GOutline.h"
#include "host/objects/GPolylineLocator.h"

namespace {
constexpr double kTolerance = 1e-3;

// Comparing bits is stricter than comparing doubles: 0.0 and -0.0 differ here, while a NaN matches
// one with the same pattern.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The locator's answers are Locate's, to the last bit.
void ExpectSameAsLocate(const GPolyline& polyline, const GPolylineLocator& locator, double x, double y) {
  const GPolylinePosition scanned = polyline.Locate(x, y);
  const bool near = scanned.segment >= 0 && scanned.distance <= kTolerance;
  GPolylinePosition found;
  ASSERT_EQ(locator.LocateNear(x, y, found), near) << x << "," << y;
  auto expectSame = [&](const GPolylinePosition& at) {
    EXPECT_EQ(at.segment, scanned.segment) << x << "," << y;
    EXPECT_EQ(Bits(at.t), Bits(scanned.t)) << x << "," << y;
    EXPECT_EQ(Bits(at.arc), Bits(scanned.arc)) << x << "," << y;
    EXPECT_EQ(Bits(at.distance), Bits(scanned.distance)) << x << "," << y;
  };
  if (near) expectSame(found);
  expectSame(locator.Locate(x, y));
}

// An ellipse of many short samples with one long chord, as a graded contour has.
GOutline Contour(int samples) {
  GOutline o;
  std::vector<double> xs, ys;
  // k runs to samples / 2 inclusive: 2000 gives 1001 points from (300, 0) over (0, 120) to (-300,
  // 0), and the closing segment back is the chord, 600 long.
  for (int k = 0; k <= samples / 2; ++k) {
    const double a = std::numbers::pi * k / (samples / 2);
    xs.push_back(300 * std::cos(a));
    ys.push_back(120 * std::sin(a));
  }
  o.SetPoints(xs, ys);
  return o;
}

TEST(GPolylineLocatorTest, AnswersAsLocateAtVerticesOnSegmentsAndJustOff) {
  const GOutline contour = Contour(2000);
  const GPolylineLocator locator(contour, kTolerance);
  std::mt19937 random(18);  // seeded: the same points on every run
  std::uniform_int_distribution<int> vertex(0, contour.GetSize() - 1);
  // Three tolerances either way on both axes, so points fall on both sides of LocateNear's limit.
  std::uniform_real_distribution<double> along(0.0, 1.0), off(-3 * kTolerance, 3 * kTolerance);
  for (int i = 0; i < 2000; ++i) {
    const int k = vertex(random), j = (k + 1) % contour.GetSize();
    const double t = along(random);
    const double x = contour.GetX(k) + t * (contour.GetX(j) - contour.GetX(k));
    const double y = contour.GetY(k) + t * (contour.GetY(j) - contour.GetY(k));
    ExpectSameAsLocate(contour, locator, contour.GetX(k), contour.GetY(k));
    ExpectSameAsLocate(contour, locator, x, y);
    ExpectSameAsLocate(contour, locator, x + off(random), y + off(random));
  }
  // On the long closing chord, far from every other sample, and far outside.
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {123.4, 0.0005}, {0.0, 60.0}, {1e6, -1e6}}) {
    ExpectSameAsLocate(contour, locator, x, y);
  }
}

TEST(GPolylineLocatorTest, EqualDistancesGoToTheFirstSegmentAndOpenPolylinesHaveNoClosingSegment) {
  GPolyline open;  // a hairpin: the point between the legs lies as near to both
  open.SetPoints({0, 10, 10, 0}, {0, 0, 2e-3, 2e-3});
  GOutline closed;
  closed.SetPoints({0, 10, 10, 0}, {0, 0, 2e-3, 2e-3});
  for (const GPolyline* p : {static_cast<const GPolyline*>(&open), static_cast<const GPolyline*>(&closed)}) {
    const GPolylineLocator locator(*p, kTolerance);
    // The legs are two tolerances apart, so (5, 1e-3) ties between segments 0 and 2, whose arcs of
    // 5 and 15.002 would show a wrong pick. (-5e-4, 1e-3) is 5e-4 from the closing side of the
    // outline but about 1.12e-3 from the open line, so it is near one and not the other.
    for (const auto& [x, y] : {std::pair{5.0, 1e-3}, {0.0, 1e-3}, {10.0, 1e-3}, {-5e-4, 1e-3}}) {
      ExpectSameAsLocate(*p, locator, x, y);
    }
  }
}

TEST(GPolylineLocatorTest, NonFiniteSamplesAndPointsAreNeverNear) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  GOutline broken;
  broken.SetPoints({0, 10, nan, 0}, {0, 0, 10, 10});
  const GPolylineLocator locator(broken, kTolerance);
  // Segments 0 and 3 do not touch the NaN sample, so points on them must still be found.
  ExpectSameAsLocate(broken, locator, 5, 0);
  ExpectSameAsLocate(broken, locator, 0, 5);
  GPolylinePosition at;
  EXPECT_FALSE(locator.LocateNear(nan, 0, at));
  EXPECT_FALSE(locator.LocateNear(inf, 0, at));
  // Finite, but 1e300 squared overflows to infinity.
  EXPECT_FALSE(locator.LocateNear(1e300, 0, at));
  const GPolyline empty;
  GPolylineLocator none(empty, kTolerance);
  EXPECT_FALSE(none.LocateNear(0, 0, at));
  EXPECT_EQ(none.Locate(0, 0).segment, -1);
}
}  // namespace
