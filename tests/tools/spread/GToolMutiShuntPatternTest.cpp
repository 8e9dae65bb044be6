#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OneCutPieceChecks.h"
#include "PanelFixture.h"
#include "SpreadPieceChecks.h"
#include "app/GPieceBuilder.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceShiftPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "tools/spread/GToolMutiShuntPattern.h"

namespace {
constexpr double kTol = 1e-9;
using one_cut::Members;

// A panel 40 x 30, A-B-C-D clockwise from the origin, with p and q in the middle of the top and
// of the bottom edge (not outline members): the cut p-q splits it into the left half A, B
// and the right half C, D. `inner` lies inside the left half.
class ShuntTest : public PanelFixture {
 protected:
  void SetUp() override {
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    BuildPanel(build);
    p = build.Point("p", 20, 30);
    q = build.Point("q", 20, 0);
    build.Point("inner", 10, 10);
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // Picks the two points, clicks at the local point with the dialog answered; the new piece or
  // null.
  GPattern* Shunt(const char* first, const char* second, double lx, double ly, const char* answer) {
    const int before = PieceCount();
    Click(tool, first);
    Click(tool, second);
    MoveLocal(tool, lx, ly);
    if (answer) dialogs.Queue(answer);
    ClickLocal(tool, lx, ly);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }
  GPoint* CarriedFrom(GPattern* made, GPoint* base) { return one_cut::DerivedFrom<GSourceLikePoint>(made, base, 0); }
  // The shifted images of the cut ends, on the new outline.
  static std::vector<GPoint*> Shifted(GPattern* made) {
    std::vector<GPoint*> shifted;
    for (GObject* o : Members(made)) {
      if (o->Is<GPoint>() && o->GetSource() && o->GetSource()->Is<GSourceShiftPoint>()) {
        shifted.push_back(static_cast<GPoint*>(o));
      }
    }
    return shifted;
  }

  GPoint *p, *q;
  GToolMutiShuntPattern tool{&doc, &view};
};

// The chosen half slides by the shift along the cut p -> q (downwards) and across it (to the
// right of p -> q: towards A's side, -x); the other half stays; each cut end and its shifted
// image are joined by a straight edge of the outline. The half is the one clicked in unless
// the answer names one.
TEST_F(ShuntTest, TheChosenHalfMovesAlongAndAcrossTheCut) {
  struct Case {
    const char* what;
    double lx, ly;
    const char* answer;
    bool rightHalf;
    double along, across;
  } const cases[] = {
      {"the right half clicked", 30, 15, "3 -2", true, 3, -2},
      {"the left half clicked", 10, 15, "3 2", false, 3, 2},
      {"the right half clicked, half 2 answered", 30, 15, "0 4 2", false, 0, 4},
      {"a click outside both halves offers half 1", 60, 15, "-5", true, -5, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    dialogs.ClearLog();
    GPattern* made = Shunt("p", "q", k.lx, k.ly, k.answer);
    ASSERT_NE(made, nullptr);
    ExpectDerivedPiece(made, piece, "平移");
    EXPECT_EQ(tool.GetPicks().GetSize(), 0);
    EXPECT_EQ(dialogs.GetOpened().size(), 1u);
    const GPoint shift(-k.across, -k.along);  // along (0, -1), across to its right (-1, 0)
    const std::vector<GObject*> m = Members(made);
    for (GPoint* moved : k.rightHalf ? std::vector<GPoint*>{c, d} : std::vector<GPoint*>{a, b}) {
      GPoint* image = CarriedFrom(made, moved);
      ASSERT_NE(image, nullptr) << moved->GetName().str();
      EXPECT_POINT_NEAR(*image, GPoint(moved->x + shift.x, moved->y + shift.y), kTol);
    }
    for (GPoint* kept : k.rightHalf ? std::vector<GPoint*>{a, b} : std::vector<GPoint*>{c, d}) {
      EXPECT_NE(std::find(m.begin(), m.end(), kept), m.end()) << kept->GetName().str();
    }
    const std::vector<GPoint*> shifted = Shifted(made);
    ASSERT_EQ(shifted.size(), 2u);
    for (GPoint* image : shifted) {
      auto* end = static_cast<GPoint*>(image->GetSource()->GetAtSrc(2));
      EXPECT_POINT_NEAR(*image, GPoint(end->x + shift.x, end->y + shift.y), kTol);
      const auto at = std::find(m.begin(), m.end(), image);
      const bool besideEnd = (at != m.begin() && *(at - 1) == end) || (at + 1 != m.end() && *(at + 1) == end);
      EXPECT_TRUE(besideEnd) << "the opening at " << end->GetName().str() << " is a straight edge";
      EXPECT_EQ(spread_checks::LinesBetween(made, end, image), 1);
    }
    EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  }
}

TEST_F(ShuntTest, TheNewPieceFollowsItsSourceAndUndoGivesTheDocumentBack) {
  const std::vector<unsigned char> before = Bytes();
  GPattern* made = Shunt("p", "q", 30, 15, "3 -2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  c->y = 34;
  doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*CarriedFrom(made, c), GPoint(42, 31), kTol);
  // The shift's lengths are values of the new piece.
  std::vector<GData*> values;
  for (GObject* o : made->GetObjects()) {
    if (o->Is<GData>()) values.push_back(static_cast<GData*>(o));
  }
  ASSERT_EQ(values.size(), 2u);
  values[0]->SetValue(5);
  doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*CarriedFrom(made, d), GPoint(42, -5), kTol);
  values[0]->SetValue(3);
  c->y = 30;
  doc.AutoCreateAll();
  ExpectUndoRedoBytes(before);
}

// The dialog changes nothing unless it moves a half; the tool then marks nothing modified.
TEST_F(ShuntTest, WhatMovesNothingLeavesTheDocumentUnchanged) {
  const std::vector<unsigned char> snapshot = Bytes();
  struct Case {
    const char* what;
    const char* first;
    const char* second;
    const char* answer;
    size_t refused = 0;
  } const cases[] = {
      {"cancel", "p", "q", "cancel"},
      {"no shift", "p", "q", "ok"},
      {"a zero shift", "p", "q", "0 0"},
      {"half 3", "p", "q", "1 1 3", 1},
      {"four values", "p", "q", "1 1 1 1", 1},
      {"not a number", "p", "q", "abc", 1},
  };
  for (const Case& k : cases) {
    dialogs.ClearLog();
    EXPECT_EQ(Shunt(k.first, k.second, 30, 15, k.answer), nullptr) << k.what;
    EXPECT_EQ(dialogs.GetOpened().size(), 1u) << k.what;
    EXPECT_EQ(TakeRefusedAnswers().size(), k.refused) << k.what;
    EXPECT_EQ(tool.GetPicks().GetSize(), 0) << k.what;
    EXPECT_EQ(doc.IsModified(), 0) << k.what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << k.what;
    EXPECT_EQ(Bytes(), snapshot) << k.what;
  }
}

TEST_F(ShuntTest, ASecondPointThatDoesNotSplitTheOutlineKeepsTheFirst) {
  Click(tool, "p");
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kFirstPoint);
  Click(tool, "p");  // P0 again
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kFirstPoint);
  Click(tool, "C");  // along the top edge: no chord across the piece
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kFirstPoint);
  EXPECT_EQ(tool.GetPicks().GetAt(0), p);
  ClickLocal(tool, 15, 20);  // on no point
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kFirstPoint);
  Click(tool, "q");
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kHalves);
  EXPECT_EQ(tool.GetPicks().GetAt(1), q);
  EXPECT_EQ(tool.IsIdeal(), 0);
  const GPoint g = Global(30, 15);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  // A first point inside the piece: the line from it splits nothing.
  Click(tool, "inner");
  Click(tool, "q");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMutiShuntPattern::kFirstPoint);
  EXPECT_TRUE(dialogs.GetOpened().empty());
}

TEST_F(ShuntTest, AFirstClickSelectsThePieceUnderIt) {
  GPieceBuilder build(doc, "other", GCoordinate(200, 0, 0));
  GPattern* other = build.Outline({build.Point("u", 0, 0), build.Point("v", 10, 0), build.Point("w", 10, 10)});
  doc.AutoCreateAll();
  ClickAt(tool, 207, 3);  // inside the other piece
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  ClickAt(tool, 150, 150);  // on nothing at all
  EXPECT_EQ(doc.GetCurrPattern(), nullptr);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
}

TEST_F(ShuntTest, FeedbackDrawsTheCut) {
  Click(tool, "p");
  MoveLocal(tool, 25, 5);
  GRecordingDC first;
  tool.OnDraw(&first);
  ASSERT_EQ(first.OfKind(GPrimitiveKind::Line).size(), 1u);
  const GRecordedPrimitive& rubber = *first.OfKind(GPrimitiveKind::Line).front();
  EXPECT_EQ(rubber.pen.GetColor(), RGB(100, 100, 255));
  EXPECT_POINT_NEAR(GPoint(rubber.local[1].x, rubber.local[1].y), GPoint(25, 5), 0);
  Click(tool, "q");
  MoveLocal(tool, 30, 15);
  GRecordingDC halves;
  tool.OnDraw(&halves);
  ASSERT_EQ(halves.OfKind(GPrimitiveKind::Line).size(), 1u);
  const GRecordedPrimitive& cut = *halves.OfKind(GPrimitiveKind::Line).front();
  EXPECT_POINT_NEAR(GPoint(cut.local[0].x, cut.local[0].y), *p, 0);
  EXPECT_POINT_NEAR(GPoint(cut.local[1].x, cut.local[1].y), *q, 0);
}
}  // namespace
