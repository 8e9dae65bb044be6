// The nest: every size's outline is the base outline with its graded points moved exactly by
// their rules, other outline points carried in proportion along the contour, curves resampled
// through their moved points, and the base point held in place.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GMath.h"
#include "host/toolbase/GApplicationState.h"
#include "render/GSvgFormat.h"
#include "render/GSvgRenderer.h"
#include "render/GViewScene.h"
#include "support/GeometryAssertions.h"

namespace {
class NestTest : public testing::Test {
 protected:
  NestTest() { GApplicationState::Reset(); }
  ~NestTest() override { GApplicationState::Reset(); }

  // A 40 x 60 rectangle with an ungraded point on its bottom edge, a quarter of the way along.
  GPattern* Rectangle() {
    GPieceBuilder b(doc, "rect", GCoordinate(5, 7));
    a = b.Point("A", 0, 0);
    q = b.Point("Q", 10, 0);
    bb = b.Point("B", 40, 0);
    c = b.Point("C", 40, 60);
    d = b.Point("D", 0, 60);
    GPattern* piece = b.Outline({a, q, bb, c, d});
    piece->CreatePatternMark();  // XS S M L XL, base M
    return piece;
  }

  static void Grade(GPattern* piece, GPoint* point, double x, double y, double angle = 0.0) {
    MarkPointSut rule;
    rule.SetPoint(point);
    rule.GetDataX()->SetValue(x);
    rule.GetDataY()->SetValue(y);
    rule.SetAngle(angle);
    piece->GetMakData()->AddMarkPoint(rule);
  }

  // Index of the sample of the outline lying at (x, y), or -1.
  static int SampleAt(const GOutline& outline, double x, double y) {
    for (int i = 0; i < outline.GetSize(); ++i) {
      if (GMath::Distance(outline.GetX(i), outline.GetY(i), x, y) < 1e-9) return i;
    }
    return -1;
  }

  GDocument doc;
  GPoint *a = nullptr, *q = nullptr, *bb = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(NestTest, RectangleCornersMoveExactlyByTheirRulesAndAnEdgePointProportionally) {
  GPattern* piece = Rectangle();
  Grade(piece, a, -1, -0.5);
  Grade(piece, bb, 1, -0.5);
  Grade(piece, c, 1.5, 0.5, std::numbers::pi / 2);  // X along +y, Y along -x
  Grade(piece, d, -1, 0.5);
  piece->CreateMark();
  const GMarkNest& nest = piece->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  EXPECT_EQ(nest.GetBaseIndex(), 2);
  struct Corner {
    GPoint* point;
    double dx, dy;  // shift per size step
  };
  const Corner corners[] = {{a, -1, -0.5}, {bb, 1, -0.5}, {c, -0.5, 1.5}, {d, -1, 0.5}};
  for (int size = 0; size < 5; ++size) {
    const GOutline& outline = *nest.GetAt(size);
    const int k = size - 2;
    EXPECT_EQ(outline.GetName(), piece->GetPatternMark()->GetSizeName(size));
    ASSERT_EQ(outline.GetSize(), piece->GetSize()) << "size " << size;
    for (const Corner& corner : corners) {
      EXPECT_GE(SampleAt(outline, corner.point->x + k * corner.dx, corner.point->y + k * corner.dy), 0)
          << corner.point->GetName().str() << " in size " << size;
    }
    // Q lies a quarter of the way from A to B: it moves by A's shift plus a quarter of B's minus A's.
    EXPECT_GE(SampleAt(outline, 10 + k * (-1 + 0.25 * 2), k * -0.5), 0) << "Q in size " << size;
  }
}

// A point that lies on an edge without being an outline member (a slash point on the hem)
// takes no part in the nest, even with a rule: the edge point Q is carried between the
// corners A and B alone.
TEST_F(NestTest, ARuleOnAPointThatIsNoOutlineMemberMovesNothing) {
  GPattern* piece = Rectangle();
  auto* onHem = new GPoint(20, 0);
  static_cast<GLayer*>(piece)->AddPoint(onHem);
  Grade(piece, a, -1, -0.5);
  Grade(piece, bb, 1, -0.5);
  Grade(piece, onHem, 4, 2);
  piece->CreateMark();
  const GMarkNest& nest = piece->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  for (int size = 0; size < 5; ++size) {
    const GOutline& outline = *nest.GetAt(size);
    const int k = size - 2;
    ASSERT_EQ(outline.GetSize(), piece->GetSize()) << "size " << size;
    EXPECT_GE(SampleAt(outline, 10 + k * (-1 + 0.25 * 2), k * -0.5), 0) << "Q in size " << size;
    // C, 60 of the 160 cm from B round to A, is carried between them alone too.
    EXPECT_GE(SampleAt(outline, 40 + k * (1 - 0.375 * 2), 60 - 0.5 * k), 0) << "C in size " << size;
  }
}

TEST_F(NestTest, BaseSizeIsTheBaseOutlineAndCurvesFollowTheirGradedKeyPoints) {
  GSampleDocument::Build(doc);
  GPattern* bodice = doc.GetTopLayer()->GetPatterns().front();
  bodice->CreatePatternMark();
  // Everything moves out by the same amount: the nest is the bodice translated.
  for (GObject* o : bodice->GetObjects()) {
    if (o->Is<GPoint>()) Grade(bodice, static_cast<GPoint*>(o), 0.5, 0.25);
  }
  bodice->CreateMark();
  const GMarkNest& nest = bodice->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  const GOutline& base = *nest.GetAt(2);
  EXPECT_EQ(base.GetXArray(), bodice->GetXArray());
  EXPECT_EQ(base.GetYArray(), bodice->GetYArray());
  // Each size lies on the bodice moved by its steps, and covers all of it.
  for (int size = 0; size < 5; ++size) {
    const GOutline& outline = *nest.GetAt(size);
    const int k = size - 2;
    GOutline moved;
    moved.SetPoints(bodice->GetXArray(), bodice->GetYArray());
    moved.Move(0.5 * k, 0.25 * k);
    for (int i = 0; i < outline.GetSize(); ++i) {
      ASSERT_LT(moved.HitDistance(outline.GetX(i), outline.GetY(i)), 1e-9) << "sample " << i << " size " << size;
    }
    for (int i = 0; i < moved.GetSize(); ++i) {
      ASSERT_LT(outline.HitDistance(moved.GetX(i), moved.GetY(i)), 1e-9) << "sample " << i << " size " << size;
    }
  }
}

TEST_F(NestTest, SampleDrawingShowsEverySizeOfTheNestInItsColour) {
  GSampleDocument::Build(doc);
  GPattern* bodice = doc.GetTopLayer()->GetPatterns().front();
  bodice->CreatePatternMark();
  for (const char* name : {"B", "C", "D", "E", "F"}) {
    for (GObject* o : bodice->GetObjects()) {
      if (o->GetName() == CString(name)) Grade(bodice, static_cast<GPoint*>(o), 0.5, 0.5);
    }
  }
  GViewScene scene;
  scene.document = &doc;
  const std::string before = GSvgRenderer::Render(scene);
  bodice->CreateMark();
  const std::string svg = GSvgRenderer::Render(scene);
  for (int step : {-2, -1, 1, 2}) {
    const std::string stroke = "stroke=\"" + GSvgFormat::Colour(GMarkNest::SizeColor(step)) + "\"";
    EXPECT_EQ(before.find(stroke), std::string::npos) << "step " << step;
    const size_t at = svg.find(stroke);
    ASSERT_NE(at, std::string::npos) << "step " << step;
    EXPECT_EQ(svg.rfind("<polygon", at), svg.rfind("<", at)) << "step " << step << " is not drawn as an outline";
  }
}

TEST_F(NestTest, CurveIsResampledThroughItsMovedInnerKeyPoint) {
  GPieceBuilder b(doc, "curved", GCoordinate());
  GPoint* p0 = b.Point("p0", 0, 0);
  GPoint* p1 = b.Point("p1", 30, 0);
  GPoint* top = b.Point("top", 30, 40);
  GPoint* bulge = b.FreePoint("bulge", 38, 20);  // a key point of the side curve
  GCurve* side = b.Curve("side", {{p1, GPieceBuilder::kKey}, {bulge, GPieceBuilder::kKey}, {top, GPieceBuilder::kKey}});
  GPattern* piece = b.Outline({p0, p1, side, top});
  piece->CreatePatternMark();
  for (GPoint* corner : {p0, p1, top}) Grade(piece, corner, 0, 0);
  Grade(piece, bulge, 2, 0);
  piece->CreateMark();
  const GOutline& largest = *piece->GetMarkNest().GetAt(4);
  // The bulge is out by 2 steps of 2; the corners, graded to stay, stay.
  EXPECT_GE(SampleAt(largest, 42, 20), 0);
  EXPECT_GE(SampleAt(largest, 30, 0), 0);
  EXPECT_GE(SampleAt(largest, 30, 40), 0);
  double x1, y1, x2, y2;
  largest.Rect(&x1, &y1, &x2, &y2);
  EXPECT_GT(x2, 42 - 1e-9);
}

TEST_F(NestTest, BasePointStaysInPlaceInEverySize) {
  GPattern* piece = Rectangle();
  Grade(piece, a, -1, -1);
  Grade(piece, c, 1, 1);
  piece->GetPatternMark()->SetBasePoint(a);
  piece->CreateMark();
  const GOutline& smallest = *piece->GetMarkNest().GetAt(0);
  EXPECT_GE(SampleAt(smallest, 0, 0), 0);         // A held
  EXPECT_GE(SampleAt(smallest, 36, 56), 0);       // C: -2 * (1, 1) less A's -2 * (-1, -1)
}

TEST_F(NestTest, NoGroupOrNoOutlineMakesNoNest) {
  GPattern* piece = Rectangle();
  Grade(piece, a, 1, 1);
  piece->CreateMark();
  ASSERT_EQ(piece->GetMarkNest().GetCount(), 5);
  auto* bare = new GPattern(doc.GetTopLayer());
  doc.GetTopLayer()->AddPattern(bare);
  bare->CreatePatternMark();
  bare->CreateMark();
  EXPECT_EQ(bare->GetMarkNest().GetCount(), 0);
  auto* ungrouped = new GPattern(doc.GetTopLayer());
  doc.GetTopLayer()->AddPattern(ungrouped);
  ungrouped->CreateMark();
  EXPECT_EQ(ungrouped->GetMarkNest().GetCount(), 0);
}

TEST_F(NestTest, FormulaIncrementsAreEvaluatedWithThePieceValues) {
  GPattern* piece = Rectangle();
  auto* ease = new GData("ease", DATA_LENGTH);
  ease->SetValue(1.5);
  piece->AddData(ease);
  Grade(piece, a, 0, 0);
  piece->GetMakData()->GetAtMarkPoint(0)->GetDataX()->SetData("ease*2");
  piece->CreateMark();
  EXPECT_GE(SampleAt(*piece->GetMarkNest().GetAt(3), 3, 0), 0);
}
// Size steps that overflow the coordinates (table entries no value dialog or file accepts)
// leave the size they overflow empty: nothing in the nest is infinite, so the document stays
// storable, and the other sizes are graded as usual.
TEST_F(NestTest, SizeThatOverflowsIsLeftEmpty) {
  GPattern* piece = Rectangle();
  piece->CreateSewStruct();
  Grade(piece, c, 1, 1);
  GData* x = piece->GetMakData()->GetAtMarkPoint(0)->GetDataX();
  x->CreateRelData(4);
  x->GetRelData()->ElementAt(2).SetValue(0, 1e308);  // M to L
  x->GetRelData()->ElementAt(3).SetValue(0, 1e308);  // L to XL: XL lies at infinity
  piece->CreateMark();
  const GMarkNest& nest = piece->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  ASSERT_EQ(nest.GetCutLineCount(), 5);
  for (int size : {0, 1}) {
    EXPECT_GT(nest.GetAt(size)->GetSize(), 0) << size;
    EXPECT_GT(nest.GetCutLineAt(size)->GetSize(), 0) << size;
  }
  EXPECT_EQ(nest.GetAt(4)->GetSize(), 0);
  EXPECT_EQ(nest.GetAt(4)->GetName(), CString("XL"));
  EXPECT_EQ(nest.GetCutLineAt(4)->GetSize(), 0);
  EXPECT_TRUE(nest.Validate().IsEmpty()) << nest.Validate().str();
  EXPECT_TRUE(piece->IsFinite());
}
}  // namespace
