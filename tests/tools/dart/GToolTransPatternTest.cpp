// Dart transfer driven by clicks: the four orders of legs and new position, with vertices and
// with points inside curves, checked for structure (outline order, records, copies) and
// geometry (the turn about the apex), refusals that leave the document alone, feedback, and
// the new piece following its apex.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "framework/GFeedbackScope.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GSegment.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/ToolFixture.h"
#include "tools/dart/GToolTransPattern.h"

namespace {
constexpr double K = GPieceBuilder::kKey;
constexpr double F = GPieceBuilder::kFree;
constexpr double kTol = 1e-9;

enum class Shape {
  VertexDart,           // apex and legs are outline vertices; curves before and after the dart
  VertexDartFromApex,   // the same outline, its record starting at the apex
  CurveDart,            // leg ends inside the waist curve, apex inside the piece
};

struct TransferCase {
  const char* name;
  Shape shape;
  const char *a, *b, *c, *d;
  bool opensAfterD;               // … D, A, D′ … rather than … D′, A, D …
  std::set<std::string> turned;   // outline points of the turned stretch, by name
  int turnedCurves;
  int keyCopies;                  // split curves kept on the fixed side
};
// Test names and failure messages show the case by its name.
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

std::vector<GObject*> Members(const GOutlineSource* record) {
  std::vector<GObject*> members;
  for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
  if (members.size() > 1 && members.back() == members.front()) members.pop_back();
  return members;
}

// The base point of a point turned by a GSourceRotateTransPoint, or null.
GPoint* TurnedFrom(GObject* o) {
  if (!o->Is<GPoint>() || !o->GetSource() || !o->GetSource()->Is<GSourceRotateTransPoint>()) return nullptr;
  return static_cast<GPoint*>(o->GetSource()->GetAtSrc(0));
}

GPoint Turn(const GPoint& p, const GPoint& apex, double angle) {
  GPoint q;
  GMath::Rotate(q.x, q.y, p, apex, angle);
  return q;
}

bool NearSegment(const GPoint& p, const GPoint& a, const GPoint& b) {
  return GSegment::Distance(p.x, p.y, a.x, a.y, b.x, b.y) < kTol;
}

class DartTransferTest : public ToolFixture {
 protected:
  GPattern* Build(Shape shape) {
    piece = shape == Shape::CurveDart ? BuildCurveDart() : BuildVertexDart(shape == Shape::VertexDartFromApex);
    Start(piece);
    return piece;
  }

  // Counter-clockwise; a dart H (10, 10) with equal legs L1 (8, 0), L2 (12, 0) in the bottom
  // edge, the curved top P2-P3 before it and the curved side P1-P2 after it in the record.
  GPattern* BuildVertexDart(bool fromApex) {
    GPieceBuilder build(doc, "前片", GCoordinate(40, 30, 0));
    GPoint* p2 = build.Point("P2", 20, 30);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* l1 = build.Point("L1", 8, 0);
    GPoint* h = build.Point("H", 10, 10);
    GPoint* l2 = build.Point("L2", 12, 0);
    GPoint* p1 = build.Point("P1", 20, 0);
    GCurve* top = build.Curve("top", {{p2, K}, {build.FreePoint("t1", 10, 33), F}, {p3, K}});
    GCurve* side = build.Curve("side", {{p1, K}, {build.FreePoint("s1", 23, 15), F}, {p2, K}});
    OnCurve(build, "T", top, 14, 32);
    OnCurve(build, "S", side, 24, 10);
    build.Point("E", 0, 12);    // on the straight edge P3-P0
    build.Point("M", 9, 5);     // on the dart's leg L1-H
    build.Point("inner", 5, 20);
    probes = {GPoint(9, 5), GPoint(11, 5)};
    if (fromApex) return build.Outline({h, l2, p1, side, p2, top, p3, p0, l1});
    return build.Outline({p2, top, p3, p0, l1, h, l2, p1, side});
  }

  // Clockwise; the waist Q1-Q0 is a curve holding the dart's leg ends p12 and p8 (and p16,
  // p10, p4), the apex K (11, 12) lies inside: the legs differ in length.
  GPattern* BuildCurveDart() {
    GPieceBuilder build(doc, "后片", GCoordinate(-30, 10, 0));
    GPoint* q1 = build.Point("Q1", 20, 0);
    GPoint* q0 = build.Point("Q0", 0, 0);
    GPoint* q3 = build.Point("Q3", 0, 30);
    GPoint* q2 = build.Point("Q2", 20, 30);
    GCurve* waist = build.Curve("waist", {{q1, K}, {build.FreePoint("w1", 10, -2), F}, {q0, K}});
    for (int x : {16, 12, 10, 8, 4}) OnCurve(build, ("p" + std::to_string(x)).c_str(), waist, x, -1.5);
    build.Point("K", 11, 12);
    build.Point("inner", 5, 20);
    GPoint probe(10, -1.5);
    waist->MapPoint(&probe.x, &probe.y);
    probes = {probe};
    return build.Outline({q1, waist, q0, q3, q2});
  }

  static GPoint* OnCurve(GPieceBuilder& build, const char* name, GCurve* curve, double x, double y) {
    GPoint* p = build.Point(name, x, y);
    curve->MapPoint(&p->x, &p->y);
    return p;
  }

  void Pick(const TransferCase& t) {
    tool.Enter();
    for (const char* name : {t.a, t.b, t.c, t.d}) Click(tool, name);
  }

  // Everything the transfer promises about the new piece, for the apex, legs and new position
  // where they are now.
  void ExpectTransfer(GPattern* made, const TransferCase& t) {
    GPoint *a = Named(t.a), *b = Named(t.b), *c = Named(t.c), *d = Named(t.d);
    const double angle = GMath::Angle(*a, *b, *c);
    const std::vector<GObject*> members = Members(made->GetOutlineSource());
    const int n = static_cast<int>(members.size());
    auto at = [&](int i) { return members[static_cast<size_t>(((i % n) + n) % n)]; };

    // The new dart: D, A, D′ (or D′, A, D) in the outline, with the old dart's angle.
    int iD = -1, iA = -1;
    GPoint *dTurned = nullptr, *bTurned = nullptr;
    std::set<std::string> turned;
    for (int i = 0; i < n; ++i) {
      GObject* e = members[static_cast<size_t>(i)];
      if (e == d) iD = i;
      if (e == a) {
        EXPECT_EQ(iA, -1) << "the apex stands once in the outline";
        iA = i;
      }
      EXPECT_NE(e, b) << "B has turned";
      GPoint* base = TurnedFrom(e);
      if (!base) continue;
      EXPECT_EQ(e->GetSource()->GetAtSrc(1), a);
      EXPECT_EQ(e->GetSource()->GetAtSrc(2), b);
      EXPECT_EQ(e->GetSource()->GetAtSrc(3), c);
      auto* point = static_cast<GPoint*>(e);
      EXPECT_POINT_NEAR(*point, Turn(*base, *a, angle), kTol) << base->GetName().str();
      EXPECT_NEAR(GMath::Distance(*point, *a), GMath::Distance(*base, *a), kTol);
      if (base == d) {
        EXPECT_EQ(dTurned, nullptr) << "one image of D";
        dTurned = point;
        continue;
      }
      if (base == b) bTurned = point;
      EXPECT_TRUE(turned.insert(base->GetName().str()).second) << base->GetName().str() << " turned twice";
    }
    EXPECT_EQ(turned, t.turned);
    ASSERT_GE(iD, 0);
    ASSERT_NE(dTurned, nullptr);
    ASSERT_NE(bTurned, nullptr);
    const int step = t.opensAfterD ? 1 : -1;
    EXPECT_EQ(at(iD + step), a);
    EXPECT_EQ(at(iD + 2 * step), dTurned);
    EXPECT_NEAR(GMath::Angle(*a, *d, *dTurned), angle, kTol);

    // The old dart closes: B′ lies on the ray A-C (on C for equal legs), next to C.
    const double cross = (c->x - a->x) * (bTurned->y - a->y) - (c->y - a->y) * (bTurned->x - a->x);
    const double along = (c->x - a->x) * (bTurned->x - a->x) + (c->y - a->y) * (bTurned->y - a->y);
    EXPECT_NEAR(cross / GMath::Distance(*a, *c), 0.0, kTol);
    EXPECT_GT(along, 0.0);
    if (std::fabs(GMath::Distance(*a, *b) - GMath::Distance(*a, *c)) < 1e-12) {
      EXPECT_POINT_NEAR(*bTurned, *c, kTol);
    }
    int iB = -1;
    for (int i = 0; i < n; ++i) iB = members[static_cast<size_t>(i)] == bTurned ? i : iB;
    EXPECT_TRUE(at(iB - 1) == c || at(iB + 1) == c) << "B′ and C are neighbours";

    // The fixed stretch keeps the picked piece's own points; changed curves are turned or
    // key-point copies of a picked piece's curve, bounded by their new neighbours.
    int turnedCurves = 0, keyCopies = 0;
    for (int i = 0; i < n; ++i) {
      GObject* e = members[static_cast<size_t>(i)];
      if (e->Is<GPoint>()) {
        if (e != a && !TurnedFrom(e)) {
          EXPECT_TRUE(piece->Owns(e)) << e->GetName().str();
        }
        continue;
      }
      ASSERT_TRUE(e->Is<GCurve>());
      if (piece->Owns(e)) continue;
      GCurveSource* record = static_cast<GCurve*>(e)->GetCurveSource();
      GCurve* base = record->GetLinkCurve();
      ASSERT_NE(base, nullptr);
      EXPECT_TRUE(piece->Owns(base));
      EXPECT_EQ(record->GetLinkStart(), at(i - 1));
      EXPECT_EQ(record->GetLinkEnd(), at(i + 1));
      const bool isTurned = record->GetCurveType() == CURVE_ROTATED;
      EXPECT_TRUE(isTurned || record->GetCurveType() == CURVE_ON_KEY_POINTS);
      (isTurned ? turnedCurves : keyCopies) += 1;
      const auto* curve = static_cast<GCurve*>(e);
      for (int s = 0; s < curve->GetSize(); ++s) {
        const GPoint back = Turn(GPoint(curve->GetX(s), curve->GetY(s)), *a, isTurned ? -angle : 0.0);
        EXPECT_LT(base->HitDistance(back.x, back.y), kTol) << "sample " << s << " of a copy of " << base->GetName().str();
      }
    }
    EXPECT_EQ(turnedCurves, t.turnedCurves);
    EXPECT_EQ(keyCopies, t.keyCopies);
    const std::set<GObject*> inOutline(members.begin(), members.end());
    for (GObject* o : made->GetObjects()) {
      if (!o->Is<GCurve>() || !made->Owns(o)) continue;
      EXPECT_TRUE(inOutline.count(o)) << "a curve copy outside the outline";
    }

    // The contour runs on the picked piece, on its turned image or on the new dart's legs (and
    // on the closed old dart's leg between B′ and C); the old dart's interior is gone.
    for (int s = 0; s < made->GetSize(); ++s) {
      const GPoint p(made->GetX(s), made->GetY(s));
      const GPoint back = Turn(p, *a, -angle);
      const bool on = piece->HitDistance(p.x, p.y) < kTol || piece->HitDistance(back.x, back.y) < kTol ||
                      NearSegment(p, *d, *a) || NearSegment(p, *a, *dTurned) || NearSegment(p, *bTurned, *c);
      EXPECT_TRUE(on) << "sample " << s << " (" << p.x << ", " << p.y << ")";
    }
    for (const GPoint& probe : probes) EXPECT_GT(made->HitDistance(probe.x, probe.y), 0.01);
  }

  GPattern* piece = nullptr;
  std::vector<GPoint> probes;  // points of the old dart's interior
  GToolTransPattern tool{&doc, &view};
};

class DartTransferCaseTest : public DartTransferTest, public testing::WithParamInterface<TransferCase> {};

TEST_P(DartTransferCaseTest, TurnsTheStretchFromDToB) {
  const TransferCase& t = GetParam();
  Build(t.shape);
  const std::vector<GObject*> before = Members(piece->GetOutlineSource());
  Pick(t);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  EXPECT_EQ(made->GetName(), CString("转移省"));
  ExpectTransfer(made, t);
  EXPECT_EQ(Members(piece->GetOutlineSource()), before) << "the picked piece keeps its outline";
}

// Vertex piece record: P2 top P3 P0 L1 H L2 P1 side; curve piece: Q1 waist Q0 Q3 Q2.
INSTANTIATE_TEST_SUITE_P(
    Orders, DartTransferCaseTest,
    testing::Values(
        // iB < iC, D before B
        TransferCase{"ForwardBeforeVertex", Shape::VertexDart, "H", "L1", "L2", "P3", true, {"P0", "L1"}, 0, 0},
        TransferCase{"ForwardBeforeInCurve", Shape::VertexDart, "H", "L1", "L2", "T", true, {"P3", "P0", "L1"}, 1, 1},
        TransferCase{"ForwardBeforeOnEdge", Shape::VertexDart, "H", "L1", "L2", "E", true, {"P0", "L1"}, 0, 0},
        TransferCase{"ForwardAtRecordStart", Shape::VertexDart, "H", "L1", "L2", "P2", true, {"P3", "P0", "L1"}, 1, 0},
        TransferCase{"ForwardBeforeCurveLegs", Shape::CurveDart, "K", "p12", "p8", "Q3", true, {"Q2", "Q1", "p12"}, 1, 1},
        // iB < iC, D after C
        TransferCase{"ForwardAfterVertex", Shape::VertexDart, "H", "L1", "L2", "P1", true, {"P2", "P3", "P0", "L1"}, 2, 0},
        TransferCase{"ForwardAfterInCurve", Shape::VertexDart, "H", "L1", "L2", "S", true, {"P2", "P3", "P0", "L1"}, 2, 1},
        TransferCase{"ForwardAfterSameCurveAsC", Shape::CurveDart, "K", "p12", "p8", "p4", true,
                     {"Q0", "Q3", "Q2", "Q1", "p12"}, 2, 1},
        // iC < iB, D before C
        TransferCase{"BackwardBeforeVertex", Shape::VertexDart, "H", "L2", "L1", "P3", false, {"L2", "P1", "P2"}, 2, 0},
        TransferCase{"BackwardAtRecordStart", Shape::VertexDart, "H", "L2", "L1", "P2", false, {"L2", "P1"}, 1, 0},
        TransferCase{"BackwardBeforeSameCurveAsC", Shape::CurveDart, "K", "p8", "p12", "p16", false,
                     {"p8", "Q0", "Q3", "Q2", "Q1"}, 2, 1},
        // iC < iB, D after B
        TransferCase{"BackwardAfterVertex", Shape::VertexDart, "H", "L2", "L1", "P1", false, {"L2"}, 0, 0},
        TransferCase{"BackwardAfterInCurve", Shape::VertexDart, "H", "L2", "L1", "S", false, {"L2", "P1"}, 1, 1},
        TransferCase{"BackwardAfterCurveLegs", Shape::CurveDart, "K", "p8", "p12", "Q3", false, {"p8", "Q0"}, 1, 1},
        // The record starts inside the dart: its interior is the side holding the apex.
        TransferCase{"RecordFromApex", Shape::VertexDartFromApex, "H", "L1", "L2", "P3", true, {"P0", "L1"}, 0, 0},
        TransferCase{"RecordFromApexBackward", Shape::VertexDartFromApex, "H", "L2", "L1", "P1", false, {"L2"}, 0,
                     0}),
    [](const testing::TestParamInfo<TransferCase>& info) { return std::string(info.param.name); });

TEST_F(DartTransferTest, NewPieceIsPlacedNamedAndRecorded) {
  Build(Shape::VertexDart);
  Pick({"", Shape::VertexDart, "H", "L1", "L2", "P1", true, {}, 0, 0});
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, 40 + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, 30 + shift, 1e-12);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  GOutlineSource* record = made->GetOutlineSource();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetAtSrc(record->GetSrcCount() - 1), record->GetAtSrc(0)) << "closed";
  EXPECT_TRUE(doc.GetTopLayer()->HasObject(record));
  // Every straight edge has its line: the outline's members and lines belong to the piece.
  for (int i = 0; i + 1 < record->GetSrcCount(); ++i) {
    GObject* p = record->GetAtSrc(i);
    GObject* q = record->GetAtSrc(i + 1);
    EXPECT_TRUE(made->HasObject(p));
    if (p->Is<GPoint>() && q->Is<GPoint>()) {
      EXPECT_GE(record->FindLine(p, q), 0);
    }
  }
}

// Moving the apex changes the dart angle and the centre of the turn: every derived object of
// the new piece follows.
TEST_F(DartTransferTest, FollowsTheApexAfterAutoCreateAll) {
  const TransferCase cases[] = {
      {"", Shape::VertexDart, "H", "L1", "L2", "S", true, {"P2", "P3", "P0", "L1"}, 2, 1},
      {"", Shape::CurveDart, "K", "p8", "p12", "p16", false, {"p8", "Q0", "Q3", "Q2", "Q1"}, 2, 1},
  };
  for (const TransferCase& t : cases) {
    SCOPED_TRACE(t.a);
    doc.DeleteContents();
    Build(t.shape);
    Pick(t);
    ASSERT_EQ(PieceCount(), 2);
    GPoint* apex = Named(t.a);
    apex->x += 1.5;
    apex->y -= 2.0;
    doc.AutoCreateAll();
    ExpectTransfer(Piece(1), t);
  }
}

struct RefusedCase {
  const char* name;
  Shape shape;
  const char *a, *b, *c, *d;
};
// Test names and failure messages show the case by its name.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class DartTransferRefusalTest : public DartTransferTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(DartTransferRefusalTest, LeavesTheDocumentAloneAndTheToolIdle) {
  const RefusedCase& r = GetParam();
  Build(r.shape);
  const std::vector<unsigned char> snapshot = PieceDocument::Snapshot(doc);
  tool.Enter();
  for (const char* name : {r.a, r.b, r.c}) Click(tool, name);
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolTransPattern::kSecondLeg);
  Click(tool, r.d);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
  EXPECT_EQ(PieceDocument::Snapshot(doc), snapshot);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DartTransferRefusalTest,
    testing::Values(RefusedCase{"DOnALeg", Shape::VertexDart, "H", "L1", "L2", "M"},
                    RefusedCase{"DInsideTheCurveDart", Shape::CurveDart, "K", "p12", "p8", "p10"},
                    RefusedCase{"DOffTheOutline", Shape::VertexDart, "H", "L1", "L2", "inner"},
                    RefusedCase{"BOffTheOutline", Shape::CurveDart, "K", "inner", "p8", "Q3"},
                    // A dart at B itself, or a second leg end at the apex, has no sound result.
                    RefusedCase{"DIsB", Shape::VertexDart, "H", "L1", "L2", "L1"},
                    RefusedCase{"CIsTheApex", Shape::VertexDart, "H", "L1", "H", "P3"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(DartTransferTest, ClicksThatDoNotAdvance) {
  Build(Shape::VertexDart);
  tool.Enter();
  ClickLocal(tool, 15, 15);  // inside, on no point
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolTransPattern::kIdle);
  const char* sequence[] = {"H", "L1", "L2"};
  int expected = GToolTransPattern::kApex;
  for (const char* name : sequence) {
    Click(tool, name);
    Click(tool, name);  // the same point again is ignored
    EXPECT_EQ(tool.GetPicks().GetSize(), expected++) << name;
  }
  EXPECT_EQ(tool.GetPicks().GetAt(0), Named("H"));
  EXPECT_EQ(tool.GetPicks().GetAt(1), Named("L1"));
  EXPECT_EQ(tool.GetPicks().GetAt(2), Named("L2"));
  EXPECT_EQ(PieceCount(), 1);
  Click(tool, "P1");
  EXPECT_EQ(PieceCount(), 2);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

TEST_F(DartTransferTest, RightClickCancelsAtEveryStage) {
  Build(Shape::VertexDart);
  const char* picks[] = {"H", "L1", "L2"};
  for (int count = 1; count <= 3; ++count) {
    tool.Enter();
    for (int k = 0; k < count; ++k) Click(tool, picks[k]);
    EXPECT_EQ(tool.IsIdeal(), 0);
    const GPoint g = Global(0, 0);
    RClickAt(tool, g.x, g.y);
    EXPECT_EQ(tool.GetPicks().GetSize(), 0) << count;
  }
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_TRUE(piece->HasObject(Named("H")));
  Click(tool, "H");
  Click(tool, "L1");
  tool.Enter();  // a new sequence frees the cursor point of the abandoned one (sanitizer build)
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
}

TEST_F(DartTransferTest, FirstClickOnAnotherPieceOnlySelectsIt) {
  Build(Shape::VertexDart);
  GPieceBuilder build(doc, "other", GCoordinate(200, 0, 0));
  GPattern* other = build.Outline({build.Point("p", 0, 0), build.Point("q", 10, 0), build.Point("r", 10, 10)});
  doc.AutoCreateAll();
  tool.Enter();
  ClickAt(tool, 207, 3);
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  // Outside view state 2 the tool is not usable: clicks do nothing.
  doc.SetCurrPattern(piece, 2);
  view.SetViewState(1);
  Click(tool, "H");
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_EQ(tool.IsUsable(), 0);
}

TEST_F(DartTransferTest, CursorAndPreview) {
  Build(Shape::VertexDart);
  doc.SetCurrPattern(nullptr, 2);
  MoveLocal(tool, 0, 0);
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);  // the plain arrow
  doc.SetCurrPattern(piece, 2);
  tool.Enter();
  GRecordingDC rec;
  tool.OnDraw(&rec);
  EXPECT_TRUE(rec.GetPrimitives().empty()) << "idle: nothing drawn";

  const GPoint *h = Named("H"), *l1 = Named("L1"), *l2 = Named("L2");
  auto endsAre = [](const GRecordedPrimitive* p, const GPoint& u, const GPoint& v) {
    return p->local.size() == 2 && p->local[0].x == u.x && p->local[0].y == u.y && p->local[1].x == v.x &&
           p->local[1].y == v.y;
  };
  auto expectRed = [&] {
    for (const GRecordedPrimitive& p : rec.GetPrimitives()) {
      EXPECT_EQ(p.pen.GetColor(), RGB(255, 0, 0));  // the preview's red
      EXPECT_NEAR(p.frame.x, 40, 1e-12);
      EXPECT_NEAR(p.frame.y, 30, 1e-12);
    }
  };
  // A, cursor: the rubber line from A.
  Click(tool, "H");
  MoveLocal(tool, 7, 8);
  const GPoint x(7, 8);
  tool.OnDraw(&rec);
  ASSERT_EQ(rec.Count(GPrimitiveKind::Line), 1);
  EXPECT_TRUE(endsAre(rec.OfKind(GPrimitiveKind::Line)[0], *h, x));
  expectRed();

  // A, B, cursor: the opening A, B, X hatched, legs solid, B-X dotted.
  Click(tool, "L1");
  rec.Clear();
  tool.OnDraw(&rec);
  ASSERT_EQ(rec.Count(GPrimitiveKind::FilledPolygon), 1);
  const GRecordedPrimitive* fill = rec.OfKind(GPrimitiveKind::FilledPolygon)[0];
  EXPECT_EQ(fill->local.size(), 4u);
  EXPECT_EQ(fill->brush.GetStyle(), BS_HATCHED);
  const auto lines = rec.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(endsAre(lines[0], *h, *l1));
  EXPECT_TRUE(endsAre(lines[1], *h, x));
  EXPECT_TRUE(endsAre(lines[2], *l1, x));
  EXPECT_EQ(lines[2]->pen.GetStyle(), PS_DOT);
  expectRed();

  // A, B, C, cursor: the dart opening, then the line from A to the cursor.
  Click(tool, "L2");
  MoveLocal(tool, 3, 25);
  rec.Clear();
  tool.OnDraw(&rec);
  const auto four = rec.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_TRUE(endsAre(four[2], *l1, *l2));
  EXPECT_TRUE(endsAre(four[3], *h, GPoint(3, 25)));
  EXPECT_EQ(rec.Count(GPrimitiveKind::FilledPolygon), 1);
  EXPECT_EQ(rec.GetPrimitives().back().pen.GetStyle(), PS_SOLID);
  expectRed();
  tool.Exit();
  EXPECT_EQ(tool.IsIdeal(), 1);
}
}  // namespace
