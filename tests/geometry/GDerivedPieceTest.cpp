#include <gtest/gtest.h>

#include <memory>

#include "app/GPieceBuilder.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "support/GeometryAssertions.h"

namespace {
constexpr double kTol = 1e-9;

// A 20 x 10 piece a-b-c-d whose side b-c is a curve through a free point.
struct Rectangle {
  GDocument doc;
  GPoint *a, *b, *c, *d;
  GCurve* side;
  GPattern* piece;

  Rectangle() {
    GPieceBuilder build(doc, "piece", GCoordinate(3, 4));
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 20, 10);
    d = build.Point("d", 0, 10);
    GPoint* bulge = build.FreePoint("m", 26, 5);
    side = build.Curve("side", {{b, 0}, {bulge, 6}, {c, 0}});
    piece = build.Outline({a, b, side, c, d});
    doc.AutoCreateAll();
  }
};

// Every map places an image where its plane transform puts it, and its record evaluates the
// image to the same place.
TEST(GImageMapTest, PlaceRecordAndAffineAgreeForEveryMap) {
  Rectangle r;
  struct Case {
    const char* name;
    GImageMap map;
    EnumCurveType curveType;
  };
  const Case cases[] = {
      {"mirror", GImageMap::Mirror(r.a, r.c), CURVE_SYMMETRIC},
      {"vertical mirror", GImageMap::MirrorVertical(r.b), CURVE_SYMMETRIC},
      {"mirror in the midline", GImageMap::MirrorMid(r.a, r.b, r.d, r.c), CURVE_SYMMETRIC_MID},
      {"rotation", GImageMap::Rotation(r.a, r.b, r.d), CURVE_ROTATED},
      {"like", GImageMap::Like(r.a, r.b, r.d, r.c), CURVE_LIKE},
  };
  GPoint base(7, 3);
  for (const Case& k : cases) {
    const GVec2 expected = k.map.Affine().Apply({base.x, base.y});
    const GVec2 placed = k.map.Place(base);
    EXPECT_NEAR(placed.x, expected.x, kTol) << k.name;
    EXPECT_NEAR(placed.y, expected.y, kTol) << k.name;
    GPoint image(0, 0);
    std::unique_ptr<GSource> record(k.map.NewPointRecord(&image, &base));
    EXPECT_POINT_NEAR(image, GPoint(expected.x, expected.y), kTol) << k.name;
    EXPECT_EQ(k.map.CurveType(), k.curveType) << k.name;
  }
  // The quarter turn from a-b to a-d takes (7, 3) to (-3, 7).
  const GVec2 turned = GImageMap::Rotation(r.a, r.b, r.d).Place(base);
  EXPECT_NEAR(turned.x, -3, kTol);
  EXPECT_NEAR(turned.y, 7, kTol);
}

TEST(GDerivedPieceTest, AFinishedPieceIsPlacedNamedAndOutlinedWithImages) {
  Rectangle r;
  GLayer* top = r.doc.GetTopLayer();
  const int pieces = static_cast<int>(top->GetPatterns().size());
  GDerivedPiece made(top, r.piece);
  // The rectangle turned a quarter about a: every member's image, in order.
  const GImageMap turn = GImageMap::Rotation(r.a, r.b, r.d);
  GOutlineList members(r.piece->GetOutlineSource());
  members.Open();
  GOutlineList images;
  for (int k = 0; k < members.GetSize(); ++k) images.Add(made.AddImage(members.At(k), turn));
  made.SetOutline(images, members);
  made.Finish("turned", 2.0);

  GPattern* piece = made.Piece();
  ASSERT_EQ(static_cast<int>(top->GetPatterns().size()), pieces + 1);
  EXPECT_EQ(top->GetPatterns().back(), piece);
  EXPECT_EQ(piece->GetName(), CString("turned"));
  EXPECT_EQ(piece->GetCoordinate(), GCoordinate(5, 6));
  GOutlineSource* outline = piece->GetOutlineSource();
  ASSERT_EQ(outline, made.Outline());
  ASSERT_EQ(outline->GetSrcCount(), members.GetSize() + 1);  // closed
  EXPECT_EQ(outline->GetAtSrc(0), outline->GetAtSrc(members.GetSize()));
  r.doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*static_cast<GPoint*>(outline->GetAtSrc(1)), GPoint(0, 20), kTol);  // b turned
  EXPECT_POINT_NEAR(*static_cast<GPoint*>(outline->GetAtSrc(3)), GPoint(-10, 20), kTol);  // c turned
  auto* sideImage = static_cast<GCurve*>(outline->GetAtSrc(2));
  ASSERT_TRUE(sideImage->Is<GCurve>());
  EXPECT_EQ(sideImage->GetCurveSource()->GetLinkCurve(), r.side);
  // The curve's image runs between the outline's images of b and c: one image a point, and a
  // point imaged again under the same map gives that image.
  GCurveSource* sideRecord = sideImage->GetCurveSource();
  EXPECT_EQ(sideRecord->GetAtPoint(0), outline->GetAtSrc(1));
  EXPECT_EQ(sideRecord->GetAtPoint(2), outline->GetAtSrc(3));
  EXPECT_NE(sideRecord->GetAtPoint(1), r.side->GetCurveSource()->GetAtPoint(1));
  EXPECT_EQ(made.AddImage(r.b, turn), outline->GetAtSrc(1));
  EXPECT_NE(made.AddImage(r.b, GImageMap::Mirror(r.a, r.d)), outline->GetAtSrc(1));
  // The images follow a moved source point.
  r.c->x = 30;
  r.doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*static_cast<GPoint*>(outline->GetAtSrc(3)), GPoint(-10, 30), kTol);
}

// A derived piece is cut from its source's fabrics: it joins every group holding the source.
TEST(GDerivedPieceTest, AFinishedPieceJoinsItsSourcesFabricGroups) {
  Rectangle r;
  GLayer* top = r.doc.GetTopLayer();
  auto* shell = new GPatternGroup("shell");
  auto* lining = new GPatternGroup("lining");
  auto* other = new GPatternGroup("other");
  shell->AddPattern(r.piece);
  lining->AddPattern(r.piece);
  for (GPatternGroup* group : {shell, lining, other}) top->AddGroup(group);
  GDerivedPiece made(top, r.piece);
  GOutlineList members(r.piece->GetOutlineSource());
  made.SetOutline(members, members);
  made.Finish("copy", 2.0);
  EXPECT_TRUE(shell->FindPattern(made.Piece()));
  EXPECT_TRUE(lining->FindPattern(made.Piece()));
  EXPECT_FALSE(other->FindPattern(made.Piece()));
}

TEST(GDerivedPieceTest, KeepSplitCurveCopiesOnlyCurvesAndAnUnfinishedPieceIsDiscarded) {
  Rectangle r;
  GLayer* top = r.doc.GetTopLayer();
  const int pieces = static_cast<int>(top->GetPatterns().size());
  {
    GDerivedPiece made(top, r.piece);
    GOutlineList list(r.piece->GetOutlineSource());
    made.KeepSplitCurve(list, 0);  // a point: left alone
    EXPECT_EQ(list.At(0), r.a);
    made.KeepSplitCurve(list, 2);
    auto* kept = static_cast<GCurve*>(list.At(2));
    ASSERT_NE(kept, r.side);
    EXPECT_EQ(kept->GetCurveSource()->GetCurveType(), CURVE_ON_KEY_POINTS);
    EXPECT_TRUE(made.Piece()->HasObject(kept));
    made.KeepSplitCurve(list, 99);  // past the end: nothing
  }
  // Never finished: the piece, its record and its copies are gone (the sanitizer build checks
  // that nothing leaks), and the top layer is as it was.
  EXPECT_EQ(static_cast<int>(top->GetPatterns().size()), pieces);
}

TEST(OutlinePlaceTest, PlacesEveryPointOrNone) {
  Rectangle r;
  GOutlineList list(r.piece->GetOutlineSource());
  GPoint onEdge(10, 0), outside(10, 5);
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {&onEdge, r.c});
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].kind, 0);
  EXPECT_EQ(list.At(places[0].index), &onEdge);
  EXPECT_EQ(list.At(places[1].index), r.c);
  EXPECT_TRUE(PlaceInOutline(list, {r.a, &outside}).empty());
}
}  // namespace
