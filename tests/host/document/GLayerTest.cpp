/*
 * Exercises layers and pieces through hit-testing, coordinate frames, membership and deletion.
 * Three of the four tests put a Rectangle in a document's top layer; the frame test uses a bare
 * layer. Building a Rectangle only links points, line and sources, so the hit and deletion tests
 * call AutoCreateAll before they rely on computed geometry. Positions are written in the piece's
 * own frame and pass through LToG before a search.
 */
#include <gtest/gtest.h>

#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GPoint.h"
#include "host/objects/GLine.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"

namespace {
// A 10 x 6 rectangle piece with corner points a, b, c, d and its edge a-b as a line.
struct Rectangle {
  GPattern* piece;
  GPoint *a, *b, *c, *d;
  GLine* ab;

  // The outline source gets a twice, first and last, to close the contour, and goes to the top
  // layer, while the line's source goes to the piece.
  Rectangle(GLayer* top, const GCoordinate& frame) {
    piece = new GPattern(top);
    piece->SetCoordinate(frame);
    a = Add("a", 0, 0);
    b = Add("b", 10, 0);
    c = Add("c", 10, 6);
    d = Add("d", 0, 6);
    auto* outline = new GOutlineSource(piece);
    for (GPoint* p : {a, b, c, d, a}) outline->Add(p);
    ab = new GLine();
    piece->AddSource(new GLineSource(ab, a, b));
    piece->AddLine(ab);
    top->AddPattern(piece);
    top->AddSource(outline);
  }
  GPoint* Add(const char* name, double x, double y) {
    auto* p = new GPoint(x, y);
    p->SetName(name);
    piece->AddPoint(p);
    return p;
  }
};

TEST(GLayerTest, FindsTheSameObjectsAtEveryZoomAndInARotatedFrame) {
  GDocument doc;
  Rectangle r(doc.GetTopLayer(), GCoordinate(100, 50, 30));
  doc.AutoCreateAll();
  for (double zoom : {2.0, 10.0, 40.0}) {
    GDC gdc;
    gdc.SetView(zoom, 0, 0);
    // Two pixels turned into a drawing length, so each zoom tests the same distance on screen.
    const double offset = gdc.DToLLen(2.0);  // two device pixels away
    struct Case {
      double lx, ly;
      long kinds;
      GObject* expected;
    };
    const Case cases[] = {
        {10 + offset, 0, GKind::Point, r.b},
        {5, offset, GKind::Point | GKind::Line, r.ab},
        {0, 0, GKind::Point | GKind::Line, r.a},  // a point wins over the line it ends
        {5, 3, GKind::Point, nullptr},
        {5, gdc.DToLLen(6.0), GKind::Line, nullptr},  // beyond the tolerance
    };
    for (const Case& c : cases) {
      double gx = c.lx, gy = c.ly;
      r.piece->LToG(&gdc, gx, gy);
      long part = -1;
      EXPECT_EQ(r.piece->FindObject(&gdc, gx, gy, c.kinds, &part, nullptr), c.expected)
          << "zoom " << zoom << " at " << c.lx << "," << c.ly;
      if (c.expected) {
        EXPECT_NE(part, 0);
      }
    }
    double gx = 5, gy = 3;
    r.piece->LToG(&gdc, gx, gy);
    EXPECT_EQ(doc.GetTopLayer()->FindObject(&gdc, gx, gy, GKind::Pattern, nullptr, nullptr), r.piece);
    // Unconverted, (5, 3) is far from a piece placed at (100, 50), so a hit here would mean the
    // frame was ignored.
    EXPECT_EQ(doc.GetTopLayer()->FindObject(&gdc, 5, 3, GKind::Pattern, nullptr, nullptr), nullptr);
  }
}

TEST(GLayerTest, GlobalToLocalAndBackGivesThePointBack) {
  GLayer layer;
  for (const GCoordinate& frame : {GCoordinate(0, 0, 0), GCoordinate(12.5, -3, 47), GCoordinate(-100, 7, -190)}) {
    layer.SetCoordinate(frame);
    double x = 3.25, y = -8.5;
    layer.GToL(nullptr, x, y);
    layer.LToG(nullptr, x, y);
    EXPECT_NEAR(x, 3.25, 1e-12);
    EXPECT_NEAR(y, -8.5, 1e-12);
  }
  // The round trip alone would pass with a reversed rotation. Here (1, 0) turns to (0, 1) and then
  // shifts to (10, 1); shifting first would give (0, 11).
  layer.SetCoordinate(GCoordinate(10, 0, 90));
  double x = 1, y = 0;
  layer.LToG(nullptr, x, y);
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
}

TEST(GLayerTest, AddingTwiceKeepsOneEntryAndSharedMembersAreNotOwned) {
  GDocument doc;
  Rectangle r(doc.GetTopLayer(), GCoordinate());
  EXPECT_FALSE(r.piece->AddPoint(r.a));
  GLayer* other = doc.AddLayer();
  // Membership and ownership differ: the second layer lists the point, but the piece that had it
  // first stays its owner.
  EXPECT_TRUE(other->AddObject(r.a));
  EXPECT_TRUE(other->HasObject(r.a));
  EXPECT_FALSE(other->Owns(r.a));
  EXPECT_TRUE(r.piece->Owns(r.a));
}

TEST(GLayerTest, DeletingAnOutlinePointKeepsThePieceWhileItHasThreePoints) {
  GDocument doc;
  Rectangle r(doc.GetTopLayer(), GCoordinate());
  doc.AutoCreateAll();
  GLayer::DeleteObject(r.piece, r.b);  // the line a-b goes with it; the outline drops b
  ASSERT_EQ(doc.GetTopLayer()->GetPatterns().size(), 1u);
  EXPECT_FALSE(r.piece->HasObject(r.ab));
  // The outline has to be computed again before its size is read; a, c and d remain, and the
  // closing a is not counted.
  doc.AutoCreateAll();
  EXPECT_EQ(r.piece->GetSize(), 3);
  GLayer::DeleteObject(r.piece, r.c);  // two points left: the piece cannot stand
  EXPECT_TRUE(doc.GetTopLayer()->GetPatterns().empty());
  EXPECT_EQ(doc.AutoCreateAll().evaluated, 0);
}
}  // namespace
