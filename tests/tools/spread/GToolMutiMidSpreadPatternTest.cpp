#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OneCutPieceChecks.h"
#include "PanelFixture.h"
#include "app/GPieceBuilder.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceRotatePoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "SpreadPieceChecks.h"
#include "tools/spread/GToolMutiMidSpreadPattern.h"

namespace {
constexpr double kTol = 1e-9;
using spread_checks::ExpectRigid;
using spread_checks::LinesBetween;
using one_cut::Members;

// A panel 40 x 30, A-B-C-D clockwise from the origin, with the middle line from L on the left
// edge to R on the right edge at y = 10, cut points x1 .. x3 on the top edge above it and y1,
// y2 on the bottom edge below it; none of them is an outline member.
class MiddleSpreadTest : public PanelFixture {
 protected:
  void SetUp() override {
    GetSysSetting()->AutoCorrectPleat = 0;
    GetSysSetting()->AutoPly = 1;
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    BuildPanel(build);
    l = build.Point("L", 0, 10);
    r = build.Point("R", 40, 10);
    for (int i = 0; i < 3; ++i) x[i] = build.Point(CString(("x" + std::to_string(i + 1)).c_str()), 10.0 * (i + 1), 30);
    build.Point("y1", 10, 0);
    build.Point("y2", 30, 0);
    build.Point("inner", 20, 20);
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // Picks the points, answers the angle editor and right-clicks; the new piece, or null.
  GPattern* Spread(std::initializer_list<const char*> names, const char* angles) {
    const int before = PieceCount();
    if (angles) dialogs.Queue(angles);
    for (const char* name : names) Click(tool, name);
    MoveLocal(tool, 20, 20);
    const GPoint g = Global(20, 20);
    RClickAt(tool, g.x, g.y);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }
  static GPoint Turned(const GPoint& p, const GPoint& centre, double degrees) {
    GPoint q;
    GMath::Rotate(q.x, q.y, p, centre, degrees * M_PI / 180);
    return q;
  }
  GPoint* CarriedFrom(GPattern* made, GPoint* base) { return one_cut::DerivedFrom<GSourceLikePoint>(made, base, 0); }
  // The corners of the plies, in order: each an opening (the two images of X, where its foot
  // lands in the part after and before it).
  static std::vector<std::vector<GPoint*>> Openings(GPattern* made) {
    std::vector<std::vector<GPoint*>> openings;
    for (int i = 0; i < made->GetPlyCount(); ++i) {
      GSource* record = made->GetPly(i)->GetSource();
      std::vector<GPoint*> corners;
      for (int k = 0; k < record->GetSrcCount(); ++k) corners.push_back(static_cast<GPoint*>(record->GetAtSrc(k)));
      openings.push_back(corners);
    }
    return openings;
  }
  static int Count(GPattern* made, bool (*match)(GObject*)) {
    int n = 0;
    for (GObject* o : made->GetObjects()) n += match(o) ? 1 : 0;
    return n;
  }

  GPoint *l, *r;
  GPoint* x[3];
  GToolMutiMidSpreadPattern tool{&doc, &view};
};

// The part before the first cut turns about P0, the part after the last about P1, every strip
// moves rigidly onto the bent middle curve; the middle line's ends and the other side stay.
// Picked in any order, the cut points are sorted along the outline, and P0 and P1 exchanged
// when the outline runs from P1 to P0: the angle at L turns the part next to L.
TEST_F(MiddleSpreadTest, EndPartsTurnAboutTheEndsAndEveryStripMovesRigidly) {
  struct Case {
    std::initializer_list<const char*> picks;
    const char* angles;
    double atL, atR;  // the angles, as they apply at L and at R
  } const cases[] = {
      {{"L", "R", "x1", "x2", "x3"}, "ok", -15, 15},
      {{"R", "L", "x3", "x1", "x2"}, "ok", -15, 15},
      {{"L", "R", "x2", "x3", "x1"}, "10 -20", 10, -20},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(*k.picks.begin()) + " first, angles " + k.angles);
    GPattern* made = Spread(k.picks, k.angles);
    ASSERT_NE(made, nullptr);
    ExpectDerivedPiece(made, piece, "中间展开");
    EXPECT_EQ(tool.GetPicks().GetSize(), 0);

    // Each cut runs along the perpendicular from X to the middle line, and opens.
    const std::vector<std::vector<GPoint*>> openings = Openings(made);
    ASSERT_EQ(openings.size(), 3u);
    GPoint* feet[3];
    for (int i = 0; i < 3; ++i) {
      const std::vector<GPoint*>& o = openings[static_cast<size_t>(i)];
      ASSERT_EQ(o.size(), 4u);
      EXPECT_TRUE(o[0]->GetSource()->Is<GSourceLikePoint>() && o[0]->GetSource()->GetAtSrc(0) == x[i]);
      EXPECT_TRUE(o[3]->GetSource()->Is<GSourceLikePoint>() && o[3]->GetSource()->GetAtSrc(0) == x[i]);
      feet[i] = static_cast<GPoint*>(o[0]->GetSource()->GetAtSrc(i == 2 ? 2 : 1));
      EXPECT_POINT_NEAR(*feet[i], GPoint(10.0 * (i + 1), 10), kTol) << "foot " << i;
      EXPECT_EQ(LinesBetween(made, o[1], o[0]), 1) << "cut edge after x" << i + 1;
      EXPECT_EQ(LinesBetween(made, o[2], o[3]), 1) << "cut edge before x" << i + 1;
    }
    // The turned feet f and g: F1 turned about L, F3 about R.
    GPoint* f = openings[0][2];
    GPoint* g = openings[2][1];
    EXPECT_POINT_NEAR(*f, Turned(GPoint(10, 10), *l, k.atL), kTol);
    EXPECT_POINT_NEAR(*g, Turned(GPoint(30, 10), *r, k.atR), kTol);
    // The end parts: B turns about L, C about R, and so do the images of x1 and x3 there.
    EXPECT_POINT_NEAR(*CarriedFrom(made, b), Turned(*b, *l, k.atL), kTol);
    EXPECT_POINT_NEAR(*CarriedFrom(made, c), Turned(*c, *r, k.atR), kTol);
    EXPECT_POINT_NEAR(*openings[0][3], Turned(*x[0], *l, k.atL), kTol);
    EXPECT_POINT_NEAR(*openings[2][0], Turned(*x[2], *r, k.atR), kTol);
    // Each strip, between two cuts, keeps its shape: its two cut points and their feet.
    for (int i = 0; i < 2; ++i) {
      ExpectRigid({x[i], x[i + 1], feet[i], feet[i + 1]},
                  {openings[static_cast<size_t>(i)][0], openings[static_cast<size_t>(i) + 1][3],
                   openings[static_cast<size_t>(i)][1], openings[static_cast<size_t>(i) + 1][2]},
                  kTol);
    }
    // The other side stays: the piece's own A, D, L and R are on the new outline.
    const std::vector<GObject*> m = Members(made);
    for (GPoint* kept : {a, d, l, r}) EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
    // The middle curve runs through L, f, g and R.
    int curves = 0;
    for (GObject* o : made->GetObjects()) {
      if (!o->Is<GCurve>()) continue;
      ++curves;
      GCurveSource* record = static_cast<GCurve*>(o)->GetCurveSource();
      ASSERT_EQ(record->GetPointSize(), 4);
      EXPECT_EQ(record->GetAtPoint(0), l);
      EXPECT_EQ(record->GetAtPoint(1), f);
      EXPECT_EQ(record->GetAtPoint(2), g);
      EXPECT_EQ(record->GetAtPoint(3), r);
    }
    EXPECT_EQ(curves, 1);
    // Two flag points per opening, at its first and last corner.
    ASSERT_EQ(made->GetFlagPointCount(), 6);
    for (int i = 0; i < 6; ++i) {
      GSource* flag = made->GetFlagPoint(i)->GetSource();
      ASSERT_TRUE(flag && flag->Is<GOuterFlagSource>());
      EXPECT_EQ(flag->GetAtSrc(1), openings[static_cast<size_t>(i / 2)][i % 2 == 0 ? 0 : 3]);
    }
    EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  }
}

// One cut point: no strips; the part before it turns about P0, the part after it about P1, and
// its opening runs from f to g.
TEST_F(MiddleSpreadTest, OneCutPointHasNoStrips) {
  GPattern* made = Spread({"L", "R", "x2"}, "ok");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Count(made, [](GObject* o) { return o->GetSource() && o->GetSource()->Is<GCurveSlipPointSource>(); }), 0);
  const std::vector<std::vector<GPoint*>> openings = Openings(made);
  ASSERT_EQ(openings.size(), 1u);
  const std::vector<GPoint*>& o = openings[0];
  EXPECT_TRUE(o[1]->GetSource()->Is<GSourceRotatePoint>() && o[1]->GetSource()->GetAtSrc(0) == r);  // g
  EXPECT_TRUE(o[2]->GetSource()->Is<GSourceRotatePoint>() && o[2]->GetSource()->GetAtSrc(0) == l);  // f
  EXPECT_POINT_NEAR(*o[2], Turned(GPoint(20, 10), *l, -15), kTol);
  EXPECT_POINT_NEAR(*o[1], Turned(GPoint(20, 10), *r, 15), kTol);
  EXPECT_POINT_NEAR(*o[3], Turned(*x[1], *l, -15), kTol);
  EXPECT_POINT_NEAR(*o[0], Turned(*x[1], *r, 15), kTol);
  EXPECT_POINT_NEAR(*CarriedFrom(made, b), Turned(*b, *l, -15), kTol);
  EXPECT_POINT_NEAR(*CarriedFrom(made, c), Turned(*c, *r, 15), kTol);
  EXPECT_EQ(made->GetFlagPointCount(), 2);
  // The angles are parameters of the new piece: a new angle turns the part further.
  std::vector<GData*> angles;
  for (GObject* obj : made->GetObjects()) {
    if (obj->Is<GData>()) angles.push_back(static_cast<GData*>(obj));
  }
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_DOUBLE_EQ(angles[0]->GetValue(), -15);
  EXPECT_DOUBLE_EQ(angles[1]->GetValue(), 15);
  angles[0]->SetValue(-30);
  doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*CarriedFrom(made, b), Turned(*b, *l, -30), kTol);
}

// Cut points below the middle line: the list turns so that they lie between P0 and P1; the
// side above stays.
TEST_F(MiddleSpreadTest, CutPointsOnTheOtherSideMoveThatSide) {
  GPattern* made = Spread({"L", "R", "y1", "y2"}, "ok");
  ASSERT_NE(made, nullptr);
  const std::vector<GObject*> m = Members(made);
  for (GPoint* kept : {b, c, l, r}) EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
  const std::vector<std::vector<GPoint*>> openings = Openings(made);
  ASSERT_EQ(openings.size(), 2u);
  // A turns about L by the angle of the end where the list meets it first.
  GPoint* turnedA = CarriedFrom(made, a);
  GPoint* turnedD = CarriedFrom(made, d);
  ASSERT_TRUE(turnedA && turnedD);
  EXPECT_NEAR(GMath::Distance(*turnedA, *l), GMath::Distance(*a, *l), kTol);
  EXPECT_NEAR(GMath::Distance(*turnedD, *r), GMath::Distance(*d, *r), kTol);
  EXPECT_GT(GMath::Distance(*turnedA, *a), 1.0);
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

TEST_F(MiddleSpreadTest, TheSpreadFollowsAMovedCutPointAndUndoGivesTheDocumentBack) {
  const std::vector<unsigned char> before = Bytes();
  GPattern* made = Spread({"L", "R", "x1", "x2", "x3"}, "ok");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  x[1]->x = 24;
  doc.AutoCreateAll();
  const std::vector<std::vector<GPoint*>> openings = Openings(made);
  EXPECT_POINT_NEAR(*static_cast<GPoint*>(openings[1][0]->GetSource()->GetAtSrc(1)), GPoint(24, 10), kTol);
  ExpectRigid({x[0], x[1]}, {openings[0][0], openings[1][3]}, kTol);
  x[1]->x = 20;
  doc.AutoCreateAll();
  ExpectUndoRedoBytes(before);
}

TEST_F(MiddleSpreadTest, WhatCannotMakeASpreadLeavesTheDocumentUnchanged) {
  const std::vector<unsigned char> snapshot = Bytes();
  struct Case {
    const char* what;
    std::initializer_list<const char*> picks;
    const char* answer;  // null: no dialog may open
    size_t refused = 0;
  } const cases[] = {
      {"the middle line alone", {"L", "R"}, nullptr},
      {"a single point", {"L"}, nullptr},
      {"cancelled angles", {"L", "R", "x1", "x2"}, "cancel"},
      {"a refused angle", {"L", "R", "x1"}, "1 2 3", 1},
      {"cut points on both sides", {"L", "R", "x1", "y1"}, nullptr},
      {"a cut point on an end of the middle line", {"L", "R", "x1", "L"}, nullptr},
      {"a cut point off the outline", {"L", "R", "inner"}, nullptr},
      {"a cut point twice", {"L", "R", "x1", "x2", "x1"}, nullptr},
  };
  for (const Case& k : cases) {
    dialogs.ClearLog();
    EXPECT_EQ(Spread(k.picks, k.answer), nullptr) << k.what;
    EXPECT_EQ(dialogs.GetOpened().size(), k.answer ? 1u : 0u) << k.what;
    EXPECT_EQ(TakeRefusedAnswers().size(), k.refused) << k.what;
    EXPECT_EQ(tool.GetPicks().GetSize(), 0) << k.what;
    EXPECT_EQ(doc.IsModified(), 0) << k.what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << k.what;
    EXPECT_EQ(Bytes(), snapshot) << k.what;
  }
  EXPECT_EQ(PieceCount(), 1);
}

// The settings: a ply and two flags per opening with AutoPly; with AutoCorrectPleat the
// outline is trued at each opening and stays sound.
TEST_F(MiddleSpreadTest, SettingsRecordAndTrueTheOpenings) {
  struct Case {
    int autoPly, autoCorrectPleat;
  } const cases[] = {{0, 0}, {1, 1}, {0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE("AutoPly " + std::to_string(k.autoPly) + ", AutoCorrectPleat " + std::to_string(k.autoCorrectPleat));
    GetSysSetting()->AutoPly = k.autoPly;
    GetSysSetting()->AutoCorrectPleat = k.autoCorrectPleat;
    GPattern* made = Spread({"L", "R", "x1", "x3"}, "10 -10");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPlyCount(), 2 * k.autoPly);
    EXPECT_EQ(made->GetFlagPointCount(), 4 * k.autoPly);
    EXPECT_EQ(doc.AutoCreateAll().failed, 0);
    EXPECT_EQ(made->GetOutlineSource()->GetStatus(), GSourceStatus::Ok);
    EXPECT_TRUE(made->IsFinite());
    const std::vector<GObject*> m = Members(made);
    for (GPoint* kept : {a, d, l, r}) EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end());
  }
}

TEST_F(MiddleSpreadTest, FeedbackDrawsTheMiddleLineAndThePerpendiculars) {
  struct Case {
    std::initializer_list<const char*> picks;
    int dotted;
  } const cases[] = {
      {{"L"}, 0},              // the middle line to the pointer
      {{"L", "R"}, 1},         // and the pointer's perpendicular
      {{"L", "R", "x1"}, 2},   // x1's and the pointer's
  };
  for (const Case& k : cases) {
    for (const char* name : k.picks) Click(tool, name);
    MoveLocal(tool, 20, 20);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    const std::vector<const GRecordedPrimitive*> lines = dc.OfKind(GPrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 1u + k.dotted) << k.picks.size() << " picks";
    EXPECT_EQ(lines[0]->pen.GetStyle(), PS_SOLID);
    for (size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->pen.GetStyle(), PS_DOT);
      EXPECT_EQ(lines[i]->pen.GetColor(), RGB(100, 100, 255));
      EXPECT_NEAR(lines[i]->local[0].y, 10, kTol);  // from the foot on the middle line
    }
    if (k.picks.size() == 3) {
      EXPECT_NEAR(lines[1]->local[0].x, 10, kTol);
    }
    tool.Exit();
  }
}
}  // namespace
