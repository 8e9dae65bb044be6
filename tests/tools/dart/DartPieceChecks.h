// What the tests of the dart tools read off a piece: its outline members without the closing
// repeat, whether an object has a record of a given class, and the dart cap the outline must
// show across a trued mouth, computed from the cap's geometry.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"
#include "support/GeometryAssertions.h"

namespace dart_checks {

inline std::vector<GObject*> Members(const GPattern* piece) {
  const GOutlineSource* record = piece->GetOutlineSource();
  std::vector<GObject*> members;
  for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
  if (members.size() > 1 && members.back() == members.front()) members.pop_back();
  return members;
}

template <class Record>
bool HasRecord(const GObject* o) {
  return o && o->GetSource() && o->GetSource()->Is<Record>();
}

inline GPoint Mirror(const GPoint& p, const GPoint& a, const GPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
  return GPoint(2 * (a.x + t * dx) - p.x, 2 * (a.y + t * dy) - p.y);
}

inline GPoint Crossing(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& d) {
  const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
  const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
  return GPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

// The crossing cap of a dart with legs D-E and F-G between straight seams D-M and F-L: the dart
// folded along its centre line (mid(D, F) to mid(E, G)) onto the F side. The peak C1 is the
// seam F-L, mirrored in leg F-G, where it meets the centre line, mirrored back; the bend C2 is
// where the seam through D meets the mirror of line C1-F in the centre line; the end C3 lies on
// the seam beyond D as far from C2 as C1 is; C4 is C1 mirrored in leg F-G.
struct DartCap {
  GPoint peak, bend, end, mirrored, f;
};

inline DartCap StraightSeamCap(const GPoint& d, const GPoint& e, const GPoint& f, const GPoint& g, const GPoint& m,
                               const GPoint& l) {
  const GPoint c1((d.x + f.x) / 2, (d.y + f.y) / 2), c2((e.x + g.x) / 2, (e.y + g.y) / 2);
  DartCap cap;
  cap.peak = Mirror(Crossing(Mirror(c1, f, g), Mirror(c2, f, g), f, l), f, g);
  cap.bend = Crossing(d, m, Mirror(cap.peak, c1, c2), Mirror(f, c1, c2));
  const double r = GMath::Distance(cap.peak, cap.bend);
  const double ux = (m.x - d.x) / GMath::Distance(d, m), uy = (m.y - d.y) / GMath::Distance(d, m);
  const double along = (cap.bend.x - d.x) * ux + (cap.bend.y - d.y) * uy;
  cap.end = GPoint(d.x + (along + r) * ux, d.y + (along + r) * uy);
  cap.mirrored = Mirror(cap.peak, f, g);
  cap.f = f;
  return cap;
}

inline std::vector<GPoint> CurvePoints(const GObject* curve) {
  std::vector<GPoint> points;
  const GCurveSource* record = static_cast<const GCurve*>(curve)->GetCurveSource();
  for (int i = 0; i < record->GetPointSize(); ++i) points.push_back(*record->GetAtPoint(i));
  return points;
}

// The outline runs, from L's side to M's: L, C4, cap curve 2 (C1, F, C4), C1, cap curve 1 (C3,
// C2, C1), C3, M; within 1e-9.
inline void ExpectCapInOutline(const GPattern* piece, const DartCap& cap, const GObject* m, const GObject* l) {
  constexpr double kTol = 1e-9;
  const std::vector<GObject*> members = Members(piece);
  const int n = static_cast<int>(members.size());
  int at = -1;
  for (int i = 0; i < n; ++i) {
    const GObject* o = members[static_cast<size_t>(i)];
    if (o->Is<GPoint>() && GMath::Distance(*static_cast<const GPoint*>(o), cap.peak) < kTol) at = i;
  }
  ASSERT_GE(at, 0) << "the cap's peak (" << cap.peak.x << ", " << cap.peak.y << ") is an outline member";
  auto member = [&](int k) { return members[static_cast<size_t>(((at + k) % n + n) % n)]; };
  ASSERT_TRUE(member(-1)->Is<GCurve>() && member(1)->Is<GCurve>());
  const std::vector<GPoint> cap2 = CurvePoints(member(-1));
  const std::vector<GPoint> cap1 = CurvePoints(member(1));
  ASSERT_EQ(cap1.size(), 3u);
  ASSERT_EQ(cap2.size(), 3u);
  EXPECT_POINT_NEAR(cap1[0], cap.end, kTol);
  EXPECT_POINT_NEAR(cap1[1], cap.bend, kTol);
  EXPECT_POINT_NEAR(cap1[2], cap.peak, kTol);
  EXPECT_POINT_NEAR(cap2[0], cap.peak, kTol);
  EXPECT_POINT_NEAR(cap2[1], cap.f, kTol);
  EXPECT_POINT_NEAR(cap2[2], cap.mirrored, kTol);
  ASSERT_TRUE(member(2)->Is<GPoint>() && member(-2)->Is<GPoint>());
  EXPECT_POINT_NEAR(*static_cast<const GPoint*>(member(2)), cap.end, kTol);
  EXPECT_POINT_NEAR(*static_cast<const GPoint*>(member(-2)), cap.mirrored, kTol);
  EXPECT_EQ(member(3), m);
  EXPECT_EQ(member(-3), l);
}
}  // namespace dart_checks
