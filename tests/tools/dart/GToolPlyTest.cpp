// Ply driven by clicks: band corners at the depth of the click across P1-P2 at both ends and
// following the depth value, paths through points and curves with their flags and linked
// copies, the curve that may start a path, the clicks that are refused, and undo and redo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GOutline.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceVertPoint.h"
#include "host/sources/GWillPlySource.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "support/UnchangedDocument.h"
#include "tools/dart/GToolPly.h"

namespace {
constexpr double K = GPieceBuilder::kKey;
constexpr double F = GPieceBuilder::kFree;
constexpr double kTol = 1e-9;

class PlyTest;
struct Clicks {
  const char* name;
  std::function<void(PlyTest&)> clicks;
  int picks, mode;  // the tool's state afterwards
};

class PlyTest : public ToolFixture {
 public:
  void ClickPoint(const char* name) { Click(tool, name); }
  void ClickAtLocal(double lx, double ly) { ClickLocal(tool, lx, ly); }
  // The middle of the arc Q1-Q2 (a quadratic Bezier through its shaping point).
  void ClickArc() { ClickLocal(tool, 10, 18.5); }
  // The middle of the curve T1-Q1.
  void ClickDrop() { ClickLocal(tool, 5, 25); }

 protected:
  // A rectangle 20 x 30 placed at (40, 30), running clockwise. On its outline, without being
  // members: T1, T2 on the top edge, B1, B2 on the bottom, R on the right side. Inside: Q1 and
  // Q2, joined by the arc through the shaping point (10, 17); the curve "drop" runs from T1 to
  // Q1 through the shaping point (4, 25).
  void SetUp() override {
    GPieceBuilder build(doc, "后片", GCoordinate(40, 30, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p2 = build.Point("P2", 20, 30);
    GPoint* p1 = build.Point("P1", 20, 0);
    GPoint* t1 = build.Point("T1", 6, 30);
    build.Point("T2", 14, 30);
    build.Point("B1", 6, 0);
    build.Point("B2", 14, 0);
    build.Point("R", 20, 20);
    GPoint* q1 = build.Point("Q1", 6, 20);
    GPoint* q2 = build.Point("Q2", 14, 20);
    arc = build.Curve("arc", {{q1, K}, {build.FreePoint("a1", 10, 17), F}, {q2, K}});
    drop = build.Curve("drop", {{t1, K}, {build.FreePoint("d1", 4, 25), F}, {q1, K}});
    piece = build.Outline({p0, p3, p2, p1});
    Start(piece);
    tool.Enter();
  }

  std::vector<GObject*> PlyMembers(int i) const {
    const GSource* record = piece->GetPly(i)->GetSource();
    std::vector<GObject*> members;
    for (int k = 0; k < record->GetSrcCount(); ++k) members.push_back(record->GetAtSrc(k));
    if (members.size() > 1 && members.back() == members.front()) members.pop_back();
    return members;
  }

  // The flags of the piece are, in order, notches or drill marks at the given points.
  void ExpectFlags(const std::vector<std::pair<bool, const GObject*>>& expected) {
    ASSERT_EQ(piece->GetFlagPointCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < piece->GetFlagPointCount(); ++i) {
      const GSource* record = piece->GetFlagPoint(i)->GetSource();
      const bool notch = expected[static_cast<size_t>(i)].first;
      EXPECT_TRUE(notch ? record->Is<GOuterFlagSource>() : record->Is<GInnerFlagSource>()) << "flag " << i;
      EXPECT_EQ(record->GetAtSrc(record->GetSrcCount() - 1), expected[static_cast<size_t>(i)].second) << i;
    }
  }

  GPattern* piece = nullptr;
  GCurve* arc = nullptr;
  GCurve* drop = nullptr;
  GToolPly tool{&doc, &view};
};

// The point at `depth` across the line a-b at `at`, on the side of `towards`.
GPoint Across(const GPoint& a, const GPoint& b, const GPoint& at, double depth, const GPoint& towards) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
  if ((towards.x - a.x) * nx + (towards.y - a.y) * ny < 0) nx = -nx, ny = -ny;
  return GPoint(at.x + depth * nx, at.y + depth * ny);
}

double DistanceAcross(const GPoint& a, const GPoint& b, const GPoint& p) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

struct BandCase {
  const char *p1, *p2;
  double x, y;  // the depth click
};

// A band's inner corners stand at the click's distance across P1-P2 at P1 and at P2, and
// follow the depth value; notches at P1 and P2, drill marks at the corners; one undo step.
TEST_F(PlyTest, BandCornersStandAtTheDepthAcrossBothEnds) {
  const std::vector<BandCase> cases = {{"T1", "T2", 10, 25}, {"T2", "R", 15, 22}, {"R", "B2", 16, 8}};
  for (const BandCase& c : cases) {
    SCOPED_TRACE(std::string(c.p1) + "-" + c.p2);
    const std::vector<unsigned char> before = Bytes();
    Click(tool, c.p1);
    Click(tool, c.p2);
    EXPECT_EQ(tool.GetMode(), GToolPly::kBand);
    ClickLocal(tool, c.x, c.y);
    EXPECT_EQ(tool.IsIdeal(), 1);
    ExpectUndoRedoBytes(before);

    piece = PieceNamed("后片");
    GPoint *p1 = Named(c.p1), *p2 = Named(c.p2);
    ASSERT_EQ(piece->GetPlyCount(), 1);
    GOutline* ply = piece->GetPly(0);
    ASSERT_TRUE(ply->GetSource()->Is<GPlySource>());
    const std::vector<GObject*> members = PlyMembers(0);
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0], p1);
    EXPECT_EQ(members[3], p2);
    auto* r1 = static_cast<GPoint*>(members[1]);
    auto* r2 = static_cast<GPoint*>(members[2]);
    const GPoint click(c.x, c.y);
    const double depth = DistanceAcross(*p1, *p2, click);
    EXPECT_POINT_NEAR(*r1, Across(*p1, *p2, *p1, depth, click), kTol);
    EXPECT_POINT_NEAR(*r2, Across(*p1, *p2, *p2, depth, click), kTol);
    ExpectFlags({{true, p1}, {true, p2}, {false, r1}, {false, r2}});

    // The depth is a value of the piece that both corners read, signed as its side of P1->P2
    // (left positive).
    GData* value = r1->GetSource()->GetAtData(0);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetName(), CString(GToolPly::kDepthName));
    EXPECT_EQ(r2->GetSource()->GetAtData(0), value);
    EXPECT_EQ(ply->GetSource()->GetAtData(0), value);
    EXPECT_NEAR(std::fabs(value->GetValue()), depth, kTol);
    value->SetData(value->GetValue() < 0 ? "-3" : "3");
    doc.AutoCreateAll();
    EXPECT_POINT_NEAR(*r1, Across(*p1, *p2, *p1, 3, click), kTol);
    EXPECT_POINT_NEAR(*r2, Across(*p1, *p2, *p2, 3, click), kTol);
    EXPECT_LT(ply->HitDistance(r2->x, r2->y), kTol);

    GetUndoManage()->Undo();
    EXPECT_EQ(Bytes(), before);
    piece = PieceNamed("后片");
    doc.SetCurrPattern(piece, 2);
    tool.Enter();
  }
}

// The band's preview follows the pointer: the hatched quadrilateral P1, P2, Q2, Q1 with Q1 and
// Q2 the ends moved by the pointer's offset across P1-P2.
TEST_F(PlyTest, BandPreviewFollowsThePointersDepth) {
  Click(tool, "T2");
  Click(tool, "R");
  for (const GPoint& x : {GPoint(15, 22), GPoint(12, 18)}) {
    MoveLocal(tool, x.x, x.y);
    GRecordingDC rec;
    tool.OnDraw(&rec);
    ASSERT_EQ(rec.Count(GPrimitiveKind::FilledPolygon), 1);
    const GRecordedPrimitive* fill = rec.OfKind(GPrimitiveKind::FilledPolygon)[0];
    EXPECT_EQ(fill->brush.GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(rec.Count(GPrimitiveKind::Line), 3);
    GPoint *p1 = Named("T2"), *p2 = Named("R");
    const double depth = DistanceAcross(*p1, *p2, x);
    ASSERT_EQ(fill->local.size(), 4u);
    const std::vector<GPoint> expected = {*p1, *p2, Across(*p1, *p2, *p2, depth, x), Across(*p1, *p2, *p1, depth, x)};
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_POINT_NEAR(GPoint(fill->local[k].x, fill->local[k].y), expected[k], kTol) << k;
    }
  }
}

// A path's ends get notches and its other points drill marks; its curve becomes a linked copy
// between its neighbours, and the picked curve stays as it was.
TEST_F(PlyTest, PathThroughPointsAndACurve) {
  const std::vector<unsigned char> before = Bytes();
  const std::vector<double> arcXs = arc->GetXArray();
  Click(tool, "B1");
  Click(tool, "Q1");
  EXPECT_EQ(tool.GetMode(), GToolPly::kPath);
  ClickArc();
  Click(tool, "Q2");
  Click(tool, "B2");
  EXPECT_EQ(tool.IsIdeal(), 1);

  ASSERT_EQ(piece->GetPlyCount(), 1);
  ASSERT_TRUE(piece->GetPly(0)->GetSource()->Is<GWillPlySource>());
  const std::vector<GObject*> members = PlyMembers(0);
  GPoint *b1 = Named("B1"), *q1 = Named("Q1"), *q2 = Named("Q2"), *b2 = Named("B2");
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0], b1);
  EXPECT_EQ(members[1], q1);
  EXPECT_EQ(members[3], q2);
  EXPECT_EQ(members[4], b2);
  ASSERT_TRUE(members[2]->Is<GCurve>());
  auto* copy = static_cast<GCurve*>(members[2]);
  EXPECT_NE(copy, arc);
  const GCurveSource* copied = copy->GetCurveSource();
  EXPECT_EQ(copied->GetCurveType(), CURVE_ON_KEY_POINTS_LINKED);
  EXPECT_EQ(copied->GetLinkCurve(), arc);
  EXPECT_EQ(copied->GetLinkStart(), q1);
  EXPECT_EQ(copied->GetLinkEnd(), q2);
  EXPECT_TRUE(piece->HasObject(copy));
  EXPECT_EQ(arc->GetXArray(), arcXs);
  EXPECT_EQ(arc->GetCurveSource()->GetPointSize(), 3);
  ExpectFlags({{true, b1}, {false, q1}, {false, q2}, {true, b2}});
  // The ply's outline follows the arc between Q1 and Q2.
  EXPECT_LT(piece->GetPly(0)->HitDistance(10, 18.5), 1e-3);
  ExpectUndoRedoBytes(before);
}

// A path may start with a curve that holds P1 among its points.
TEST_F(PlyTest, PathStartingWithACurveThroughP1) {
  Click(tool, "T1");
  ClickDrop();
  EXPECT_EQ(tool.GetMode(), GToolPly::kPath);
  Click(tool, "Q1");
  Click(tool, "B1");
  ASSERT_EQ(piece->GetPlyCount(), 1);
  const std::vector<GObject*> members = PlyMembers(0);
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[0], Named("T1"));
  ASSERT_TRUE(members[1]->Is<GCurve>());
  EXPECT_EQ(static_cast<GCurve*>(members[1])->GetCurveSource()->GetLinkCurve(), drop);
  EXPECT_EQ(members[2], Named("Q1"));
  EXPECT_EQ(members[3], Named("B1"));
  ExpectFlags({{true, Named("T1")}, {false, Named("Q1")}, {true, Named("B1")}});
}

// Clicks that do not fit leave the state as it was and change nothing of the document.
TEST_F(PlyTest, RefusedClicksChangeNothing) {
  const std::vector<Clicks> cases = {
      {"first point off the outline", [](PlyTest& t) { t.ClickPoint("Q1"); }, 0, GToolPly::kUndecided},
      {"second click on nothing", [](PlyTest& t) { t.ClickPoint("T1"), t.ClickAtLocal(3, 10); }, 2,
       GToolPly::kUndecided},
      {"second click on P1 again", [](PlyTest& t) { t.ClickPoint("T1"), t.ClickPoint("T1"); }, 2,
       GToolPly::kUndecided},
      {"a curve that does not hold P1", [](PlyTest& t) { t.ClickPoint("T2"), t.ClickDrop(); }, 2,
       GToolPly::kUndecided},
      {"band depth on the outline", [](PlyTest& t) { t.ClickPoint("T1"), t.ClickPoint("T2"), t.ClickAtLocal(10, 30); },
       3, GToolPly::kBand},
      {"band depth outside the piece",
       [](PlyTest& t) { t.ClickPoint("T1"), t.ClickPoint("T2"), t.ClickAtLocal(10, 33); }, 3, GToolPly::kBand},
      {"a curve not through the last pick",
       [](PlyTest& t) { t.ClickPoint("B1"), t.ClickPoint("Q2"), t.ClickDrop(); }, 3, GToolPly::kPath},
      {"a closing point off the curve before",
       [](PlyTest& t) { t.ClickPoint("B1"), t.ClickPoint("Q1"), t.ClickArc(), t.ClickPoint("B2"); }, 4,
       GToolPly::kPath},
      {"back to the point the curve was entered from",
       [](PlyTest& t) { t.ClickPoint("B1"), t.ClickPoint("Q1"), t.ClickArc(), t.ClickPoint("Q1"); }, 4,
       GToolPly::kPath},
      {"closing on P1", [](PlyTest& t) { t.ClickPoint("B1"), t.ClickPoint("Q1"), t.ClickPoint("B1"); }, 3,
       GToolPly::kPath},
  };
  const std::vector<unsigned char> snapshot = Bytes();
  for (const Clicks& c : cases) {
    c.clicks(*this);
    EXPECT_EQ(tool.GetPicks().GetSize(), c.picks) << c.name;
    EXPECT_EQ(tool.GetMode(), c.mode) << c.name;
    EXPECT_EQ(piece->GetPlyCount(), 0) << c.name;
    ExpectUnchangedDocument(doc, snapshot, 1, c.name);
    tool.OnRButtonDown(0, CPoint(0, 0), GPoint(0, 0));
    EXPECT_EQ(tool.IsIdeal(), 1) << c.name;
  }
}
}  // namespace
