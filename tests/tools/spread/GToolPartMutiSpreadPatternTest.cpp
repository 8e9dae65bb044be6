#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OneCutPieceChecks.h"
#include "PanelFixture.h"
#include "app/GPieceBuilder.h"
#include "geometry/GOutlineList.h"
#include "host/document/GLayer.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourcePartPoint.h"
#include "host/sources/GSourceSectorPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "tools/spread/GToolPartMutiSpreadPattern.h"

namespace {
constexpr double kTol = 1e-9;
using one_cut::Members;

// A panel 40 x 30, A-B-C-D clockwise from the origin: the left edge A-B, the top B-C, the right
// edge C-D, the bottom D-A. p and q stand on the top at x = 10 and 30, r and s on the bottom
// below them; none is an outline member.
class PartialSpreadTest : public PanelFixture {
 protected:
  void SetUp() override {
    GetSysSetting()->AutoCorrectPleat = 0;
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    BuildPanel(build);
    p = build.Point("p", 10, 30);
    q = build.Point("q", 30, 30);
    r = build.Point("r", 10, 0);
    s = build.Point("s", 30, 0);
    inner = build.Point("inner", 20, 15);
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // Picks the four corners with the dialogs answered in order; the new piece, or null.
  GPattern* Spread(std::initializer_list<const char*> corners, std::initializer_list<const char*> answers) {
    const int before = PieceCount();
    for (const char* answer : answers) dialogs.Queue(answer);
    for (const char* corner : corners) Click(tool, corner);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }
  // The generated cut points of the new piece, with their ratio values, in layer order.
  static std::vector<GPoint*> CutPoints(GPattern* made) {
    std::vector<GPoint*> points;
    for (GObject* o : made->GetObjects()) {
      if (o->Is<GPoint>() && o->GetSource() && o->GetSource()->Is<GSourcePartPoint>()) {
        points.push_back(static_cast<GPoint*>(o));
      }
    }
    return points;
  }
  static std::vector<GPoint*> OpenedPoints(GPattern* made) {
    std::vector<GPoint*> opened;
    for (GObject* o : Members(made)) {
      if (o->Is<GPoint>() && o->GetSource() && o->GetSource()->Is<GSourceSectorPoint>()) {
        opened.push_back(static_cast<GPoint*>(o));
      }
    }
    return opened;
  }
  GPoint* CarriedFrom(GPattern* made, GPoint* base) { return one_cut::DerivedFrom<GSourceLikePoint>(made, base, 0); }

  GPoint *p, *q, *r, *s, *inner;
  GToolPartMutiSpreadPattern tool{&doc, &view};
};

// n parts give n - 1 cuts at equal ratios of both sides, in pairs across the band; the bands
// run along the top and bottom (sides in outline order from Q0 and from Q3) and down the left
// and right edges (side 1 wrapping past the outline's first point A).
TEST_F(PartialSpreadTest, CutsStandAtEqualRatiosOfBothSidesAndOpenEachByTheAmounts) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> corners;
    int parts;
    const char* amounts;
    GPoint (*first)(double t);   // the point at ratio t of the band from Q0 to Q1
    GPoint (*second)(double t);  // its partner, at ratio t of the band from Q2 to Q3
    double ox, oy;               // the opening of every cut at both ends
    std::initializer_list<const char*> fixed, moved;  // outline corners before the first cut, beyond the last
  } const cases[] = {
      {"top and bottom", {"p", "q", "r", "s"}, 4, "-3 -3", [](double t) { return GPoint(10 + 20 * t, 30); },
       [](double t) { return GPoint(10 + 20 * t, 0); }, 3, 0, {"A", "B"}, {"C", "D"}},
      {"left and right", {"r", "p", "s", "q"}, 3, "-3 -3",
       [](double t) {  // r, A, B, p: 10 + 30 + 10
         const double at = 50 * t;
         return at <= 10 ? GPoint(10 - at, 0) : at <= 40 ? GPoint(0, at - 10) : GPoint(at - 40, 30);
       },
       [](double t) {  // s, D, C, q
         const double at = 50 * t;
         return at <= 10 ? GPoint(30 + at, 0) : at <= 40 ? GPoint(40, at - 10) : GPoint(70 - at, 30);
       },
       0, 3, {"A", "D"}, {"B", "C"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    dialogs.ClearLog();
    GPattern* made = Spread(k.corners, {std::to_string(k.parts).c_str(), k.amounts});
    ASSERT_NE(made, nullptr);
    ExpectDerivedPiece(made, piece, k.parts == 2 ? "平移" : "多展等份");
    EXPECT_EQ(tool.GetPicks().GetSize(), 0);
    EXPECT_EQ(dialogs.GetOpened().size(), 2u);

    // P1, R1, P2, R2, ... at their ratios, with the ratio values, all on the new piece.
    const std::vector<GPoint*> cuts = CutPoints(made);
    ASSERT_EQ(cuts.size(), 2u * (k.parts - 1));
    for (int i = 1; i < k.parts; ++i) {
      const double t = static_cast<double>(i) / k.parts;
      GPoint* first = cuts[static_cast<size_t>(2 * i - 2)];
      GPoint* second = cuts[static_cast<size_t>(2 * i - 1)];
      EXPECT_POINT_NEAR(*first, k.first(t), kTol) << "cut " << i;
      EXPECT_POINT_NEAR(*second, k.second(t), kTol) << "cut " << i;
      const double ratios[] = {first->GetSource()->GetAtData(0)->GetValue(),
                               second->GetSource()->GetAtData(0)->GetValue()};
      EXPECT_DOUBLE_EQ(ratios[0] + ratios[1], 1.0);
      EXPECT_TRUE(std::fabs(ratios[0] - t) < 1e-12 || std::fabs(ratios[1] - t) < 1e-12);
      EXPECT_TRUE(made->Owns(first->GetSource()->GetAtData(0)));
    }

    // Every cut opens by the amounts, and only the cuts open (the band's bounding lines stay
    // closed); the part beyond the last cut moves with all of them, the part before the first
    // cut stays.
    const std::vector<GPoint*> opened = OpenedPoints(made);
    ASSERT_EQ(opened.size(), 2u * (k.parts - 1));
    const std::vector<GObject*> m = Members(made);
    for (GPoint* o : opened) {
      GSource* record = o->GetSource();
      const auto* end = static_cast<const GPoint*>(record->GetAtSrc(2));
      EXPECT_POINT_NEAR(*o, GPoint(end->x + k.ox, end->y + k.oy), kTol);
    }
    const double cutsOpened = k.parts - 1;
    for (const char* name : k.fixed) EXPECT_NE(std::find(m.begin(), m.end(), Named(name)), m.end()) << name;
    for (const char* name : k.moved) {
      GPoint* corner = Named(name);
      GPoint* carried = CarriedFrom(made, corner);
      ASSERT_NE(carried, nullptr) << name;
      EXPECT_POINT_NEAR(*carried, GPoint(corner->x + cutsOpened * k.ox, corner->y + cutsOpened * k.oy), kTol);
    }
    EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  }
}

TEST_F(PartialSpreadTest, UndoAndRedoGiveTheDocumentBack) {
  const std::vector<unsigned char> before = Bytes();
  ASSERT_NE(Spread({"p", "q", "r", "s"}, {"3", "-2 -1"}), nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  ExpectUndoRedoBytes(before);
}

TEST_F(PartialSpreadTest, CutPointsKeepTheirRatiosWhenTheBandsCornersMove) {
  GPattern* made = Spread({"p", "q", "r", "s"}, {"4", "-3 -3"});
  ASSERT_NE(made, nullptr);
  q->x = 34;
  r->x = 6;
  doc.AutoCreateAll();
  const std::vector<GPoint*> cuts = CutPoints(made);
  ASSERT_EQ(cuts.size(), 6u);
  for (int i = 1; i < 4; ++i) {
    EXPECT_POINT_NEAR(*cuts[static_cast<size_t>(2 * i - 2)], GPoint(10 + 24 * i / 4.0, 30), kTol);
    EXPECT_POINT_NEAR(*cuts[static_cast<size_t>(2 * i - 1)], GPoint(6 + 24 * i / 4.0, 0), kTol);
  }
}

// A cancelled part count spreads in two parts: one cut at the middle of both sides, which the
// one-cut spread opens; the side it moves is the one of the host's default point (the piece's
// origin, A's side). The amount editor after it can still cancel.
TEST_F(PartialSpreadTest, ACancelledPartCountSpreadsInTwoParts) {
  GPattern* made = Spread({"p", "q", "r", "s"}, {"cancel", "2 2"});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), CString("平移"));
  const std::vector<GPoint*> cuts = CutPoints(made);
  ASSERT_EQ(cuts.size(), 2u);
  EXPECT_POINT_NEAR(*cuts[0], GPoint(20, 30), kTol);
  EXPECT_POINT_NEAR(*cuts[1], GPoint(20, 0), kTol);
  EXPECT_EQ(OpenedPoints(made).size(), 2u);
  const std::vector<GObject*> m = Members(made);
  for (GPoint* kept : {c, d}) EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
  for (GPoint* moved : {a, b}) {
    GPoint* carried = CarriedFrom(made, moved);
    ASSERT_NE(carried, nullptr);
    EXPECT_NEAR(GMath::Distance(*carried, *moved), 2.0, kTol);
  }
}

// Nothing reaches the document unless the spread succeeds: not the generated points, not their
// ratios (the sanitizer build checks that they were freed once).
TEST_F(PartialSpreadTest, WhatCannotMakeASpreadLeavesTheDocumentUnchanged) {
  const std::vector<unsigned char> snapshot = Bytes();
  struct Case {
    const char* what;
    std::initializer_list<const char*> corners;
    std::initializer_list<const char*> answers;
    size_t dialogs;
    size_t refused = 0;  // answers the dialogs refuse
  } const cases[] = {
      {"cancelled amounts, three cuts", {"p", "q", "r", "s"}, {"4", "cancel"}, 2},
      {"cancelled amounts, one cut", {"p", "q", "r", "s"}, {"2", "cancel"}, 2},
      {"cancelled part count and amounts", {"p", "q", "r", "s"}, {"cancel", "cancel"}, 2},
      {"a refused amount", {"p", "q", "r", "s"}, {"3", "1 2 3"}, 2, 1},
      {"one part", {"p", "q", "r", "s"}, {"1"}, 1},
      {"too many parts", {"p", "q", "r", "s"}, {"101"}, 1},
      {"crossed bounding lines", {"p", "q", "s", "r"}, {}, 0},
      {"a corner twice", {"p", "q", "p", "s"}, {}, 0},
  };
  for (const Case& k : cases) {
    dialogs.ClearLog();
    EXPECT_EQ(Spread(k.corners, k.answers), nullptr) << k.what;
    EXPECT_EQ(dialogs.GetOpened().size(), k.dialogs) << k.what;
    EXPECT_EQ(TakeRefusedAnswers().size(), k.refused) << k.what;
    EXPECT_EQ(tool.GetPicks().GetSize(), 0) << k.what;
    EXPECT_EQ(doc.IsModified(), 0) << k.what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << k.what;
    EXPECT_EQ(Bytes(), snapshot) << k.what;
  }
  EXPECT_EQ(PieceCount(), 1);
}

TEST_F(PartialSpreadTest, ClicksTakeOutlinePointsOnlyAndARightClickAbandons) {
  Click(tool, "inner");  // not on the outline
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolPartMutiSpreadPattern::kIdle);
  Click(tool, "p");
  Click(tool, "inner");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolPartMutiSpreadPattern::kFirstCorner);
  Click(tool, "q");
  Click(tool, "r");
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolPartMutiSpreadPattern::kThirdCorner);
  EXPECT_EQ(tool.GetPicks().GetAt(0), p);
  EXPECT_EQ(tool.GetPicks().GetAt(1), q);
  EXPECT_EQ(tool.GetPicks().GetAt(2), r);
  MoveLocal(tool, 7, 8);
  EXPECT_POINT_NEAR(*tool.GetPicks().PointAt(3), GPoint(7, 8), 0);
  EXPECT_EQ(tool.IsIdeal(), 0);
  const GPoint g = Global(30, 0);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  EXPECT_TRUE(dialogs.GetOpened().empty());
  EXPECT_EQ(PieceCount(), 1);
}

TEST_F(PartialSpreadTest, FeedbackDrawsTheBandAsItGrows) {
  struct Case {
    std::initializer_list<const char*> corners;
    int dotted;
    int solid;
  } const cases[] = {
      {{"p"}, 1, 0},            // Q0 to the pointer
      {{"p", "q"}, 1, 2},       // Q0-Q1, and the pointer joined to both
      {{"p", "q", "r"}, 2, 2},  // Q0-Q1 and the pointer to Q2; Q2-Q0 and Q1 to the pointer
  };
  for (const Case& k : cases) {
    for (const char* corner : k.corners) Click(tool, corner);
    MoveLocal(tool, 30, 0);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    int dotted = 0, solid = 0;
    for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
      EXPECT_EQ(line->pen.GetColor(), RGB(100, 100, 255));
      dotted += line->pen.GetStyle() == PS_DOT ? 1 : 0;
      solid += line->pen.GetStyle() == PS_SOLID ? 1 : 0;
    }
    EXPECT_EQ(dotted, k.dotted) << k.corners.size() << " corners";
    EXPECT_EQ(solid, k.solid) << k.corners.size() << " corners";
    tool.Exit();
  }
  GRecordingDC idle;
  tool.OnDraw(&idle);
  EXPECT_TRUE(idle.GetPrimitives().empty());
}
}  // namespace
