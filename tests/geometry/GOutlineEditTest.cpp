#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "geometry/GCurveCopy.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GOutlineSource.h"
#include "support/GeometryAssertions.h"

namespace {
// A 20 x 10 piece a-b-c-d whose side b-c is a curve bulging outwards through a free point.
struct CurvedRectangle {
  GDocument doc;
  GPoint *a, *b, *c, *d, *bulge;
  GCurve* side;
  GPattern* piece;

  CurvedRectangle() {
    GPieceBuilder build(doc, "piece", GCoordinate());
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 20, 10);
    d = build.Point("d", 0, 10);
    bulge = build.FreePoint("m", 26, 5);
    side = build.Curve("side", {{b, 0}, {bulge, 6}, {c, 0}});
    piece = build.Outline({a, b, side, c, d});
    doc.AutoCreateAll();
  }
};

TEST(OutlineListTest, InsertingAPointAlreadyListedChangesNothing) {
  CurvedRectangle r;
  GOutlineList list(r.piece->GetOutlineSource());
  const int before = list.GetSize();
  EXPECT_EQ(InsertIntoOutline(list, r.b), 0);
  EXPECT_EQ(list.GetSize(), before);
}

TEST(OutlineListTest, InsertionOnAVertexAnEdgeAndACurve) {
  CurvedRectangle r;
  struct Case {
    double x, y;
    int result;
    int index;       // where the point lands
    bool curveTwice;  // the curve now stands on both sides of it
  };
  double cx = 26, cy = 5;  // onto the curve's middle
  r.side->MapPoint(&cx, &cy);
  const Case cases[] = {
      {20, 0, 0, 2, false},    // on b: right after b
      {10, 0, 0, 1, false},    // on edge a-b
      {cx, cy, 1, 3, true},    // on the curve
      {10, 5, -1, -1, false},  // inside, on nothing
  };
  for (const Case& c : cases) {
    GOutlineList list(r.piece->GetOutlineSource());
    GPoint p(c.x, c.y);
    EXPECT_EQ(InsertIntoOutline(list, &p), c.result) << c.x << "," << c.y;
    EXPECT_EQ(IndexInOutline(list, &p), c.index) << c.x << "," << c.y;
    if (c.curveTwice) {
      EXPECT_EQ(list.At(c.index - 1), r.side);
      EXPECT_EQ(list.At(c.index + 1), r.side);
    }
  }
  GObject *previous = nullptr, *next = nullptr;
  GPoint onEdge(5, 10);
  ASSERT_EQ(FindOutlineNeighbours(r.piece, &onEdge, &previous, &next), 1);
  EXPECT_EQ(previous, r.c);
  EXPECT_EQ(next, r.d);
}

TEST(OutlineSplitTest, ChordSplitsIntoTwoClosedHalves) {
  CurvedRectangle r;
  GOutline h1, h2;
  double ax = 10, ay = 0, bx = 10, by = 10;
  ASSERT_EQ(SplitOutlineByChord(&h1, &h2, r.piece, &ax, &ay, &bx, &by), 1);
  EXPECT_TRUE(h1.PtIsIn(15, 5));
  EXPECT_FALSE(h1.PtIsIn(5, 5));
  EXPECT_TRUE(h2.PtIsIn(5, 5));
  EXPECT_DOUBLE_EQ(h1.GetX(0), h1.GetX(h1.GetSize() - 1));
  // Both ends on one contour segment: no split.
  double px = 2, py = 0, qx = 8, qy = 0;
  EXPECT_EQ(SplitOutlineByChord(&h1, &h2, r.piece, &px, &py, &qx, &qy), 0);
  // A chord along a straight edge, its end vertices included, leaves a half without area: no
  // split, both halves empty.
  const double chords[][4] = {{0, 0, 20, 0}, {20, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 0, 10}, {5, 10, 0, 10}, {0, 0, 8, 0}};
  for (const auto& chord : chords) {
    double x1 = chord[0], y1 = chord[1], x2 = chord[2], y2 = chord[3];
    EXPECT_EQ(SplitOutlineByChord(&h1, &h2, r.piece, &x1, &y1, &x2, &y2), 0) << chord[0] << "," << chord[1] << " to " << chord[2] << "," << chord[3];
    EXPECT_EQ(h1.GetSize() + h2.GetSize(), 0);
  }
}

TEST(OutlineSplitTest, PathAgainstTheRunningDirectionIsReversed) {
  CurvedRectangle r;
  GOutline h1, h2;
  GPolyline path;
  path.SetPoints({10, 12, 10}, {10, 5, 0});  // from the top edge down to the bottom edge
  ASSERT_EQ(SplitOutlineByPolyline(&h1, &h2, r.piece, &path), 1);
  // The contour runs a(0,0) -> b -> c -> d; the bottom edge comes first, so the path is turned.
  EXPECT_DOUBLE_EQ(path.GetY(0), 0);
  EXPECT_DOUBLE_EQ(path.GetY(2), 10);
  EXPECT_TRUE(h1.PtIsIn(15, 5));
  EXPECT_TRUE(h2.PtIsIn(5, 5));
}

TEST(CurveCopyTest, KeyPointCopiesShareKeyPointsAndFreePointsGetRecords) {
  CurvedRectangle r;
  GCurve* copy = CopyCurveOnKeyPoints(nullptr, r.piece, r.side);
  GCurveSource* record = copy->GetCurveSource();
  ASSERT_EQ(record->GetPointSize(), 3);
  EXPECT_EQ(record->GetAtPoint(0), r.b);
  EXPECT_EQ(record->GetAtPoint(2), r.c);
  EXPECT_NE(record->GetAtPoint(1), r.bulge);
  GSource* freeRecord = record->GetAtPoint(1)->GetSource();
  ASSERT_NE(freeRecord, nullptr);
  EXPECT_TRUE(freeRecord->Is<GCurveFreePointSource>());
  EXPECT_EQ(record->GetCurveType(), CURVE_ON_KEY_POINTS);
  EXPECT_EQ(record->GetLinkCurve(), r.side);
  r.piece->AddCurve(copy);
  r.piece->AddSource(record);
}

TEST(CurveCopyTest, MirroredCurveIsTheMirrorImageAndAllKeyCurvesGetNoFreeRecords) {
  CurvedRectangle r;
  GCurve* mirror = CopyCurveSymmetric(nullptr, r.piece, r.side, r.a, r.d, nullptr, nullptr);
  r.piece->AddCurve(mirror);
  r.piece->AddSource(mirror->GetSource());
  r.doc.AutoCreateAll();
  ASSERT_EQ(mirror->GetSize(), r.side->GetSize());
  for (int i = 0; i < mirror->GetSize(); ++i) {
    EXPECT_NEAR(mirror->GetX(i), -r.side->GetX(i), 1e-9);
    EXPECT_NEAR(mirror->GetY(i), r.side->GetY(i), 1e-9);
  }
  // A curve of key points only: every copied point is tied by the builder's own record.
  auto* k = new GPoint(24, 5);
  r.piece->AddFreePoint(k);
  CPtrArray points;
  points.Add(r.b);
  points.Add(k);
  points.Add(r.c);
  CArray<double, double> types;
  for (int i = 0; i < 3; ++i) types.Add(0.0);
  GCurve* keys = MakeCurve(points, types);
  r.piece->AddCurve(keys);
  r.piece->AddSource(keys->GetSource());
  GCurve* copy = CopyCurveSymmetric(nullptr, r.piece, keys, r.a, r.d, nullptr, nullptr);
  r.piece->AddCurve(copy);
  r.piece->AddSource(copy->GetSource());
  for (int i = 0; i < copy->GetCurveSource()->GetPointSize(); ++i) {
    GSource* pointRecord = copy->GetCurveSource()->GetAtPoint(i)->GetSource();
    ASSERT_NE(pointRecord, nullptr);
    EXPECT_FALSE(pointRecord->Is<GCurveFreePointSource>());
  }
}
}  // namespace
