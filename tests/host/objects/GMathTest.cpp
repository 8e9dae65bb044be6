/*
 * Checks the plane geometry helpers, partly through properties such as a mirror undoing itself,
 * partly through small worked figures. Most helpers return a point through their first two
 * arguments. Turns and offsets to the left count as positive, that is counter-clockwise with y
 * pointing up, and several expected signs below depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

namespace {
constexpr double kTol = 1e-12;

struct Line {
  double ax, ay, bx, by;
};

// Mirroring twice would also succeed if the point never moved, so the midpoint is compared with
// the foot on the axis as well. The axes include slanted ones that miss the origin.
TEST(GMathTest, MirroringTwiceGivesThePointBack) {
  const Line lines[] = {{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 2, 4, -3}, {-5, 7, 3, 7.5}};
  const GPoint points[] = {GPoint(3, 4), GPoint(-2, 0.5), GPoint(100, -250), GPoint(0, 0)};
  for (const Line& l : lines) {
    for (const GPoint& p : points) {
      double x1, y1, x2, y2;
      GMath::GetSymmetryPoint(x1, y1, l.ax, l.ay, l.bx, l.by, p.x, p.y);
      GMath::GetSymmetryPoint(x2, y2, l.ax, l.ay, l.bx, l.by, x1, y1);
      EXPECT_NEAR(x2, p.x, 1e-9);
      EXPECT_NEAR(y2, p.y, 1e-9);
      // The mirror lies as far from the axis on the other side: the foot is the midpoint.
      double fx, fy;
      GMath::MapPoint(fx, fy, p.x, p.y, l.ax, l.ay, l.bx, l.by);
      EXPECT_NEAR((x1 + p.x) / 2, fx, 1e-9);
      EXPECT_NEAR((y1 + p.y) / 2, fy, 1e-9);
    }
  }
  double x, y;
  GMath::GetSymmetryPoint(x, y, 0, 0, 1, 0, 3, 4);
  EXPECT_NEAR(x, 3, kTol);
  EXPECT_NEAR(y, -4, kTol);
}

// Turning two points about one centre must keep their distance from each other and from the
// centre. Turning by 0.7 and then by -2.1 must equal a single turn by -1.4.
TEST(GMathTest, RotationKeepsDistancesAndComposes) {
  const GPoint centre(1.5, -2);
  const GPoint p(4, 3), q(-1, 7);
  const double a1 = 0.7, a2 = -2.1;
  double px, py, qx, qy;
  GMath::Rotate(px, py, p, centre, a1);
  GMath::Rotate(qx, qy, q, centre, a1);
  EXPECT_NEAR(GMath::Distance(px, py, qx, qy), GMath::Distance(p, q), 1e-12);
  EXPECT_NEAR(GMath::Distance(px, py, centre.x, centre.y), GMath::Distance(p, centre), 1e-12);
  EXPECT_NEAR(GMath::Angle(centre, p, GPoint(px, py)), a1, 1e-12);
  double twiceX, twiceY, onceX, onceY;
  GMath::Rotate(twiceX, twiceY, px, py, centre.x, centre.y, a2);
  GMath::Rotate(onceX, onceY, p, centre, a1 + a2);
  EXPECT_NEAR(twiceX, onceX, 1e-12);
  EXPECT_NEAR(twiceY, onceY, 1e-12);
}

TEST(GMathTest, RelativePointCarriesBothReferencePoints) {
  struct Case {
    GPoint f1, f2, t1, t2;
  };
  // The first case turns the segment a quarter and doubles its length, the second changes
  // direction and length freely, and the third swaps the two ends.
  const Case cases[] = {
      {GPoint(0, 0), GPoint(1, 0), GPoint(5, 5), GPoint(5, 7)},
      {GPoint(-3, 2), GPoint(4, -1), GPoint(10, 0), GPoint(8, 9)},
      {GPoint(2, 2), GPoint(2, 5), GPoint(2, 5), GPoint(2, 2)},
  };
  for (const Case& c : cases) {
    double x, y;
    GMath::RelativePoint(x, y, c.f1, c.f2, c.t1, c.t2, c.f1);
    EXPECT_NEAR(x, c.t1.x, 1e-12);
    EXPECT_NEAR(y, c.t1.y, 1e-12);
    GMath::RelativePoint(x, y, c.f1, c.f2, c.t1, c.t2, c.f2);
    EXPECT_NEAR(x, c.t2.x, 1e-12);
    EXPECT_NEAR(y, c.t2.y, 1e-12);
  }
  // A third point keeps its place relative to the segment: at the middle, 1 to its left.
  double x, y;
  // The segment grows from 2 to 4 and turns a quarter to the left. The point (1, 1) is scaled to
  // (2, 2) and then turned to (-2, 2).
  GMath::RelativePoint(x, y, GPoint(0, 0), GPoint(2, 0), GPoint(0, 0), GPoint(0, 4), GPoint(1, 1));
  EXPECT_NEAR(x, -2, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
}

TEST(GMathTest, DirectChangesSignWithOrientation) {
  EXPECT_EQ(GMath::Direct(0, 0, 1, 0, 1, 1), 1);
  EXPECT_EQ(GMath::Direct(1, 1, 1, 0, 0, 0), -1);
  EXPECT_EQ(GMath::Direct(0, 0, 1, 1, 2, 2), 0);
  // The same 4 by 3 rectangle is listed counter-clockwise here and clockwise below, so the
  // direction flips while the area stays 12.
  const double xs[] = {0, 4, 4, 0};
  const double ys[] = {0, 0, 3, 3};
  const double rxs[] = {0, 0, 4, 4};
  const double rys[] = {0, 3, 3, 0};
  EXPECT_EQ(GMath::Direct(xs, ys, 4), 1);
  EXPECT_EQ(GMath::Direct(rxs, rys, 4), -1);
  EXPECT_NEAR(GMath::SignedArea(xs, ys, 4), 12.0, kTol);
  // Two points enclose no area, so there is no direction to report.
  EXPECT_EQ(GMath::Direct(xs, ys, 2), 0);
}

TEST(GMathTest, ParallelAndDegenerateLinesDoNotCross) {
  double x = 7, y = 7;
  EXPECT_EQ(GMath::IntersectPoint(x, y, 0, 0, 1, 1, 0, 1, 1, 2), 0);
  // The first line has two equal ends and therefore no direction, which counts as no crossing.
  EXPECT_EQ(GMath::IntersectPoint(x, y, 0, 0, 0, 0, 0, 1, 1, 2), 0);
  // The first pair of points spans only x = 0 to 2, yet the crossing at (3, 0) is found: the
  // arguments describe endless lines, not segments.
  EXPECT_EQ(GMath::IntersectPoint(x, y, 0, 0, 2, 0, 3, 3, 3, 0), 0 + 1);
  EXPECT_NEAR(x, 3, kTol);
  EXPECT_NEAR(y, 0, kTol);
}

TEST(GMathTest, OffsetsAndAnglesFollowTheLeftHandConvention) {
  double x, y;
  GMath::GetVertPoint(x, y, 0, 0, 10, 0, 5, 0, 2);
  EXPECT_NEAR(x, 5, kTol);
  EXPECT_NEAR(y, 2, kTol);
  // From (1, 1), 3 along the upward direction gives (1, 4), and 1 to its left gives (0, 4).
  GMath::Displacement(x, y, 1, 1, 0, 0, 0, 10, 3, 1);
  EXPECT_NEAR(x, 0, kTol);
  EXPECT_NEAR(y, 4, kTol);
  // The direction (3, 4) has length 5, so 10 along it adds (6, 8) to the start (1, 1).
  GMath::GetExtendPoint(x, y, 0, 0, 3, 4, 1, 1, 10);
  EXPECT_NEAR(x, 7, kTol);
  EXPECT_NEAR(y, 9, kTol);
  EXPECT_NEAR(GMath::Angle(0, 0, 1, 0, 0, 1), std::numbers::pi / 2, kTol);
  // The foot of (5, 3) on the line is (5, 0), half of the way from 0 to 10.
  EXPECT_NEAR(GMath::Scale(5, 3, 0, 0, 10, 0), 0.5, kTol);
  EXPECT_NEAR(GMath::Radian(180), std::numbers::pi, kTol);
}
}  // namespace
