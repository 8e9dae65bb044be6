// The embedded sample document: three clockwise pieces side by side with the structure the
// tools expect, every record evaluated, and garment dimensions.
#include "app/GSampleDocument.h"

#include <gtest/gtest.h>

#include <set>

#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/toolbase/GApplicationState.h"
#include "support/GeometryAssertions.h"

namespace {
// Builds the sample anew for each test, so a test may move points or re-evaluate the document
// without affecting the others.
class SampleDocumentTest : public testing::Test {
 protected:
  SampleDocumentTest() {
    // The application state is static and outlives a single document, so it is reset before the
    // sample is built on it.
    GApplicationState::Reset();
    GSampleDocument::Build(doc);
  }
  // A miss records a failure and returns null; ADD_FAILURE does not end the test by itself.
  GPattern* Piece(const std::string& name) const {
    for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
      if (p->GetName().str() == name) return p;
    }
    ADD_FAILURE() << "no piece " << name;
    return nullptr;
  }
  // Only points are compared, so a line or curve of the same name is passed over. The first match
  // is enough because point names are unique within a piece, which the first test checks.
  static GPoint* Point(GPattern* piece, const std::string& name) {
    for (GObject* o : piece->GetObjects()) {
      if (o->Is<GPoint>() && o->GetName().str() == name) return static_cast<GPoint*>(o);
    }
    ADD_FAILURE() << "no point " << name;
    return nullptr;
  }
  // Measures in piece coordinates, so both points must belong to the same piece.
  static double Distance(const GPoint* a, const GPoint* b) { return GMath::Distance(a->x, a->y, b->x, b->y); }

  GDocument doc;
};
}  // namespace

TEST_F(SampleDocumentTest, PiecesAreClockwiseWithLinesForEveryStraightEdge) {
  const auto& pieces = doc.GetTopLayer()->GetPatterns();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(doc.GetCurrPattern(), pieces[0]);
  // Checked before AutoCreateAll runs, so it describes the document just as Build leaves it.
  EXPECT_EQ(doc.IsModified(), 0);
  const GDerivationEngine::Report report = doc.AutoCreateAll();
  EXPECT_EQ(report.failed, 0);
  EXPECT_EQ(report.cyclic, 0);
  // Far enough left for the first piece to pass the gap check.
  double previousRight = -1e9;
  for (GPattern* piece : pieces) {
    SCOPED_TRACE(piece->GetName().str());
    GOutlineSource* record = piece->GetOutlineSource();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(doc.GetTopLayer()->HasObject(record));
    EXPECT_EQ(record->GetStatus(), GSourceStatus::Ok);
    EXPECT_EQ(record->GetAtSrc(0), record->GetAtSrc(record->GetSrcCount() - 1));  // closed
    EXPECT_LE(GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize()), 0);

    // Each pair of consecutive outline points has its line and line record.
    std::set<std::pair<const GObject*, const GObject*>> edges;
    for (GSource* s : piece->GetSources()) {
      // The pair keeps its direction: a line recorded from b to a would not match the outline's
      // step from a to b.
      if (s->Is<GLineSource>()) edges.insert({s->GetAtSrc(0), s->GetAtSrc(1)});
    }
    size_t straight = 0;
    // The first entry is repeated at the end, so stepping to i + 1 also covers the closing edge
    // without wrapping round.
    for (int i = 0; i + 1 < record->GetSrcCount(); ++i) {
      GObject* a = record->GetAtSrc(i);
      GObject* b = record->GetAtSrc(i + 1);
      // A curve between two points takes the place of a line, so both steps that touch it are
      // skipped.
      if (!a->Is<GPoint>() || !b->Is<GPoint>()) continue;
      ++straight;
      EXPECT_TRUE(edges.count({a, b})) << a->GetName().str() << "-" << b->GetName().str();
    }
    // Every straight edge was found above; equal counts now also rule out a line that joins no
    // consecutive pair.
    EXPECT_EQ(edges.size(), straight);

    std::set<std::string> names;
    for (GObject* o : piece->GetObjects()) {
      if (!o->Is<GPoint>()) continue;
      EXPECT_TRUE(names.insert(o->GetName().str()).second) << "twice: " << o->GetName().str();
    }
    double minX, minY, maxX, maxY;
    piece->Rect(&minX, &minY, &maxX, &maxY);
    // Rect works in piece coordinates; adding the piece's x places it in the document, where the
    // gap to the piece before must exceed 5.
    const double left = minX + piece->GetCoordinate().x;
    EXPECT_GT(left, previousRight + 5) << "pieces stand side by side";
    previousRight = maxX + piece->GetCoordinate().x;
  }
}

TEST_F(SampleDocumentTest, GarmentDimensions) {
  GPattern* bodice = Piece("Bodice");
  GPattern* skirt = Piece("Skirt");
  GPattern* sleeve = Piece("Sleeve");
  ASSERT_TRUE(bodice && skirt && sleeve);
  double minX, minY, maxX, maxY;
  bodice->Rect(&minX, &minY, &maxX, &maxY);
  // The box sizes are approximate, so 23 to 25 passes here, while the distances between named
  // points below must be exact to 1e-9.
  EXPECT_NEAR(maxX - minX, 24, 1);
  EXPECT_NEAR(maxY - minY, 42, 1);
  EXPECT_NEAR(Distance(Point(bodice, "G"), Point(bodice, "I")), 3, 1e-9);
  // A signed difference, so H must also have the larger y, not just lie 14 away.
  EXPECT_NEAR(Point(bodice, "H")->y - Point(bodice, "G")->y, 14, 1e-9);
  EXPECT_NEAR(Distance(Point(skirt, "A"), Point(skirt, "B")), 60, 1e-9);
  EXPECT_NEAR(Point(sleeve, "B")->y - Point(sleeve, "A")->y, 14, 1e-9);
}

TEST_F(SampleDocumentTest, SleeveCapPassesThroughItsKeyPointsOnly) {
  GPattern* sleeve = Piece("Sleeve");
  ASSERT_NE(sleeve, nullptr);
  GCurve* cap = nullptr;
  for (GObject* o : sleeve->GetObjects()) {
    if (o->Is<GCurve>()) cap = static_cast<GCurve*>(o);
  }
  ASSERT_NE(cap, nullptr);
  GCurveSource* record = cap->GetCurveSource();
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->GetPointSize(), 7);
  for (int i = 0; i < record->GetPointSize(); ++i) {
    const GPoint* p = record->GetAtPoint(i);
    // Key points must lie on the curve itself, whereas shaping points pull it without being
    // touched and must stay clearly off it.
    const double distance = cap->HitDistance(p->x, p->y);
    if (record->IsKeyPoint(i)) {
      EXPECT_LT(distance, 1e-9) << p->GetName().str();
    } else {
      EXPECT_GT(distance, 0.1) << p->GetName().str();
    }
  }
  // The contour follows the cap: its highest sample is the cap top.
  double minX, minY, maxX, maxY;
  sleeve->Rect(&minX, &minY, &maxX, &maxY);
  // The armhole point A is at y 44 and B is 14 higher, which gives 58.
  EXPECT_NEAR(maxY, 58, 1e-6);
}

// Every shaping point is tied to the key points beside it, as the curve builders tie theirs:
// a moved key point takes the shaping points of its segments along.
TEST_F(SampleDocumentTest, ShapingPointsFollowTheKeyPointsBesideThem) {
  struct Case {
    const char* piece;
    const char* point;
    const char* before;
    const char* after;
  };
  const Case cases[] = {{"Bodice", "n1", "B", "C"}, {"Bodice", "a2", "a1", "E"}, {"Skirt", "h1", "C", "D"},
                        {"Sleeve", "c1", "A", "c2"}, {"Sleeve", "c4", "c3", "C"}};
  for (const Case& c : cases) {
    GPattern* piece = Piece(c.piece);
    GPoint* point = Point(piece, c.point);
    ASSERT_NE(point->GetSource(), nullptr) << c.point;
    EXPECT_EQ(point->GetSource()->GetAtSrc(0), Point(piece, c.before)) << c.point;
    EXPECT_EQ(point->GetSource()->GetAtSrc(1), Point(piece, c.after)) << c.point;
    // A copy, because the evaluation below changes the point in place. The rows share one
    // document, so the position is taken afresh in each.
    const GPoint was = *point;
    GPoint* before = Point(piece, c.before);
    GPoint* after = Point(piece, c.after);
    // Both key points move by the same amount, so the chord between them keeps its length and
    // direction and the shaping point must shift by exactly 1 in x. Moving only one would also
    // stretch or turn the chord.
    before->x += 1;
    after->x += 1;
    doc.AutoCreateAll();
    EXPECT_POINT_NEAR(*point, GPoint(was.x + 1, was.y), 1e-9) << c.point;
  }
}
