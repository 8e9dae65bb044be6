// Dart transfer by ratio and multiple dart transfer driven by clicks: the turn of the stretch
// by r times the dart angle in both running directions and with positions inside curves, the
// pleats, flags and corrections the settings ask for, the ratio dialog's cancel and refusals,
// the equal shares of several positions in any pick order, undo and redo, and the new pieces
// following their apex.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GSegment.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GDartCapSource.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterLineFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPleatSource.h"
#include "host/sources/GSourceAnglePartPoint.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/ToolFixture.h"
#include "tools/dart/DartPieceChecks.h"
#include "tools/dart/GToolMutiTransPleate.h"
#include "tools/dart/GToolTransPleate.h"

namespace {
using dart_checks::HasRecord;
using dart_checks::Members;

constexpr double K = GPieceBuilder::kKey;
constexpr double F = GPieceBuilder::kFree;
constexpr double kTol = 1e-9;

struct RatioCase {
  const char* name;
  const char *a, *b, *c, *d;
  const char* answer;
  double ratio;
};
// Test names and failure messages show the case by its name.
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

GPoint Turn(const GPoint& p, const GPoint& apex, double angle) {
  GPoint q;
  GMath::Rotate(q.x, q.y, p, apex, angle);
  return q;
}

class TransPleateTest : public ToolFixture {
 protected:
  // Clockwise, as the host runs outlines: a dart H (10, 10) with legs L1 (8, 0) and L2 (13, 0)
  // of different lengths in the bottom edge, the curved top P3-P2 and the curved side P2-P1;
  // E on the straight edge P0-P3, S inside the side curve, M on the leg L1-H.
  void SetUp() override { BuildPiece(false); }

  void BuildPiece(bool counterClockwise) {
    GPieceBuilder build(doc, "前片", GCoordinate(40, 30, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p2 = build.Point("P2", 20, 30);
    GPoint* p1 = build.Point("P1", 20, 0);
    GPoint* l2 = build.Point("L2", 13, 0);
    GPoint* h = build.Point("H", 10, 10);
    GPoint* l1 = build.Point("L1", 8, 0);
    GCurve* top = build.Curve("top", {{p3, K}, {build.FreePoint("t1", 10, 33), F}, {p2, K}});
    GCurve* side = build.Curve("side", {{p2, K}, {build.FreePoint("s1", 23, 15), F}, {p1, K}});
    GPoint* s = build.Point("S", 24, 10);
    side->MapPoint(&s->x, &s->y);
    build.Point("E", 0, 12);
    build.Point("M", 9, 5);
    build.Point("inner", 5, 20);
    piece = counterClockwise ? build.Outline({p0, l1, h, l2, p1, side, p2, top, p3})
                             : build.Outline({p0, p3, top, p2, side, p1, l2, h, l1});
    Start(piece);
    tool.Enter();
  }

  void Switches(int autoPly, int autoCorrect) {
    GetSysSetting()->AutoPly = autoPly;
    GetSysSetting()->AutoCorrectPleat = autoCorrect;
  }

  void PickFour(const RatioCase& t) {
    for (const char* name : {t.a, t.b, t.c, t.d}) Click(tool, name);
  }

  GPoint* Member(GPattern* made, bool (*test)(const GObject*), const GPoint* base = nullptr) {
    for (GObject* o : Members(made)) {
      if (test(o) && (!base || o->GetSource()->GetAtSrc(0) == base)) return static_cast<GPoint*>(o);
    }
    return nullptr;
  }

  // What the ratio transfer promises about the outline of the new piece, for the picks where
  // they are now (the corrections off: the openings are straight edges).
  void ExpectRatioTransfer(GPattern* made, const RatioCase& t) {
    GPoint *a = Named(t.a), *b = Named(t.b), *c = Named(t.c), *d = Named(t.d);
    const double angle = GMath::Angle(*a, *b, *c);
    const std::vector<GObject*> members = Members(made);
    const int n = static_cast<int>(members.size());
    auto indexOf = [&](const GObject* o) {
      for (int i = 0; i < n; ++i) {
        if (members[static_cast<size_t>(i)] == o) return i;
      }
      return -1;
    };
    auto neighbours = [&](const GObject* p, const GObject* q) {
      const int i = indexOf(p), j = indexOf(q);
      return i >= 0 && j >= 0 && ((i + 1) % n == j || (j + 1) % n == i);
    };

    // P replaces B: turned by r of the angle, as far from A as B; the old dart keeps 1 - r.
    GPoint* p = Member(made, HasRecord<GSourceAnglePartPoint>);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(GMath::Distance(*a, *p), GMath::Distance(*a, *b), kTol);
    EXPECT_NEAR(GMath::Angle(*a, *b, *p), t.ratio * angle, kTol);
    EXPECT_NEAR(GMath::Angle(*a, *p, *c), (1 - t.ratio) * angle, kTol);
    EXPECT_TRUE(neighbours(p, c)) << "the old dart's opening P-C is a straight edge";
    EXPECT_EQ(indexOf(a), -1) << "no apex in the outline";
    EXPECT_EQ(indexOf(b), -1) << "P stands in place of B";

    // The new dart at D opens by r of the angle: D and D' are neighbours.
    GPoint* dTurned = Member(made, HasRecord<GSourceRotateTransPoint>, d);
    ASSERT_NE(dTurned, nullptr);
    EXPECT_NEAR(GMath::Angle(*a, *d, *dTurned), t.ratio * angle, kTol);
    EXPECT_TRUE(neighbours(d, dTurned));

    // Every turned point and curve is its base turned about A by r of the angle.
    for (GObject* o : members) {
      if (HasRecord<GSourceRotateTransPoint>(o)) {
        const auto* base = static_cast<GPoint*>(o->GetSource()->GetAtSrc(0));
        EXPECT_POINT_NEAR(*static_cast<GPoint*>(o), Turn(*base, *a, t.ratio * angle), kTol) << base->GetName().str();
        EXPECT_NEAR(GMath::Distance(*static_cast<GPoint*>(o), *a), GMath::Distance(*base, *a), kTol);
      }
      if (!o->Is<GCurve>() || piece->Owns(o)) continue;
      auto* curve = static_cast<GCurve*>(o);
      const bool turned = curve->GetCurveSource()->GetCurveType() == CURVE_ROTATED;
      const GCurve* base = curve->GetCurveSource()->GetLinkCurve();
      ASSERT_NE(base, nullptr);
      for (int s = 0; s < curve->GetSize(); ++s) {
        const GPoint back = Turn(GPoint(curve->GetX(s), curve->GetY(s)), *a, turned ? -t.ratio * angle : 0.0);
        EXPECT_LT(base->HitDistance(back.x, back.y), kTol) << "sample " << s << " of " << base->GetName().str();
      }
    }

    // The contour runs on the picked piece, on its turned image or across the two openings;
    // the old dart's legs are gone (M lies on the leg L1-H).
    for (int s = 0; s < made->GetSize(); ++s) {
      const GPoint q(made->GetX(s), made->GetY(s));
      const GPoint back = Turn(q, *a, -t.ratio * angle);
      const bool on = piece->HitDistance(q.x, q.y) < kTol || piece->HitDistance(back.x, back.y) < kTol ||
                      GSegment::Distance(q.x, q.y, d->x, d->y, dTurned->x, dTurned->y) < kTol ||
                      GSegment::Distance(q.x, q.y, p->x, p->y, c->x, c->y) < kTol;
      EXPECT_TRUE(on) << "sample " << s << " (" << q.x << ", " << q.y << ")";
    }
    const GPoint* m = Named("M");
    EXPECT_GT(made->HitDistance(m->x, m->y), 0.01);
  }

  GPattern* piece = nullptr;
  GToolTransPleate tool{&doc, &view};
};

class RatioCaseTest : public TransPleateTest, public testing::WithParamInterface<RatioCase> {};

// Both switches off: the transfer runs at the fourth pick, without pleat, flag or correction.
TEST_P(RatioCaseTest, TurnsTheStretchByTheRatio) {
  const RatioCase& t = GetParam();
  Switches(0, 0);
  dialogs.Queue(t.answer);
  PickFour(t);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  EXPECT_EQ(made->GetName(), CString("转移省"));
  EXPECT_EQ(made->GetPleatCount(), 0);
  EXPECT_EQ(made->GetFlagPointCount(), 0);
  ExpectRatioTransfer(made, t);
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

// Record: P0 P3 top P2 side P1 L2 H L1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioCaseTest,
    testing::Values(RatioCase{"HalfBackwardToEdge", "H", "L1", "L2", "E", "0.5", 0.5},
                    RatioCase{"QuarterBackwardIntoTopCurve", "H", "L1", "L2", "P3", "0.25", 0.25},
                    RatioCase{"ThirdForwardIntoSideCurve", "H", "L2", "L1", "S", "1/3", 1.0 / 3},
                    RatioCase{"WholeForwardToCorner", "H", "L2", "L1", "P2", "1", 1.0},
                    RatioCase{"WholeBackwardToCurve", "H", "L1", "L2", "S", "1", 1.0}),
    [](const testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST_F(TransPleateTest, WholeRatioPutsPOnTheRayToC) {
  Switches(0, 0);
  dialogs.Queue("1");
  PickFour({"", "H", "L1", "L2", "E", "1", 1.0});
  ASSERT_EQ(PieceCount(), 2);
  const GPoint *a = Named("H"), *c = Named("L2");
  GPoint* p = Member(Piece(1), HasRecord<GSourceAnglePartPoint>);
  ASSERT_NE(p, nullptr);
  const double cross = (c->x - a->x) * (p->y - a->y) - (c->y - a->y) * (p->x - a->x);
  EXPECT_NEAR(cross / GMath::Distance(*a, *c), 0.0, kTol);
  EXPECT_GT((c->x - a->x) * (p->x - a->x) + (c->y - a->y) * (p->y - a->y), 0.0);
}

// The pleats and flags of the darts, with E picked or taken from A by a right click.
TEST_F(TransPleateTest, AutoPlyRecordsTheDartsAsPleatsWithFlags) {
  struct Case {
    const char* answer;
    bool pickE;
    int pleats;
  } const cases[] = {{"0.5", true, 2}, {"0.5", false, 2}, {"1", true, 1}, {"1", false, 1}};
  Switches(1, 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.answer) + (k.pickE ? " E picked" : " right click"));
    doc.SetCurrPattern(piece, 2);
    PickFour({"", "H", "L1", "L2", "E", "", 0});
    ASSERT_EQ(tool.GetPicks().GetSize(), GToolTransPleate::kNewPosition) << "waits for the new apex";
    dialogs.Queue(k.answer);
    if (k.pickE) {
      Click(tool, "inner");
    } else {
      const GPoint g = Global(15, 15);
      RClickAt(tool, g.x, g.y);
    }
    EXPECT_EQ(tool.IsIdeal(), 1);
    GPattern* made = Piece(PieceCount() - 1);
    ASSERT_NE(made, piece);
    GPoint* e = k.pickE ? Named("inner") : Named("H");
    GPoint* d = Named("E");
    GPoint* dTurned = Member(made, HasRecord<GSourceRotateTransPoint>, d);
    GPoint* p = Member(made, HasRecord<GSourceAnglePartPoint>);
    ASSERT_NE(dTurned, nullptr);
    ASSERT_NE(p, nullptr);
    const std::vector<std::vector<GPoint*>> darts = {{d, e, dTurned}, {p, Named("H"), Named("L2")}};
    ASSERT_EQ(made->GetPleatCount(), k.pleats);
    ASSERT_EQ(made->GetFlagPointCount(), 3 * k.pleats);
    for (int i = 0; i < k.pleats; ++i) {
      const std::vector<GPoint*>& dart = darts[static_cast<size_t>(i)];
      GSource* pleat = made->GetPleat(i)->GetSource();
      ASSERT_TRUE(pleat && pleat->Is<GPleatSource>());
      EXPECT_EQ(static_cast<GPleatSource*>(pleat)->GetPattern(), made);
      for (int m = 0; m < 3; ++m) EXPECT_EQ(pleat->GetAtSrc(m), dart[static_cast<size_t>(m)]) << "pleat " << i;
      for (int f = 0; f < 2; ++f) {
        GSource* notch = made->GetFlagPoint(3 * i + f)->GetSource();
        ASSERT_TRUE(notch && notch->Is<GOuterLineFlagSource>());
        EXPECT_EQ(notch->GetAtSrc(0), made);
        EXPECT_EQ(notch->GetAtSrc(1), dart[1]);
        EXPECT_EQ(notch->GetAtSrc(2), dart[f == 0 ? 0 : 2]);
      }
      GSource* drill = made->GetFlagPoint(3 * i + 2)->GetSource();
      ASSERT_TRUE(drill && drill->Is<GInnerFlagSource>());
      EXPECT_EQ(drill->GetAtSrc(0), dart[1]);
    }
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

// A correction splices cap points into the outline at the opening it trues, their records
// naming its legs D-E and F-G.
TEST_F(TransPleateTest, AutoCorrectPleatTruesEachOpening) {
  struct Case {
    const char* answer;
    int corrections;
  } const cases[] = {{"0.5", 2}, {"1", 1}};
  Switches(0, 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answer);
    doc.SetCurrPattern(piece, 2);
    PickFour({"", "H", "L1", "L2", "P3", "", 0});
    dialogs.Queue(k.answer);
    Click(tool, "inner");
    GPattern* made = Piece(PieceCount() - 1);
    ASSERT_NE(made, piece);
    EXPECT_EQ(made->GetPleatCount(), 0);
    std::set<std::set<GObject*>> trued;
    for (GObject* o : Members(made)) {
      if (HasRecord<GDartCapSource>(o)) trued.insert({o->GetSource()->GetAtSrc(0), o->GetSource()->GetAtSrc(2)});
    }
    EXPECT_EQ(static_cast<int>(trued.size()), k.corrections);
    EXPECT_EQ(made->GetOutlineSource()->GetStatus(), GSourceStatus::Ok);
    EXPECT_TRUE(made->IsFinite());
  }
}

// Whichever way the outline runs and wherever the new apex lies, truing keeps every corner of
// the piece away from the two mouths (whose corners the caps replace), itself or turned.
TEST_F(TransPleateTest, CorrectionsNeverLoseTheRestOfTheOutline) {
  Switches(1, 1);
  for (const bool counterClockwise : {false, true}) {
    for (const bool pickE : {false, true}) {
      SCOPED_TRACE(std::string(counterClockwise ? "ccw" : "cw") + (pickE ? " E picked" : " E = A"));
      doc.DeleteContents();
      BuildPiece(counterClockwise);
      Start(piece);
      PickFour({"", "H", "L1", "L2", "P3", "", 0});
      dialogs.Queue("0.5");
      if (pickE) {
        Click(tool, "inner");
      } else {
        const GPoint g = Global(15, 15);
        RClickAt(tool, g.x, g.y);
      }
      ASSERT_EQ(PieceCount(), 2);
      GPattern* made = Piece(1);
      GOutlineSource* record = made->GetOutlineSource();
      EXPECT_EQ(record->GetStatus(), GSourceStatus::Ok);
      for (const char* corner : {"P0", "P1", "P2"}) {
        GPoint* base = Named(corner);
        EXPECT_TRUE(record->FindSrc(base) >= 0 || Member(made, HasRecord<GSourceRotateTransPoint>, base)) << corner;
      }
    }
  }
}

TEST_F(TransPleateTest, KeepsTheTypedRatioInTheNewPiece) {
  Switches(0, 0);
  dialogs.Queue("1/4");
  PickFour({"", "H", "L1", "L2", "E", "", 0});
  ASSERT_EQ(PieceCount(), 2);
  GData* stored = nullptr;
  for (GObject* o : Piece(1)->GetObjects()) {
    if (o->Is<GData>() && o->GetName() == CString(GToolTransPleate::kRatioName)) stored = static_cast<GData*>(o);
  }
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetType(), DATA_RATIO);
  EXPECT_EQ(stored->GetData(), CString("1/4"));
  EXPECT_NEAR(stored->GetValue(), 0.25, 1e-12);
}

// Cancelled or refused, the ratio dialog leaves everything as it was and the tool idle; an
// impossible transfer opens no dialog.
TEST_F(TransPleateTest, CancelledRefusedOrImpossibleTransfersChangeNothing) {
  struct Case {
    const char* d;
    const char* answer;  // null: no dialog opens
    bool refused;
  } const cases[] = {{"E", "cancel", false}, {"E", "0", true},   {"E", "-0.5", true}, {"E", "1.5", true},
                     {"E", "abc", true},     {"E", "1/0", true}, {"M", nullptr, false}, {"inner", nullptr, false}};
  Switches(0, 0);
  const std::vector<unsigned char> snapshot = PieceDocument::Snapshot(doc);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.d) + " " + (k.answer ? k.answer : "-"));
    if (k.answer) dialogs.Queue(k.answer);
    PickFour({"", "H", "L1", "L2", k.d, "", 0});
    EXPECT_EQ(tool.IsIdeal(), 1);
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolTransPleate::kIdle);
    EXPECT_EQ(PieceCount(), 1);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
    EXPECT_EQ(PieceDocument::Snapshot(doc), snapshot);
    EXPECT_FALSE(dialogs.HasPendingAnswers());
    const std::vector<std::string> refused = TakeRefusedAnswers();
    EXPECT_EQ(refused.size(), k.refused ? 1u : 0u);
  }
}

TEST_F(TransPleateTest, UndoAndRedoGiveBackTheSameBytes) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  PickFour({"", "H", "L1", "L2", "S", "", 0});
  dialogs.Queue("0.5");
  Click(tool, "inner");
  ASSERT_EQ(PieceCount(), 2);
  EXPECT_EQ(doc.IsModified(), 1);
  const std::vector<unsigned char> after = PieceDocument::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), after);
}

// Moving the apex changes the dart angle and the centre of the turn: P, D' and the turned
// stretch follow.
TEST_F(TransPleateTest, FollowsTheApexAfterAutoCreateAll) {
  Switches(0, 0);
  const RatioCase t{"", "H", "L1", "L2", "S", "0.5", 0.5};
  dialogs.Queue(t.answer);
  PickFour(t);
  ASSERT_EQ(PieceCount(), 2);
  GPoint* apex = Named("H");
  apex->x += 1.5;
  apex->y -= 2.0;
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  ExpectRatioTransfer(Piece(1), t);
}

TEST_F(TransPleateTest, PreviewWhileWaitingForTheNewApex) {
  PickFour({"", "H", "L1", "L2", "E", "", 0});
  MoveLocal(tool, 3, 25);
  GRecordingDC rec;
  tool.OnDraw(&rec);
  EXPECT_EQ(rec.Count(GPrimitiveKind::FilledPolygon), 1);
  const auto lines = rec.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(lines.size(), 4u);  // the legs, the dotted mouth, the dotted line to D
  const GRecordedPrimitive* last = lines.back();
  ASSERT_EQ(last->local.size(), 2u);
  EXPECT_POINT_NEAR(GPoint(last->local[0].x, last->local[0].y), GPoint(3, 25), 1e-12);
  EXPECT_POINT_NEAR(GPoint(last->local[1].x, last->local[1].y), *Named("E"), 1e-12);
  EXPECT_EQ(last->pen.GetStyle(), PS_DOT);
  for (const GRecordedPrimitive& p : rec.GetPrimitives()) EXPECT_EQ(p.pen.GetColor(), RGB(255, 0, 0));
  tool.Exit();
  EXPECT_EQ(tool.IsIdeal(), 1);
}

class MultiTransferTest : public TransPleateTest {
 protected:
  // Picks A, B, C and the positions, ends them with a right click and answers the ratio.
  GPattern* Spread(const std::vector<const char*>& picks, const char* answer) {
    for (const char* name : picks) Click(multi, name);
    dialogs.Queue(answer);
    const GPoint g = Global(15, 15);
    RClickAt(multi, g.x, g.y);
    EXPECT_EQ(multi.IsIdeal(), 1);
    return PieceCount() == 2 ? Piece(1) : nullptr;
  }

  // Positions in walk order from C: each new dart opens share = r / m of the angle, and every
  // turned member is its base turned by the shares before it; B′ by r times the angle.
  void ExpectShares(GPattern* made, const std::vector<const char*>& sorted, double ratio) {
    const GPoint *a = Named("H"), *b = Named("L1"), *c = Named("L2");
    const double angle = GMath::Angle(*a, *b, *c);
    const double share = ratio / static_cast<double>(sorted.size());
    const std::vector<GObject*> members = Members(made);
    const int n = static_cast<int>(members.size());
    EXPECT_EQ(std::count(members.begin(), members.end(), a), 0) << "no apex in the outline";
    EXPECT_TRUE(made->HasObject(a)) << "the apex is a point of the new piece";
    for (int i = 0; i < n; ++i) {
      GObject* o = members[static_cast<size_t>(i)];
      if (!HasRecord<GSourceAnglePartPoint>(o)) continue;
      // A partner: its carried position stands beside it, one share back.
      auto* partner = static_cast<GPoint*>(o);
      auto* carried = static_cast<GPoint*>(o->GetSource()->GetAtSrc(3));
      EXPECT_TRUE(members[static_cast<size_t>((i + 1) % n)] == carried ||
                  members[static_cast<size_t>((i + n - 1) % n)] == carried);
      EXPECT_NEAR(GMath::Angle(*a, *carried, *partner), share * angle, kTol);
    }
    for (size_t k = 0; k < sorted.size(); ++k) {
      GPoint* position = Named(sorted[k]);
      GPoint* carried = k == 0 ? position : Member(made, HasRecord<GSourceLikePoint>, position);
      ASSERT_NE(carried, nullptr) << sorted[k];
      EXPECT_NEAR(GMath::Angle(*a, *position, *carried), static_cast<double>(k) * share * angle, kTol) << sorted[k];
    }
    GPoint* bTurned = Member(made, HasRecord<GSourceLikePoint>, b);
    ASSERT_NE(bTurned, nullptr);
    EXPECT_POINT_NEAR(*bTurned, Turn(*b, *a, ratio * angle), kTol);
  }

  GToolMutiTransPleate multi{&doc, &view};
};

TEST_F(MultiTransferTest, EqualSharesInOutlineOrderWhateverThePickOrder) {
  // Record P0 P3 top P2 side P1 L2 H L1: from C = L2 away from the dart the walk meets P1, S, P2.
  const std::vector<const char*> sorted = {"P1", "S", "P2"};
  std::vector<std::vector<GPoint>> outlines;
  for (const std::vector<const char*>& order :
       {std::vector<const char*>{"P1", "S", "P2"}, {"P2", "P1", "S"}, {"S", "P2", "P1"}}) {
    SCOPED_TRACE(std::string(order[0]) + order[1] + order[2]);
    doc.DeleteContents();
    BuildPiece(false);
    Start(piece);
    std::vector<const char*> picks = {"H", "L1", "L2"};
    picks.insert(picks.end(), order.begin(), order.end());
    GPattern* made = Spread(picks, "0.6");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), CString("多省转移"));
    ExpectShares(made, sorted, 0.6);
    std::vector<GPoint> points;
    for (GObject* o : Members(made)) {
      if (o->Is<GPoint>()) points.push_back(*static_cast<GPoint*>(o));
    }
    outlines.push_back(points);
  }
  for (size_t k = 1; k < outlines.size(); ++k) {
    ASSERT_EQ(outlines[k].size(), outlines[0].size());
    for (size_t i = 0; i < outlines[0].size(); ++i) EXPECT_POINT_NEAR(outlines[k][i], outlines[0][i], 1e-12);
  }
}

// One position: the same outline as the ratio transfer to it, point by point and sample by sample.
TEST_F(MultiTransferTest, OnePositionIsTheRatioTransfer) {
  Switches(0, 0);
  for (const char* position : {"E", "S"}) {
    SCOPED_TRACE(position);
    doc.DeleteContents();
    BuildPiece(false);
    Start(piece);
    dialogs.Queue("0.4");
    PickFour({"", "H", "L1", "L2", position, "", 0});
    Spread({"H", "L1", "L2", position}, "0.4");
    ASSERT_EQ(PieceCount(), 3);
    GPattern* ratio = Piece(1);
    GPattern* spread = Piece(2);
    ASSERT_EQ(ratio->GetSize(), spread->GetSize());
    for (int s = 0; s < ratio->GetSize(); ++s) {
      EXPECT_NEAR(ratio->GetX(s) - ratio->GetCoordinate().x, spread->GetX(s) - spread->GetCoordinate().x, kTol);
      EXPECT_NEAR(ratio->GetY(s) - ratio->GetCoordinate().y, spread->GetY(s) - spread->GetCoordinate().y, kTol);
    }
    const std::vector<GObject*> r = Members(ratio), m = Members(spread);
    ASSERT_EQ(r.size(), m.size());
    for (size_t i = 0; i < r.size(); ++i) {
      ASSERT_EQ(r[i]->Is<GPoint>(), m[i]->Is<GPoint>()) << i;
      if (r[i]->Is<GPoint>()) {
        EXPECT_POINT_NEAR(*static_cast<GPoint*>(r[i]), *static_cast<GPoint*>(m[i]), kTol) << i;
      }
    }
  }
}

TEST_F(MultiTransferTest, WholeDartWithEqualLegsPutsBOnC) {
  Named("L2")->x = 12;  // |HL1| = |HL2|
  doc.AutoCreateAll();
  GPattern* made = Spread({"H", "L1", "L2", "P2", "E"}, "1");
  ASSERT_NE(made, nullptr);
  GPoint* bTurned = Member(made, HasRecord<GSourceLikePoint>, Named("L1"));
  ASSERT_NE(bTurned, nullptr);
  EXPECT_POINT_NEAR(*bTurned, *Named("L2"), kTol);
  ExpectShares(made, {"P2", "E"}, 1.0);
}

TEST_F(MultiTransferTest, CancelsAndRefusalsChangeNothing) {
  const std::vector<unsigned char> snapshot = PieceDocument::Snapshot(doc);
  EXPECT_EQ(Spread({"H", "L1", "L2"}, "0.5"), nullptr) << "no position: the right click cancels";
  dialogs.Clear();
  EXPECT_EQ(Spread({"H", "L1", "L2", "E"}, "cancel"), nullptr);
  EXPECT_EQ(Spread({"H", "L1", "L2", "E", "M"}, "0.5"), nullptr) << "a position on the dart's leg";
  dialogs.Clear();
  EXPECT_EQ(Spread({"H", "L1", "L2", "E"}, "2"), nullptr);
  EXPECT_EQ(TakeRefusedAnswers().size(), 1u);
  EXPECT_EQ(PieceDocument::Snapshot(doc), snapshot);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
  EXPECT_EQ(doc.IsModified(), 0);
  // A point picked already is no new position.
  for (const char* name : {"H", "L1", "L2", "E", "E", "P1", "E", "L1"}) Click(multi, name);
  EXPECT_EQ(multi.GetPicks().GetSize(), 6);
  multi.Exit();
}

TEST_F(MultiTransferTest, UndoRedoAndFollowingTheApex) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  ASSERT_NE(Spread({"H", "L1", "L2", "P2", "S"}, "0.5"), nullptr);
  const std::vector<unsigned char> after = PieceDocument::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), after);
  GPoint* apex = Named("H");
  apex->x += 1.0;
  apex->y += 2.5;
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  ExpectShares(Piece(1), {"S", "P2"}, 0.5);
}
}  // namespace
