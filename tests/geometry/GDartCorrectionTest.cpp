#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "geometry/GDartCorrection.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/sources/GOutlineSource.h"
#include "support/GeometryAssertions.h"

namespace {
// A skirt-like panel with a waist dart: waist from w1 over the dart legs d1 (left) and d2
// (right) to w2, the apex e below the waist.
struct DartPanel {
  GDocument doc;
  GPoint *w1, *d1, *e, *d2, *w2, *h2, *h1;
  GPattern* piece;

  explicit DartPanel(double dartWidth) {
    GPieceBuilder build(doc, "panel", GCoordinate());
    h1 = build.Point("h1", 0, 0);
    h2 = build.Point("h2", 30, 0);
    w2 = build.Point("w2", 30, 20);
    d2 = build.Point("d2", 15 + dartWidth / 2, 20);
    e = build.Point("e", 15, 8);
    d1 = build.Point("d1", 15 - dartWidth / 2, 20);
    w1 = build.Point("w1", 0, 20);
    piece = build.Outline({h1, h2, w2, d2, e, d1, w1});
    doc.AutoCreateAll();
  }
};

TEST(DartCorrectionTest, CrossingLegsGetACapWithTwoCurves) {
  DartPanel panel(3.0);
  GOutlineSource* record = panel.piece->GetOutlineSource();
  const int before = record->GetSrcCount();
  CorrectDart(panel.piece, panel.d2, panel.e, panel.d1, panel.e);
  panel.doc.AutoCreateAll();
  int curves = 0;
  for (int i = 0; i < record->GetSrcCount(); ++i) curves += record->GetAtSrc(i)->Is<GCurve>() ? 1 : 0;
  EXPECT_EQ(curves, 2);
  EXPECT_GT(record->GetSrcCount(), before);
  EXPECT_TRUE(panel.piece->IsFinite());
  EXPECT_EQ(panel.doc.AutoCreateAll().failed, 0);
  // The dart's legs stay in the outline; the cap closes its mouth above the waist line.
  EXPECT_GE(record->FindSrc(panel.e), 0);
  double x1, y1, x2, y2;
  panel.piece->Rect(&x1, &y1, &x2, &y2);
  EXPECT_GT(y2, 20.0);
  EXPECT_LT(y2, 21.0);
}

TEST(DartCorrectionTest, ParallelLegsGetASingleCapPoint) {
  // A pleat: two parallel legs d2-e2 and d1-e1 down from the waist.
  GDocument doc;
  GPieceBuilder build(doc, "pleat", GCoordinate());
  GPoint* h1 = build.Point("h1", 0, 0);
  GPoint* h2 = build.Point("h2", 30, 0);
  GPoint* w2 = build.Point("w2", 30, 20);
  GPoint* d2 = build.Point("d2", 17, 20);
  GPoint* e2 = build.Point("e2", 17, 10);
  GPoint* e1 = build.Point("e1", 13, 10);
  GPoint* d1 = build.Point("d1", 13, 20);
  GPoint* w1 = build.Point("w1", 0, 20);
  GPattern* piece = build.Outline({h1, h2, w2, d2, e2, e1, d1, w1});
  doc.AutoCreateAll();
  const GDartCap cap = BuildDartCap(piece, d2, e2, d1, e1);
  ASSERT_TRUE(cap.built);
  EXPECT_EQ(cap.from, d2);
  EXPECT_EQ(cap.to, d1);
  EXPECT_EQ(cap.before, nullptr);  // no curves next to a straight seam
  ASSERT_NE(cap.inserted, nullptr);
  EXPECT_TRUE(cap.inserted->Is<GPoint>());
}

TEST(DartCorrectionTest, OffTheOutlineDoesNothing) {
  DartPanel panel(3.0);
  GPoint stray(50, 50);
  const int objects = static_cast<int>(panel.piece->GetObjects().size());
  const GDartCap cap = BuildDartCap(panel.piece, &stray, panel.e, panel.d1, panel.e);
  EXPECT_FALSE(cap.built);
  EXPECT_EQ(cap.inserted, nullptr);
  EXPECT_EQ(static_cast<int>(panel.piece->GetObjects().size()), objects);
}
}  // namespace
