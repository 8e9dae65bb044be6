// Readable near-equality checks for points.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

// The parameter list is the one EXPECT_PRED_FORMAT3 calls: three expression texts, then the
// values. The tolerance's text is left unnamed because the message prints its value.
inline testing::AssertionResult PointNear(const char* actualExpr, const char* expectedExpr, const char*,
                                          double ax, double ay, double ex, double ey, double tol) {
  const double d = std::hypot(ax - ex, ay - ey);
  // The tolerance bounds the straight distance, not each axis: offsets of 3 and 4 count as 5. The
  // isfinite test rejects an infinite distance even under an infinite tolerance.
  if (d <= tol && std::isfinite(d)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actualExpr << " = (" << ax << ", " << ay << ") is " << d << " from "
                                     << expectedExpr << " = (" << ex << ", " << ey << "), tolerance " << tol;
}

inline testing::AssertionResult PointNearP(const char* a, const char* e, const char* t, const GPoint& actual,
                                           const GPoint& expected, double tol) {
  return PointNear(a, e, t, actual.x, actual.y, expected.x, expected.y, tol);
}

#define EXPECT_POINT_NEAR(actual, expected, tol) EXPECT_PRED_FORMAT3(PointNearP, actual, expected, tol)
// The ASSERT form returns from the calling function, so it fits only functions returning void.
#define ASSERT_POINT_NEAR(actual, expected, tol) ASSERT_PRED_FORMAT3(PointNearP, actual, expected, tol)
