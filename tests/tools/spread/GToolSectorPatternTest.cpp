#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceSectorPoint.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/ToolFixture.h"
#include "tools/spread/OneCutPieceChecks.h"
#include "tools/spread/GToolSectorPattern.h"

namespace {
constexpr double kTol = 1e-9;
using one_cut::DerivedFrom;
using one_cut::HalfCase;
using one_cut::Holds;
using one_cut::Members;

class SectorSpreadTest : public ToolFixture {
 protected:
  // A panel 60 x 80 running clockwise: A-B up the centre, B-C the waist, a curved side seam
  // C-D through the free point f, D-A the hem. The cut runs from t on the waist down to u on
  // the hem (neither an outline member), so half 1, between t and u in the outline's order,
  // is the side part C, D; half 2 the centre part A, B. The cut t -> u runs downwards: the
  // centre part lies to its right.
  void SetUp() override {
    GetSysSetting()->AutoCorrectPleat = 0;
    GetSysSetting()->AutoPly = 0;
    view.SetViewState(1);
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    a = build.Point("A", 0, 0);
    b = build.Point("B", 0, 80);
    c = build.Point("C", 60, 80);
    d = build.Point("D", 60, 0);
    GPoint* f = build.FreePoint("f", 66, 40);
    t = build.Point("t", 24, 80);
    u = build.Point("u", 30, 0);
    inner = build.Point("inner", 10, 40);
    side = build.Curve("side", {{c, 0}, {f, 6}, {d, 0}});
    piece = build.Outline({a, b, c, side, d});
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // Cut t -> u, half chosen and the swing ended at the given local points; the amounts answer
  // is queued for the editor the last click opens.
  void PickCutAndHalf(double hx, double hy) {
    Click(tool, "t");
    Click(tool, "u");
    MoveLocal(tool, hx, hy);
    ClickLocal(tool, hx, hy);
  }
  GPattern* Spread(double hx, double hy, const char* amounts) {
    const int before = PieceCount();
    dialogs.Queue(amounts);
    PickCutAndHalf(hx, hy);
    MoveLocal(tool, hx + 3, hy - 7);
    ClickLocal(tool, hx + 3, hy - 7);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }

  static GPoint* Opened(GPattern* made, const GPoint* end) { return DerivedFrom<GSourceSectorPoint>(made, end, 2); }
  static GPoint* Moved(GPattern* made, const GPoint* base) { return DerivedFrom<GSourceLikePoint>(made, base, 0); }
  static std::vector<double> AmountValues(GPattern* made) {
    std::vector<double> values;
    for (GObject* o : made->GetObjects()) {
      if (o->Is<GData>()) values.push_back(static_cast<GData*>(o)->GetValue());
    }
    return values;
  }

  GPoint *a, *b, *c, *d, *t, *u, *inner;
  GCurve* side;
  GPattern* piece;
  GToolSectorPattern tool{&doc, &view};
};

// Each half chosen from inside it: the defaults offered open towards that half's side, the
// chosen half moves rigidly with the opened cut and the other half keeps the source's own
// points.

class SectorHalfTest : public SectorSpreadTest, public testing::WithParamInterface<HalfCase> {};

TEST_P(SectorHalfTest, DefaultOpeningMovesTheChosenHalfRigidly) {
  const HalfCase& k = GetParam();
  GPattern* made = Spread(k.x, k.y, "ok");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), CString("平移"));
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolSectorPattern::kIdle);

  // The centre part lies to the right of t -> u, where positive amounts open.
  const double sign = k.sideHalf ? -1.0 : 1.0;
  std::vector<double> amounts = AmountValues(made);
  ASSERT_EQ(amounts.size(), 2u);
  EXPECT_DOUBLE_EQ(amounts[0], 50 * sign);
  EXPECT_DOUBLE_EQ(amounts[1], 100 * sign);

  GPoint* openedT = Opened(made, t);
  GPoint* openedU = Opened(made, u);
  ASSERT_NE(openedT, nullptr);
  ASSERT_NE(openedU, nullptr);
  EXPECT_NEAR(GMath::Distance(*openedT, *t), 50, kTol);
  EXPECT_NEAR(GMath::Distance(*openedU, *u), 100, kTol);
  const GPoint chooser(k.x, k.y);
  EXPECT_EQ(GMath::Direct(*t, *u, *openedT), GMath::Direct(*t, *u, chooser));
  EXPECT_EQ(GMath::Direct(*t, *u, *openedU), GMath::Direct(*t, *u, chooser));

  std::vector<GPoint*> moving = k.sideHalf ? std::vector<GPoint*>{c, d} : std::vector<GPoint*>{a, b};
  std::vector<GPoint*> staying = k.sideHalf ? std::vector<GPoint*>{a, b} : std::vector<GPoint*>{c, d};
  for (GPoint* p : staying) EXPECT_TRUE(Holds(made, p)) << p->GetName().GetString();
  std::vector<GPoint*> originals{t, u}, images{openedT, openedU};
  for (GPoint* p : moving) {
    EXPECT_FALSE(Holds(made, p)) << p->GetName().GetString();
    originals.push_back(p);
    images.push_back(Moved(made, p));
    ASSERT_NE(images.back(), nullptr) << p->GetName().GetString();
  }
  for (size_t i = 0; i < originals.size(); ++i) {
    for (size_t j = i + 1; j < originals.size(); ++j) {
      EXPECT_NEAR(GMath::Distance(*images[i], *images[j]), GMath::Distance(*originals[i], *originals[j]), kTol)
          << originals[i]->GetName().GetString() << "-" << originals[j]->GetName().GetString();
    }
  }
  // The cut ends stay, each followed or preceded by its opened image: two straight edges.
  const std::vector<GObject*> m = Members(made);
  for (GPoint* end : {t, u}) {
    const auto at = std::find(m.begin(), m.end(), end);
    ASSERT_NE(at, m.end());
    const GObject* next = at + 1 == m.end() ? m.front() : *(at + 1);
    const GObject* previous = at == m.begin() ? m.back() : *(at - 1);
    EXPECT_TRUE(next == Opened(made, end) || previous == Opened(made, end)) << end->GetName().GetString();
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Halves, SectorHalfTest,
                         testing::Values(HalfCase{"SideHalf", 45, 40, true}, HalfCase{"CentreHalf", 8, 40, false}),
                         [](const testing::TestParamInfo<HalfCase>& info) { return info.param.what; });

TEST_F(SectorSpreadTest, AnsweredAmountsOpenTheCutEndsAndTheCurveGoesAlong) {
  GPattern* made = Spread(45, 40, "-2 -6");
  ASSERT_NE(made, nullptr);
  GPoint* openedT = Opened(made, t);
  GPoint* openedU = Opened(made, u);
  EXPECT_NEAR(GMath::Distance(*openedT, *t), 2, kTol);
  EXPECT_NEAR(GMath::Distance(*openedU, *u), 6, kTol);
  // The side seam's samples land on the new contour, carried as t and u are.
  for (int i = 0; i < side->GetSize(); ++i) {
    double x, y;
    GMath::RelativePoint(x, y, *t, *u, *openedT, *openedU, GPoint(side->GetX(i), side->GetY(i)));
    EXPECT_LT(made->HitDistance(x, y), 1e-6) << "side sample " << i;
  }
}

TEST_F(SectorSpreadTest, NewPieceFollowsAMovedSourcePoint) {
  GPattern* made = Spread(45, 40, "-2 -6");
  ASSERT_NE(made, nullptr);
  d->x = 63;
  d->y = -2;
  doc.AutoCreateAll();
  double x, y;
  GMath::RelativePoint(x, y, *t, *u, *Opened(made, t), *Opened(made, u), *d);
  EXPECT_POINT_NEAR(*Moved(made, d), GPoint(x, y), kTol);
  EXPECT_NEAR(GMath::Distance(*Moved(made, d), *Opened(made, u)), GMath::Distance(*d, *u), kTol);
}

TEST_F(SectorSpreadTest, UndoAndRedoGiveBackTheSameBytes) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  ASSERT_NE(Spread(45, 40, "ok"), nullptr);
  const std::vector<unsigned char> after = PieceDocument::Snapshot(doc);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), after);
}

// Clicks the tool must ignore, at each state, and endings that make nothing: the document,
// its modified flag and the undo count stay as they were.
TEST_F(SectorSpreadTest, RefusalsAndCancelsChangeNothing) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  auto expectUnchanged = [&](const char* what, int state) {
    EXPECT_EQ(tool.GetPicks().GetSize(), state) << what;
    EXPECT_EQ(PieceDocument::Snapshot(doc), before) << what;
    EXPECT_EQ(doc.IsModified(), 0) << what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << what;
    EXPECT_EQ(PieceCount(), 1) << what;
  };
  Click(tool, "inner");
  expectUnchanged("a first point off the outline", GToolSectorPattern::kIdle);
  Click(tool, "t");
  Click(tool, "t");
  expectUnchanged("the first point again", GToolSectorPattern::kFirstPoint);
  Click(tool, "inner");
  expectUnchanged("a second point off the outline", GToolSectorPattern::kFirstPoint);
  Click(tool, "u");
  ClickLocal(tool, 80, 40);
  expectUnchanged("a click outside both halves", GToolSectorPattern::kHalves);
  ClickLocal(tool, 45, 40);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolSectorPattern::kSwing);

  dialogs.Queue("cancel");
  ClickLocal(tool, 48, 30);
  expectUnchanged("cancelled amounts", GToolSectorPattern::kIdle);
  dialogs.Queue("5 1/0");
  PickCutAndHalf(45, 40);
  ClickLocal(tool, 48, 30);
  EXPECT_EQ(TakeRefusedAnswers().size(), 1u);
  expectUnchanged("a refused answer", GToolSectorPattern::kIdle);
}

// A right click at the later states frees the tool's temporaries but keeps the cut points,
// which belong to the piece.
TEST_F(SectorSpreadTest, RightClickAbandonsTheCommandKeepingTheCutPoints) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  for (int clicks : {1, 2, 3}) {
    Click(tool, "t");
    if (clicks >= 2) Click(tool, "u");
    if (clicks >= 3) ClickLocal(tool, 45, 40);
    const int states[] = {GToolSectorPattern::kIdle, GToolSectorPattern::kFirstPoint, GToolSectorPattern::kHalves,
                          GToolSectorPattern::kSwing};
    EXPECT_EQ(tool.GetPicks().GetSize(), states[clicks]);
    const GPoint g = Global(45, 40);
    RClickAt(tool, g.x, g.y);
    EXPECT_EQ(tool.IsIdeal(), 1) << clicks;
    EXPECT_TRUE(piece->HasObject(t) && piece->HasObject(u)) << clicks;
    EXPECT_EQ(PieceDocument::Snapshot(doc), before) << clicks;
  }
}

TEST_F(SectorSpreadTest, FirstClickSelectsThePieceUnderIt) {
  // A piece over the panel's waist point t (global 74, 90).
  GPieceBuilder build(doc, "other", GCoordinate(70, 85, 0));
  GPoint* q = build.Point("Q", 0, 0);
  GPattern* other = build.Outline({q, build.Point("R", 0, 30), build.Point("S", 20, 30), build.Point("T", 20, 0)});
  doc.AutoCreateAll();
  // Another piece under the click becomes current and takes no pick.
  ClickAt(tool, 85, 110);
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolSectorPattern::kIdle);
  // A click on nothing leaves no current piece.
  ClickAt(tool, 150, 200);
  EXPECT_EQ(doc.GetCurrPattern(), nullptr);
  ClickAt(tool, 60, 30);
  EXPECT_EQ(doc.GetCurrPattern(), piece);
  // A point of the current piece is a pick even when another piece lies under it.
  Click(tool, "t");
  EXPECT_EQ(doc.GetCurrPattern(), piece);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolSectorPattern::kFirstPoint);
}

}  // namespace
