#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceSectorPoint.h"
#include "host/sources/GTwoPlySource.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "SpreadPieceChecks.h"
#include "tools/spread/GToolMutiSpreadPattern.h"

namespace {
constexpr double kTol = 1e-9;
using spread_checks::ExpectRigid;
using spread_checks::LinesBetween;

// One opening of a spread piece: a cut end (the first or the second of its cut), its opened
// image and the amount entered there.
struct Opening {
  GPoint* end;
  GPoint* opened;
  double amount;
  bool atFirst;
};

class MultiSpreadTest : public ToolFixture {
 protected:
  // A panel 30 x 40: centre line A-B on the left, waist B-C on top, a curved side seam C-D
  // through the free point f, hem D-A. Cut points t1..t3 on the waist and u1..u3 on the hem
  // (not outline members), s on the side seam.
  // In view state 1 every first click is a pick, also over a new piece standing over the
  // panel; view state 2 is tested on its own.
  void SetUp() override {
    GetSysSetting()->AutoCorrectPleat = 0;
    view.SetViewState(1);
    Build(IsCounterClockwise());
  }
  virtual bool IsCounterClockwise() const { return false; }

  void Build(bool counterClockwise) {
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    a = build.Point("A", 0, 0);
    b = build.Point("B", 0, 40);
    c = build.Point("C", 30, 40);
    d = build.Point("D", 30, 0);
    GPoint* f = build.FreePoint("f", 36, 20);
    for (int k = 0; k < 3; ++k) {
      t[k] = build.Point(CString(("t" + std::to_string(k + 1)).c_str()), 6.0 * (k + 1), 40);
      u[k] = build.Point(CString(("u" + std::to_string(k + 1)).c_str()), 6.0 * (k + 1), 0);
    }
    side = counterClockwise ? build.Curve("side", {{d, 0}, {f, 6}, {c, 0}}) : build.Curve("side", {{c, 0}, {f, 6}, {d, 0}});
    piece = counterClockwise ? build.Outline({a, d, side, c, b}) : build.Outline({a, b, c, side, d});
    doc.AutoCreateAll();
    s = build.Point("s", 36, 20);
    side->MapPoint(&s->x, &s->y);
    Start(piece);
  }

  void Pick(std::initializer_list<const char*> names) {
    for (const char* name : names) Click(tool, name);
  }
  void RightClickLocal(double lx, double ly) {
    MoveLocal(tool, lx, ly);
    const GPoint g = Global(lx, ly);
    RClickAt(tool, g.x, g.y);
  }
  // Picks the points, answers the amount editor and right-clicks at the local point; the new
  // piece, or null when none was added.
  GPattern* Spread(std::initializer_list<const char*> names, const char* amounts, double rx = 40, double ry = 20) {
    const int before = PieceCount();
    if (amounts) dialogs.Queue(amounts);
    Pick(names);
    RightClickLocal(rx, ry);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }
  // Three cuts from the hem to the waist, opened by the amounts answered (at the hem first).
  GPattern* SpreadThreeCuts(const char* amounts) { return Spread({"u1", "t1", "u2", "t2", "u3", "t3"}, amounts); }

  static std::vector<GObject*> Members(GPattern* made) {
    std::vector<GObject*> members;
    GOutlineSource* record = made->GetOutlineSource();
    for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
    return members;
  }
  static GSourceSectorPoint* SectorRecord(GObject* o) {
    GSource* source = o && o->Is<GPoint>() ? o->GetSource() : nullptr;
    return source && source->Is<GSourceSectorPoint>() ? static_cast<GSourceSectorPoint*>(source) : nullptr;
  }
  // Every straight edge of the outline that joins a cut end to its opened image.
  static std::vector<Opening> Openings(GPattern* made) {
    std::vector<Opening> openings;
    const std::vector<GObject*> m = Members(made);
    for (size_t i = 0; i + 1 < m.size(); ++i) {
      for (auto [end, opened] : {std::pair(m[i], m[i + 1]), std::pair(m[i + 1], m[i])}) {
        GSourceSectorPoint* record = SectorRecord(opened);
        if (!record || !end->Is<GPoint>() || record->GetAtSrc(2) != end) continue;
        const int which = record->GetAtSrc(0) == end ? 0 : 1;
        openings.push_back({static_cast<GPoint*>(end), static_cast<GPoint*>(opened),
                            record->GetAtData(which)->GetValue(), which == 0});
      }
    }
    return openings;
  }
  // The outline point of the new piece carried from `base` (a GSourceLikePoint result).
  static GPoint* CarriedFrom(GPattern* made, GPoint* base) {
    for (GObject* o : Members(made)) {
      GSource* record = o->Is<GPoint>() ? o->GetSource() : nullptr;
      if (record && record->Is<GSourceLikePoint>() && record->GetAtSrc(0) == base) return static_cast<GPoint*>(o);
    }
    return nullptr;
  }
  static int Count(GPattern* made, bool (*match)(GObject*)) {
    int n = 0;
    for (GObject* o : made->GetObjects()) n += match(o) ? 1 : 0;
    return n;
  }
  static std::vector<GData*> Amounts(GPattern* made) {
    std::vector<GData*> amounts;
    for (GObject* o : made->GetObjects()) {
      if (o->Is<GData>()) amounts.push_back(static_cast<GData*>(o));
    }
    return amounts;
  }
  static double Angle(const GPoint& p1, const GPoint& p2, const GPoint& q1, const GPoint& q2) {
    const double a = std::atan2(q2.y - q1.y, q2.x - q1.x) - std::atan2(p2.y - p1.y, p2.x - p1.x);
    return std::remainder(a, 2 * M_PI);
  }

  GPoint *a, *b, *c, *d, *s;
  GPoint* t[3];
  GPoint* u[3];
  GCurve* side;
  GPattern* piece;
  GToolMutiSpreadPattern tool{&doc, &view};
};

TEST_F(MultiSpreadTest, ThreeCutsOpenByTheAmountsAndAddUpAlongThePiece) {
  tool.Enter();
  GPattern* made = SpreadThreeCuts("5 2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), CString("多展等份"));
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, 50 + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, 10 + shift, 1e-12);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);

  // Six openings, each a straight edge of the outline with its amount at its end.
  const std::vector<Opening> openings = Openings(made);
  ASSERT_EQ(openings.size(), 6u);
  int hemEnds = 0;
  for (const Opening& o : openings) {
    hemEnds += o.atFirst ? 1 : 0;
    EXPECT_DOUBLE_EQ(o.amount, o.atFirst ? 5.0 : 2.0);
    EXPECT_NEAR(GMath::Distance(*o.end, *o.opened), o.amount, kTol);
    EXPECT_EQ(LinesBetween(made, o.end, o.opened), 1);
  }
  EXPECT_EQ(hemEnds, 3);

  // The part before the first cut is the source piece's own objects, in place.
  const std::vector<GObject*> m = Members(made);
  for (GPoint* kept : {a, b, t[0], u[0]}) EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
  EXPECT_POINT_NEAR(*b, GPoint(0, 40), 0);
  EXPECT_POINT_NEAR(*u[0], GPoint(6, 0), 0);

  // Each strip moves rigidly with its cut; the part beyond the last cut with the last cut.
  // The opened image of a picked cut point (opened from the carried point after cut 0).
  auto opened = [&](GPoint* picked) -> GPoint* {
    GPoint* carried = CarriedFrom(made, picked);
    for (const Opening& o : openings) {
      if (o.end == picked || (carried && o.end == carried)) return o.opened;
    }
    return nullptr;
  };
  GPoint* c1 = CarriedFrom(made, c);
  GPoint* d1 = CarriedFrom(made, d);
  ExpectRigid({t[0], t[1], u[1], u[0]}, {opened(t[0]), CarriedFrom(made, t[1]), CarriedFrom(made, u[1]), opened(u[0])},
              kTol);
  ExpectRigid({t[1], t[2], u[2], u[1]}, {opened(t[1]), CarriedFrom(made, t[2]), CarriedFrom(made, u[2]), opened(u[1])},
              kTol);
  ExpectRigid({t[2], c, d, u[2]}, {opened(t[2]), c1, d1, opened(u[2])}, kTol);
  // The curved side seam goes with them: its samples land on the new contour.
  for (int i = 0; i < side->GetSize(); ++i) {
    double x, y;
    GMath::RelativePoint(x, y, *c, *d, *c1, *d1, GPoint(side->GetX(i), side->GetY(i)));
    EXPECT_LT(made->HitDistance(x, y), 1e-6) << "side sample " << i;
  }
  // Every opening turns the rest of the piece by the same angle: three times at the side seam.
  const double one = Angle(*u[0], *t[0], *opened(u[0]), *opened(t[0]));
  EXPECT_GT(std::fabs(one), 0.01);
  EXPECT_NEAR(Angle(*c, *d, *c1, *d1), 3 * one, 1e-9);

  // Two lines per cut: the carried cut and the opened one.
  EXPECT_EQ(LinesBetween(made, u[0], t[0]), 1);
  EXPECT_EQ(LinesBetween(made, opened(u[0]), opened(t[0])), 1);
  EXPECT_EQ(LinesBetween(made, CarriedFrom(made, u[2]), CarriedFrom(made, t[2])), 1);
  EXPECT_EQ(LinesBetween(made, opened(u[2]), opened(t[2])), 1);
  // One line per straight edge of the outline, each cut adding two edges at each end.
  for (size_t i = 0; i + 1 < m.size(); ++i) {
    if (m[i]->Is<GPoint>() && m[i + 1]->Is<GPoint>()) {
      EXPECT_EQ(LinesBetween(made, static_cast<GPoint*>(m[i]), static_cast<GPoint*>(m[i + 1])), 1) << "edge " << i;
    }
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

// The default amounts, kept as the editor offers them: 50 at both ends of every cut, signed so
// that each cut opens towards the next one (+50 when a(1) lies right of a(0)->b(0), to the
// right being positive). Picked from the hem or from the waist, the strips move 50 further
// each: the part beyond the last cut by 50 per cut.
TEST_F(MultiSpreadTest, DefaultAmountsOpenEveryCutTowardsTheNextInEitherPickOrder) {
  struct Case {
    std::initializer_list<const char*> picks;
    double amount;
  } const cases[] = {
      {{"u1", "t1", "u2", "t2"}, 50},
      {{"t1", "u1", "t2", "u2"}, -50},
      {{"u1", "t1", "u2", "t2", "u3", "t3"}, 50},
      {{"t1", "u1", "t2", "u2", "t3", "u3"}, -50},
  };
  tool.Enter();
  for (const Case& k : cases) {
    const int cuts = static_cast<int>(k.picks.size()) / 2;
    SCOPED_TRACE(std::string(*k.picks.begin()) + " first, " + std::to_string(cuts) + " cuts");
    GPattern* made = Spread(k.picks, "ok");
    ASSERT_NE(made, nullptr);
    const std::vector<GData*> amounts = Amounts(made);
    ASSERT_EQ(amounts.size(), 2u * cuts);
    for (GData* amount : amounts) EXPECT_DOUBLE_EQ(amount->GetValue(), k.amount);
    const std::vector<Opening> openings = Openings(made);
    ASSERT_EQ(openings.size(), 2u * cuts);
    for (const Opening& o : openings) {
      EXPECT_NEAR(o.opened->x - o.end->x, 50, kTol);  // towards the side seam
      EXPECT_NEAR(o.opened->y, o.end->y, kTol);
    }
    EXPECT_POINT_NEAR(*CarriedFrom(made, c), GPoint(30 + 50.0 * cuts, 40), kTol);
    EXPECT_POINT_NEAR(*CarriedFrom(made, d), GPoint(30 + 50.0 * cuts, 0), kTol);
    EXPECT_POINT_NEAR(*a, GPoint(0, 0), 0);  // the part before the first cut stays
  }
}

TEST_F(MultiSpreadTest, AmountsAreParametersOfTheNewPiece) {
  tool.Enter();
  GPattern* made = SpreadThreeCuts("5 2");
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(Amounts(made).size(), 6u);
  GPoint* carried = CarriedFrom(made, u[1]);
  GPoint* c1 = CarriedFrom(made, c);
  const GPoint sideBefore = *c1;
  GSourceSectorPoint* record = nullptr;
  for (const Opening& o : Openings(made)) {
    if (o.end == carried) record = SectorRecord(o.opened);
  }
  ASSERT_NE(record, nullptr);
  record->GetAtData(0)->SetValue(8);  // cut 1's amount at the hem
  doc.AutoCreateAll();
  for (const Opening& o : Openings(made)) {
    const double expected = o.end == carried ? 8.0 : o.atFirst ? 5.0 : 2.0;
    EXPECT_NEAR(GMath::Distance(*o.end, *o.opened), expected, kTol);
  }
  // The rest of the piece turns further.
  EXPECT_GT(GMath::Distance(sideBefore, *c1), 0.1);
}

TEST_F(MultiSpreadTest, CutsThroughVerticesSplitNothing) {
  tool.Enter();
  // D is a vertex: the side seam before it stays, the rest turns to the left of D -> t3.
  GPattern* made = Spread({"D", "t3", "u2", "t2"}, "-3 -1");
  ASSERT_NE(made, nullptr);
  const std::vector<GObject*> m = Members(made);
  for (GObject* kept : {static_cast<GObject*>(c), static_cast<GObject*>(side), static_cast<GObject*>(d)}) {
    EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
  }
  int curves = 0;
  for (GObject* o : m) curves += o->Is<GCurve>() ? 1 : 0;
  EXPECT_EQ(curves, 1);
  const std::vector<Opening> openings = Openings(made);
  ASSERT_EQ(openings.size(), 4u);
  for (const Opening& o : openings) {
    EXPECT_NEAR(GMath::Distance(*o.end, *o.opened), o.atFirst ? 3.0 : 1.0, kTol);
    EXPECT_EQ(GMath::Direct(*d, *t[2], *o.opened), 1);  // opened away from the fixed side seam
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

TEST_F(MultiSpreadTest, CutThroughACurveKeepsADerivedCopyOfEachPart) {
  tool.Enter();
  // Cut 0 from s on the side seam to the waist: the seam above s stays, below s it moves.
  GPattern* made = Spread({"s", "t3", "u3", "t2"}, "-2 -2");
  ASSERT_NE(made, nullptr);
  int kept = 0, moved = 0;
  for (GObject* o : Members(made)) {
    if (!o->Is<GCurve>()) continue;
    EXPECT_NE(o, side);
    GCurveSource* record = static_cast<GCurve*>(o)->GetCurveSource();
    EXPECT_EQ(record->GetLinkCurve(), side);
    kept += record->GetCurveType() == CURVE_ON_KEY_POINTS ? 1 : 0;
    moved += record->GetCurveType() == CURVE_LIKE ? 1 : 0;
    // Bounded by its outline neighbours: it ends at the split point and at its image.
    const GObject* start = record->GetLinkStart();
    const GObject* end = record->GetLinkEnd();
    EXPECT_TRUE(start == s || end == s || SectorRecord(const_cast<GObject*>(start)) ||
                SectorRecord(const_cast<GObject*>(end)));
  }
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(moved, 1);
  // The part of the seam that stays is where it was; the other part moved by 2 with the cut.
  const std::vector<Opening> openings = Openings(made);
  ASSERT_EQ(openings.size(), 4u);
  for (const Opening& o : openings) EXPECT_NEAR(GMath::Distance(*o.end, *o.opened), 2.0, kTol);
  EXPECT_LT(made->HitDistance(c->x, c->y), 1e-9);
  EXPECT_GT(made->HitDistance(d->x, d->y), 1.0);
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

TEST_F(MultiSpreadTest, AutoPlyRecordsEachOpeningAsAPlyWithFourFlags) {
  struct Case {
    int autoPly;
    std::initializer_list<const char*> picks;
    int cuts;
  } const cases[] = {
      {1, {"u1", "t1", "u2", "t2", "u3", "t3"}, 3}, {0, {"u1", "t1", "u2", "t2", "u3", "t3"}, 3},
      {1, {"u1", "t1", "u2", "t2"}, 2},             {0, {"u1", "t1", "u2", "t2"}, 2},
      {1, {"u2", "t2"}, 1},                         {0, {"u2", "t2"}, 1},
  };
  tool.Enter();
  for (const Case& c : cases) {
    GetSysSetting()->AutoPly = c.autoPly;
    GPattern* made = Spread(c.picks, "4 1");
    ASSERT_NE(made, nullptr);
    const int expected = c.autoPly ? c.cuts : 0;
    EXPECT_EQ(made->GetPlyCount(), expected) << c.cuts << " cuts, AutoPly " << c.autoPly;
    EXPECT_EQ(made->GetFlagPointCount(), 4 * expected) << c.cuts << " cuts, AutoPly " << c.autoPly;
    if (!expected) continue;
    // The first cut's wedge runs opened a, opened b, b, a; its flags stand at those corners.
    GSource* ply = made->GetPly(0)->GetSource();
    ASSERT_TRUE(ply && ply->Is<GTwoPlySource>());
    EXPECT_EQ(ply->GetAtSrc(2), Named(*(c.picks.begin() + 1)));
    EXPECT_EQ(ply->GetAtSrc(3), Named(*c.picks.begin()));
    EXPECT_TRUE(SectorRecord(ply->GetAtSrc(0)) && SectorRecord(ply->GetAtSrc(1)));
    for (int i = 0; i < 4; ++i) {
      GSource* flag = made->GetFlagPoint(i)->GetSource();
      ASSERT_TRUE(flag && flag->Is<GOuterFlagSource>());
      EXPECT_EQ(flag->GetAtSrc(0), made);
      EXPECT_EQ(flag->GetAtSrc(1), ply->GetAtSrc(i));
      EXPECT_EQ(made->GetFlagPoint(i)->GetSize(), 2) << "flag " << i << " has its notch";
    }
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

TEST_F(MultiSpreadTest, AutoCorrectPleatTruesBothEndsOfEveryOpening) {
  GetSysSetting()->AutoCorrectPleat = 1;
  tool.Enter();
  GPattern* made = Spread({"u1", "t1", "u2", "t2"}, "5 2");
  ASSERT_NE(made, nullptr);
  // Each end of each opening is spliced into a cap of two curves in place of its straight edge.
  int curves = 0;
  for (GObject* o : Members(made)) curves += o->Is<GCurve>() ? 1 : 0;
  EXPECT_EQ(curves, 1 + 2 * 4);
  EXPECT_TRUE(Openings(made).empty());
  EXPECT_TRUE(made->IsFinite());
}

TEST_F(MultiSpreadTest, DartTruingNeverLosesTheRestOfTheOutline) {
  GetSysSetting()->AutoCorrectPleat = 1;
  struct Case {
    std::initializer_list<const char*> picks;
    const char* amounts;
  } const cases[] = {
      {{"A", "C"}, "-5 5"}, {{"A", "t2"}, "-5"}, {{"u2", "C"}, "3 -2"}, {{"u1", "t1", "u2", "t2"}, "5 2"},
  };
  tool.Enter();
  for (const Case& k : cases) {
    GPattern* made = Spread(k.picks, k.amounts, 40, 20);
    ASSERT_NE(made, nullptr);
    doc.AutoCreateAll();
    GOutlineSource* record = made->GetOutlineSource();
    EXPECT_EQ(record->GetStatus(), GSourceStatus::Ok) << *k.picks.begin();
    EXPECT_GT(made->GetSize(), 10) << *k.picks.begin();
    // Every corner of the source piece but the cut ends is still there, itself or carried.
    for (GPoint* corner : {a, b, c, d}) {
      const std::string name = corner->GetName().str();
      if (std::find(k.picks.begin(), k.picks.end(), name) != k.picks.end()) continue;
      EXPECT_TRUE(record->FindSrc(corner) >= 0 || record->FindSrc(CarriedFrom(made, corner)) >= 0)
          << *k.picks.begin() << ": corner " << name;
    }
  }
}

// The moving side follows the last mouse position, on pieces running either way round.
class OneCutTest : public MultiSpreadTest, public testing::WithParamInterface<bool> {
 protected:
  bool IsCounterClockwise() const override { return GetParam(); }
};

TEST_P(OneCutTest, TheSideOfTheLastMousePositionMovesTowardsIt) {
  struct Case {
    double mouseX;
    double amount;                // the default offered: +50 to the right of u2 -> t2
    std::vector<GPoint*> moving;  // outline corners carried with the opened cut
    std::vector<GPoint*> staying;
  } const cases[] = {
      {25, 50, {c, d}, {a, b}},
      {3, -50, {a, b}, {c, d}},
  };
  tool.Enter();
  for (const Case& k : cases) {
    GPattern* made = Spread({"u2", "t2"}, "ok", k.mouseX, 20);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), CString("平移"));
    const std::vector<GData*> amounts = Amounts(made);
    ASSERT_EQ(amounts.size(), 2u);
    for (GData* amount : amounts) EXPECT_DOUBLE_EQ(amount->GetValue(), k.amount);
    const std::vector<GObject*> m = Members(made);
    // Equal amounts shift the moving side across the cut, away from the side that stays.
    for (GPoint* p : k.moving) {
      GPoint* carried = CarriedFrom(made, p);
      ASSERT_NE(carried, nullptr);
      EXPECT_POINT_NEAR(*carried, GPoint(p->x + k.amount, p->y), kTol);
      EXPECT_NE(std::find(m.begin(), m.end(), carried), m.end());
    }
    for (GPoint* p : k.staying) EXPECT_NE(std::find(m.begin(), m.end(), p), m.end());
    EXPECT_EQ(Openings(made).size(), 2u);
    // With one cut the new piece holds no cut lines.
    EXPECT_EQ(LinesBetween(made, u[1], t[1]), 0);
    EXPECT_EQ(made->GetPlyCount(), 1);
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, OneCutTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "CounterClockwise" : "Clockwise";
                         });

TEST_F(MultiSpreadTest, WhatCannotMakeASpreadLeavesTheDocumentUnchanged) {
  auto* inner = new GPoint(10, 20);
  inner->SetName("inner");
  piece->AddPoint(inner);
  const size_t objects = piece->GetObjects().size();
  const size_t topObjects = doc.GetTopLayer()->GetObjects().size();
  struct Case {
    const char* what;
    std::initializer_list<const char*> picks;
    const char* answer;  // null: no dialog may open
  } const cases[] = {
      {"cancelled amounts, three cuts", {"u1", "t1", "u2", "t2", "u3", "t3"}, "cancel"},
      {"cancelled amounts, one cut", {"u1", "t1"}, "cancel"},
      {"a refused amount", {"u1", "t1", "u2", "t2"}, "5 2 1"},
      {"an incomplete last cut", {"u1", "t1", "u2"}, nullptr},
      {"a single point", {"u1"}, nullptr},
      {"a cut point off the outline", {"u1", "t1", "inner", "t2"}, nullptr},
      {"a cut point off the outline, one cut", {"inner", "t2"}, nullptr},
      {"no outline vertex left before the first cut", {"A", "C", "B", "D"}, nullptr},
  };
  tool.Enter();
  for (const Case& k : cases) {
    dialogs.ClearLog();
    EXPECT_EQ(Spread(k.picks, k.answer), nullptr) << k.what;
    EXPECT_EQ(dialogs.GetOpened().size(), k.answer ? 1u : 0u) << k.what;
    EXPECT_EQ(tool.GetPicks().GetSize(), 0) << k.what;
    EXPECT_EQ(piece->GetObjects().size(), objects) << k.what;
    EXPECT_EQ(doc.GetTopLayer()->GetObjects().size(), topObjects) << k.what;
    EXPECT_EQ(doc.IsModified(), 0) << k.what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << k.what;
  }
  EXPECT_EQ(PieceCount(), 1);
}

TEST_F(MultiSpreadTest, ClicksRecordPointsOfTheCurrentPiece) {
  tool.Enter();
  EXPECT_EQ(tool.IsIdeal(), 0);
  ClickLocal(tool, 15, 20);  // on no point
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  Click(tool, "u1");
  Click(tool, "u1");  // the same point again in a row
  ASSERT_EQ(tool.GetPicks().GetSize(), 2);
  Click(tool, "t1");
  Click(tool, "u1");  // again after another point: a new cut starts there
  ClickLocal(tool, 15, 20);
  ASSERT_EQ(tool.GetPicks().GetSize(), 4);
  EXPECT_EQ(tool.GetPicks().GetAt(0), u[0]);
  EXPECT_EQ(tool.GetPicks().GetAt(1), t[0]);
  EXPECT_EQ(tool.GetPicks().GetAt(2), u[0]);
  MoveLocal(tool, 7, 8);
  const auto* cursor = static_cast<const GPoint*>(tool.GetPicks().GetAt(3));
  EXPECT_POINT_NEAR(*cursor, GPoint(7, 8), 0);
  EXPECT_EQ(tool.IsIdeal(), 0);
  tool.Exit();  // frees the cursor point only (sanitizer build)
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_TRUE(piece->Owns(u[0]));
  EXPECT_EQ(tool.IsIdeal(), 0);
}

TEST_F(MultiSpreadTest, FirstClickOnAnotherPieceOnlySelectsIt) {
  GPieceBuilder build(doc, "other", GCoordinate(200, 0, 0));
  GPattern* other = build.Outline({build.Point("p", 0, 0), build.Point("q", 10, 0), build.Point("r", 10, 10)});
  doc.AutoCreateAll();
  view.SetViewState(2);
  tool.Enter();
  ClickAt(tool, 207, 3);
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  doc.SetCurrPattern(nullptr, 2);
  MoveAt(tool, 0, 0);
  EXPECT_EQ(GCursorState::GetIcon(), 8009u);  // the plain arrow
  EXPECT_EQ(tool.AddToDocument(), 0);
}

TEST_F(MultiSpreadTest, FeedbackDrawsCutLinesJoinedByLinks) {
  struct Case {
    std::initializer_list<const char*> picks;
    int solid;
    int links;
  } const cases[] = {
      {{"u1"}, 1, 0},                    // the first cut's line to the cursor
      {{"u1", "t1"}, 1, 2},              // a triangle: the next cut starts at the cursor
      {{"u1", "t1", "u2"}, 2, 2},        // the second cut's line to the cursor
      {{"u1", "t1", "u2", "t2"}, 2, 4},  // a ladder of two cuts, and the cursor joined to both ends
  };
  for (const Case& k : cases) {
    tool.Enter();
    Pick(k.picks);
    MoveLocal(tool, 20, 20);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    int solid = 0, links = 0;
    for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
      EXPECT_EQ(line->pen.GetColor(), RGB(100, 100, 255));
      solid += line->pen.GetStyle() == PS_SOLID ? 1 : 0;
      links += line->pen.GetStyle() == PS_DOT ? 1 : 0;
      EXPECT_NEAR(line->frame.x, piece->GetCoordinate().x, 0);
    }
    EXPECT_EQ(solid, k.solid) << k.picks.size() << " picks";
    EXPECT_EQ(links, k.links) << k.picks.size() << " picks";
    const GRecordedPrimitive& first = *dc.OfKind(GPrimitiveKind::Line).front();
    EXPECT_POINT_NEAR(GPoint(first.local[0].x, first.local[0].y), *u[0], 0);
    tool.Exit();
  }
  GRecordingDC idle;
  tool.OnDraw(&idle);
  EXPECT_TRUE(idle.GetPrimitives().empty());
}
}  // namespace
