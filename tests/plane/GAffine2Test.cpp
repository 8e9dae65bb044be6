/*
 * Checks the affine maps of GAffine2 and the point functions of GPlane against geometry and
 * against each other. A mapped point is compared with a known position, with a property such as
 * "the midpoint lies on the line", or with the GPlane function that does the same move. The last
 * test turns to input that has no proper answer, such as a line given by two equal points, and
 * pins both the returned flag and what is left in the output argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plane/GAffine2.h"
#include "plane/GPlane.h"

namespace {
// Absolute, not relative: pi / 2 is rounded in a double, so a quarter turn misses its exact target
// by a tiny amount and == would fail.
constexpr double kTol = 1e-12;

void ExpectNear(GVec2 actual, GVec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

// Each map, checked against what it must do geometrically and against the point function of
// GPlane that the records evaluate with.
TEST(GAffine2Test, EachMapDoesWhatItsGeometrySays) {
  const GVec2 a{1, 2}, b{4, 6}, p{-3, 5};
  const GAffine2 mirror = GAffine2::Mirror(a, b);
  // p - a is (-4, 3), at right angles to the line's direction (3, 4), so p lands on the far side
  // of a at (5, -1).
  const GVec2 m = mirror.Apply(p);
  ExpectNear(mirror.Apply(a), a, "mirror keeps a point of its line");
  ExpectNear(mirror.Apply(m), p, "mirror is its own inverse");
  EXPECT_NEAR(GVec2::Dot(m - p, b - a), 0.0, kTol) << "mirror moves across the line";
  EXPECT_NEAR(GVec2::Cross((m + p) * 0.5 - a, b - a), 0.0, kTol) << "the midpoint lies on the line";
  ExpectNear(m, GPlane::Reflect(p, a, b), "mirror and Reflect agree");
  // A reflection reverses orientation, so its determinant is negative, while the rotation below
  // keeps it at 1.
  EXPECT_LT(mirror.Determinant(), 0.0);

  const double quarter = std::numbers::pi / 2;
  const GAffine2 turn = GAffine2::Rotation(a, quarter);
  ExpectNear(turn.Apply(a + GVec2{2, 0}), a + GVec2{0, 2}, "a quarter turn counter-clockwise");
  ExpectNear(turn.Apply(p), GPlane::Rotate(p, a, quarter), "rotation and Rotate agree");
  EXPECT_NEAR(turn.Determinant(), 1.0, kTol);

  const GVec2 to1{10, 0}, to2{10, 10};
  const GAffine2 like = GAffine2::Similarity(a, b, to1, to2);
  ExpectNear(like.Apply(a), to1, "similarity carries from1 onto to1");
  ExpectNear(like.Apply(b), to2, "and from2 onto to2");
  ExpectNear(like.Apply(p), GPlane::Similar(p, a, b, to1, to2), "similarity and Similar agree");
  // With from1 equal to from2 there is no direction or scale to take, so just the shift (9, -2)
  // remains and p goes to (6, 3).
  ExpectNear(GAffine2::Similarity(a, a, to1, to2).Apply(p), p + (to1 - a), "a degenerate segment translates");
  ExpectNear(GAffine2::Mirror(a, a).Apply(p), p, "a degenerate mirror line changes nothing");
}

TEST(GAffine2Test, ThenAppliesTheFirstMapFirst) {
  const GVec2 p{3, -1};
  const GAffine2 shift = GAffine2::Translation({5, 0});
  const GAffine2 turn = GAffine2::Rotation({0, 0}, std::numbers::pi / 2);
  // The two orders give different points, so a swapped composition shows: shift then turn takes
  // (3, -1) to (1, 8), turn then shift to (6, 3).
  ExpectNear(shift.Then(turn).Apply(p), turn.Apply(shift.Apply(p)), "shift, then turn");
  ExpectNear(turn.Then(shift).Apply(p), shift.Apply(turn.Apply(p)), "turn, then shift");
  // Two mirrors in lines crossing at 45 degrees make a quarter turn about the crossing.
  const GAffine2 twice = GAffine2::Mirror({0, 0}, {1, 0}).Then(GAffine2::Mirror({0, 0}, {1, 1}));
  ExpectNear(twice.Apply({1, 0}), {0, 1}, "two mirrors make a turn");
  EXPECT_NEAR(twice.Determinant(), 1.0, kTol);
}

TEST(GPlaneTest, DegenerateCasesReportFailureAndKeepTheirDocumentedResult) {
  GVec2 out{7, 7};
  EXPECT_FALSE(GPlane::Foot({1, 1}, {2, 2}, {2, 2}, out));
  EXPECT_EQ(out, (GVec2{2, 2}));
  EXPECT_FALSE(GPlane::Displace({1, 1}, {2, 2}, {2, 2}, 3, 4, out));
  EXPECT_EQ(out, (GVec2{1, 1}));
  // The calls above wrote to out, so it gets a recognisable value again before the check that
  // Intersect does not touch it.
  out = {7, 7};
  EXPECT_FALSE(GPlane::Intersect({0, 0}, {1, 0}, {0, 1}, {1, 1}, out));
  EXPECT_EQ(out, (GVec2{7, 7})) << "parallel lines leave the result alone";
  EXPECT_EQ(GPlane::Angle({0, 0}, {0, 0}, {1, 0}), 0.0);
  EXPECT_EQ(GPlane::Direct({0, 0}, {1, 1}, {2, 2}), 0);
}
}  // namespace
