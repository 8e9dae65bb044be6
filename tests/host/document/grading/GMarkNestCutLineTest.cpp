// The nest's cut lines: with a seam structure every graded size gets the seam allowance of the
// base segments built around its own graded outline, stored and drawn with the nest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GPieceBuilder.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GCurve.h"
#include "host/toolbase/GApplicationState.h"
#include "platform/CWaitCursor.h"
#include "render/GSvgFormat.h"
#include "render/GSvgRenderer.h"
#include "render/GViewScene.h"
#include "support/PolygonChecks.h"

namespace {
class NestCutLineTest : public testing::Test {
 protected:
  // The application state is shared between tests, so it is reset on both sides of each one. The
  // document member already exists when this body runs, and still exists when the destructor's
  // body runs.
  NestCutLineTest() { GApplicationState::Reset(); }
  ~NestCutLineTest() override { GApplicationState::Reset(); }

  // A 40 x 60 rectangle whose four corners grade apart unevenly, so that no size is a
  // translation of another.
  GPattern* GradedRectangle(const char* name) {
    GPieceBuilder b(doc, name, GCoordinate(5, 7));
    GPoint* a = b.Point("A", 0, 0);
    GPoint* bb = b.Point("B", 40, 0);
    GPoint* c = b.Point("C", 40, 60);
    GPoint* d = b.Point("D", 0, 60);
    GPattern* piece = b.Outline({a, bb, c, d});
    piece->CreatePatternMark();  // XS S M L XL, base M
    // Each rule is a shift per size step from M. XL is two steps up, so A goes to (-2, -1), B to
    // (42, -1.5), C to (43, 61) and D to (-1, 62); XS moves as far the opposite way.
    Grade(piece, a, -1, -0.5);
    Grade(piece, bb, 1, -0.75);
    Grade(piece, c, 1.5, 0.5);
    Grade(piece, d, -0.5, 1);
    return piece;
  }

  static void Grade(GPattern* piece, GPoint* point, double x, double y) {
    MarkPointSut rule;
    rule.SetPoint(point);
    rule.GetDataX()->SetValue(x);
    rule.GetDataY()->SetValue(y);
    piece->GetMakData()->AddMarkPoint(rule);
  }

  GDocument doc;
};

TEST_F(NestCutLineTest, EverySizeHasItsOwnOneCentimetreAllowance) {
  GPattern* piece = GradedRectangle("rect");
  // The seam structure has to be there before CreateMark, which builds the cut lines together with
  // the nest.
  piece->CreateSewStruct();  // 1 cm everywhere
  piece->CreateMark();
  const GMarkNest& nest = piece->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  ASSERT_EQ(nest.GetCutLineCount(), 5);
  for (int size = 0; size < nest.GetCount(); ++size) {
    const GOutline& outline = *nest.GetAt(size);
    const GOutline& cut = *nest.GetCutLineAt(size);
    ASSERT_EQ(outline.GetSize(), 4) << "size " << size;
    EXPECT_EQ(cut.GetName(), outline.GetName());
    EXPECT_TRUE(PolygonChecks::IsSimple(cut)) << "size " << size;
    EXPECT_TRUE(PolygonChecks::Encloses(cut, outline)) << "size " << size;
    EXPECT_GE(PolygonChecks::NearestVertexDistance(cut, outline), 1.0 - 1e-6) << "size " << size;
    // The vertex check above only sets a lower limit. The edge middles fix the width at exactly 1
    // cm: in XL the edge from A to B has its middle at (20, -1.25), and the cut line must pass 1
    // cm from there.
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      const double mx = (outline.GetX(i) + outline.GetX(j)) / 2, my = (outline.GetY(i) + outline.GetY(j)) / 2;
      EXPECT_NEAR(cut.HitDistance(mx, my), 1.0, 1e-6) << "edge " << i << " of size " << size;
    }
  }
  // The base size does not move, so its cut line must match the piece's own. Comparing index by
  // index also requires the same start vertex and direction, not just the same shape.
  const GSewOutline* own = piece->GetPatternSew();
  const GOutline& base = *nest.GetCutLineAt(nest.GetBaseIndex());
  ASSERT_EQ(base.GetSize(), own->GetSize());
  for (int i = 0; i < base.GetSize(); ++i) {
    EXPECT_NEAR(base.GetX(i), own->GetX(i), 1e-9) << i;
    EXPECT_NEAR(base.GetY(i), own->GetY(i), 1e-9) << i;
  }
}

TEST_F(NestCutLineTest, SegmentWidthsFollowTheBaseSegmentsAndCurvesTheirMovedPoints) {
  GPieceBuilder b(doc, "curved", GCoordinate());
  GPoint* p0 = b.Point("p0", 0, 0);
  GPoint* p1 = b.Point("p1", 30, 0);
  GPoint* top = b.Point("top", 30, 40);
  GPoint* bulge = b.FreePoint("bulge", 38, 20);
  GCurve* side = b.Curve("side", {{p1, GPieceBuilder::kKey}, {bulge, GPieceBuilder::kKey}, {top, GPieceBuilder::kKey}});
  GPattern* piece = b.Outline({p0, p1, side, top});
  piece->CreatePatternMark();
  // Zero rules pin the corners. Without a rule a corner would be carried along in proportion to
  // its graded neighbours, and the bulge's shift would reach it.
  for (GPoint* corner : {p0, p1, top}) Grade(piece, corner, 0, 0);
  Grade(piece, bulge, 2, 0);
  GSewOutline* sew = GSewOutline::CreateFor(piece);
  sew->Add(p0, p1, 0, 0, "3", "0", 0, "3", "0", 0);  // the bottom edge gets 3 cm
  piece->CreateMark();
  const GMarkNest& nest = piece->GetMarkNest();
  ASSERT_EQ(nest.GetCutLineCount(), 5);
  const GOutline& outline = *nest.GetAt(4);
  const GOutline& cut = *nest.GetCutLineAt(4);
  EXPECT_TRUE(PolygonChecks::Encloses(cut, outline));
  // Both ends of the bottom edge stay put, so (15, 0) is still its middle in the largest size.
  EXPECT_NEAR(cut.HitDistance(15, 0), 3.0, 1e-6);
  // The bulge moves from x = 38 to 38 + 2 * 2 = 42, so the outline's right edge is near 42 and the
  // cut line's near 43. Both are polygons of samples, hence the looser tolerance on their
  // difference.
  double outlineRight = 0, cutRight = 0;
  for (int i = 0; i < outline.GetSize(); ++i) outlineRight = std::max(outlineRight, outline.GetX(i));
  for (int i = 0; i < cut.GetSize(); ++i) cutRight = std::max(cutRight, cut.GetX(i));
  // The bulge is out by 4 in the largest size; its 1 cm allowance follows it.
  EXPECT_NEAR(cutRight - outlineRight, 1.0, 1e-2);
}

// Regenerating is slow: the application's wait cursor is up while the nest or a cut line is
// built, and down again afterwards.
TEST_F(NestCutLineTest, TheWaitCursorShowsWhileTheNestAndTheCutLineAreRegenerated) {
  GPattern* piece = GradedRectangle("rect");
  piece->CreateSewStruct();
  // The count adds up every showing and does not fall when a cursor goes down, so the test
  // compares differences. Building one cut line shows the cursor exactly once; for the nest only
  // some increase is required.
  int shown = CWaitCursor::GetShownCount();
  piece->CreateSewOutline();
  EXPECT_EQ(CWaitCursor::GetShownCount(), shown + 1);
  shown = CWaitCursor::GetShownCount();
  piece->CreateMark();
  EXPECT_GT(CWaitCursor::GetShownCount(), shown);
  EXPECT_FALSE(CWaitCursor::IsShowing());
  {
    // Cursors may nest: the inner one is destroyed first, and none may be left showing once the
    // outer one is gone too.
    const CWaitCursor outer;
    const CWaitCursor inner;
    EXPECT_TRUE(CWaitCursor::IsShowing());
  }
  EXPECT_FALSE(CWaitCursor::IsShowing());
}

TEST_F(NestCutLineTest, PieceWithoutSeamStructureHasNoCutLines) {
  GPattern* piece = GradedRectangle("plain");
  piece->CreateMark();
  EXPECT_EQ(piece->GetMarkNest().GetCount(), 5);
  EXPECT_EQ(piece->GetMarkNest().GetCutLineCount(), 0);
  // An index without a cut line gives null, even though the nest has a size at that index, so
  // callers must check before dereferencing.
  EXPECT_EQ(piece->GetMarkNest().GetCutLineAt(0), nullptr);
}

TEST_F(NestCutLineTest, CutLinesAreDrawnDashedInTheirSizeColour) {
  GPattern* piece = GradedRectangle("rect");
  piece->CreateSewStruct();
  piece->CreateMark();
  GViewScene scene;
  scene.document = &doc;
  const std::string svg = GSvgRenderer::Render(scene);
  for (int step : {-2, -1, 1, 2}) {
    const std::string stroke = "stroke=\"" + GSvgFormat::Colour(GMarkNest::SizeColor(step)) + "\"";
    bool dashed = false;
    // A size's outline uses the same stroke colour as its cut line, so the search goes on past
    // undashed matches. Only the text from the stroke to the end of its tag is examined, which
    // means the dash attribute must come after the stroke to be found.
    for (size_t at = svg.find(stroke); at != std::string::npos && !dashed; at = svg.find(stroke, at + 1)) {
      const size_t end = svg.find('>', at);
      dashed = svg.substr(at, end - at).find("stroke-dasharray") != std::string::npos;
    }
    EXPECT_TRUE(dashed) << "step " << step;
  }
}
}  // namespace
