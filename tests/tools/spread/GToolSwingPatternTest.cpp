/*
 * Drives the swing tool with simulated clicks on a fresh 60 x 80 panel for each test and checks
 * the piece that comes out. The helper Swing clicks a cut path, a half and an end position, then
 * hands back the new piece or null. Turned and Moved find the images of source points through the
 * records they derive from, and TurnDegrees measures the angle between a point and its image about
 * the pivot. The tests cover the geometry, the ply, a later edit of the source, undo, and input
 * that must leave the document as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/objects/GCurve.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceRotatePoint.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/ToolFixture.h"
#include "tools/spread/OneCutPieceChecks.h"
#include "tools/spread/GToolSwingPattern.h"

namespace {
constexpr double kTol = 1e-9;
using one_cut::DerivedFrom;
using one_cut::HalfCase;
using one_cut::Holds;
using one_cut::Members;
using Stage = GToolSwingPattern::Stage;

class SwingTest : public ToolFixture {
 protected:
  // A panel 60 x 80 running clockwise (A-B up the centre, B-C the waist, C-D the side, D-A the
  // hem). The pivot t is on the waist, the end point u on the hem; inner points p and q with
  // an inner curve k from p to q through the free point g make a path t, p, k, q, u.
  void SetUp() override {
    // Set before each test because the ply test raises AutoPly to 1 and does not put it back.
    GetSysSetting()->AutoCorrectPleat = 0;
    GetSysSetting()->AutoPly = 0;
    view.SetViewState(1);
    // The origin offset keeps local and global positions apart: t at local (24, 80) lies at global
    // (74, 90).
    GPieceBuilder build(doc, "panel", GCoordinate(50, 10, 0));
    a = build.Point("A", 0, 0);
    b = build.Point("B", 0, 80);
    c = build.Point("C", 60, 80);
    d = build.Point("D", 60, 0);
    t = build.Point("t", 24, 80);
    u = build.Point("u", 30, 0);
    p = build.Point("p", 28, 60);
    q = build.Point("q", 26, 20);
    k = build.Curve("k", {{p, 0}, {build.FreePoint("g", 32, 40), 6}, {q, 0}});
    piece = build.Outline({a, b, c, d});
    doc.AutoCreateAll();
    Start(piece);
    tool.Enter();
  }

  // The path (point names, or "k" for the curve), the half chosen at (hx, hy), the swing ended
  // a little further on; the answer is queued for the angle editor.
  GPattern* Swing(std::initializer_list<const char*> path, double hx, double hy, const char* answer) {
    // The new piece is looked up at the old count, so with one piece before, it is Piece(1).
    const int before = PieceCount();
    for (const char* name : path) {
      if (std::string(name) == "k") {
        // The middle sample is clicked because the curve's ends coincide with the points p and q.
        ClickLocal(tool, k->GetX(k->GetSize() / 2), k->GetY(k->GetSize() / 2));
      } else {
        Click(tool, name);
      }
    }
    // Leaves before an answer is queued, so a path that was not accepted leaves none behind for a
    // later editor.
    if (tool.GetStage() != Stage::HalfChoice) return nullptr;
    MoveLocal(tool, hx, hy);
    ClickLocal(tool, hx, hy);
    MoveLocal(tool, hx + 2, hy + 3);
    // Must come before the last click, which opens the editor that takes the answer.
    dialogs.Queue(answer);
    ClickLocal(tool, hx + 2, hy + 3);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }

  static GPoint* Turned(GPattern* made, const GPoint* base) { return DerivedFrom<GSourceRotatePoint>(made, base, 1); }
  static GPoint* Moved(GPattern* made, const GPoint* base) { return DerivedFrom<GSourceLikePoint>(made, base, 0); }
  // The turn about the pivot from `from` to `to`, in degrees.
  double TurnDegrees(const GPoint& from, const GPoint& to) const {
    // The difference of two atan2 values can be off by a full turn, and the remainder brings it
    // back to -180..180 degrees. B lies at 180 degrees from the pivot; turned by 10 it reads as
    // -170, and the raw difference of -350 becomes 10.
    const double turn = std::atan2(to.y - t->y, to.x - t->x) - std::atan2(from.y - t->y, from.x - t->x);
    return GMath::Degree(std::remainder(turn, 2 * M_PI));
  }

  GPoint *a, *b, *c, *d, *t, *u, *p, *q;
  GCurve* k;
  GPattern* piece;
  GToolSwingPattern tool{&doc, &view};
};


class SwingHalfTest : public SwingTest, public testing::WithParamInterface<HalfCase> {};

// The pivot stays, the chosen half turns about it by the angle answered, and the opening is
// one straight edge from the end point to its turned image.
TEST_P(SwingHalfTest, ChosenHalfTurnsAboutThePivotByTheAngle) {
  const HalfCase& h = GetParam();
  GPattern* made = Swing({"t", "u"}, h.x, h.y, "10");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), CString("平移"));
  EXPECT_EQ(tool.GetStage(), Stage::Idle);
  EXPECT_TRUE(Holds(made, t));
  EXPECT_TRUE(Holds(made, u));
  GPoint* e = Turned(made, u);
  ASSERT_NE(e, nullptr);
  // Equal distance and a turn of 10 degrees together fix the image to a single position on the
  // circle about the pivot.
  EXPECT_NEAR(GMath::Distance(*e, *t), GMath::Distance(*u, *t), kTol);
  EXPECT_NEAR(TurnDegrees(*u, *e), 10, kTol);
  const std::vector<GObject*> m = Members(made);
  const auto at = std::find(m.begin(), m.end(), u);
  ASSERT_NE(at, m.end());
  // The image may come before or after u, depending on the half that moves; the bounds are tested
  // first so that neither neighbour is read outside the list.
  EXPECT_TRUE((at + 1 != m.end() && *(at + 1) == e) || (at != m.begin() && *(at - 1) == e));

  const std::vector<GPoint*> moving = h.sideHalf ? std::vector<GPoint*>{c, d} : std::vector<GPoint*>{a, b};
  const std::vector<GPoint*> staying = h.sideHalf ? std::vector<GPoint*>{a, b} : std::vector<GPoint*>{c, d};
  for (GPoint* s : staying) EXPECT_TRUE(Holds(made, s)) << s->GetName().GetString();
  for (GPoint* s : moving) {
    GPoint* image = Moved(made, s);
    ASSERT_NE(image, nullptr) << s->GetName().GetString();
    EXPECT_NEAR(GMath::Distance(*image, *t), GMath::Distance(*s, *t), kTol) << s->GetName().GetString();
    // The expected sign is the same for both halves: +10 is anticlockwise with y upwards,
    // whichever side was chosen.
    EXPECT_NEAR(TurnDegrees(*s, *image), 10, kTol) << s->GetName().GetString();
  }
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
}

// At y = 40 the cut from (24, 80) to (30, 0) passes x = 27, so a click at x = 45 falls in the side
// half and one at x = 8 in the centre half.
INSTANTIATE_TEST_SUITE_P(Halves, SwingHalfTest,
                         testing::Values(HalfCase{"SideHalf", 45, 40, true}, HalfCase{"CentreHalf", 8, 40, false}),
                         [](const testing::TestParamInfo<HalfCase>& info) { return info.param.what; });

TEST_F(SwingTest, PathThroughInnerPointsAndACurveGivesTheStraightCutsPiece) {
  GPattern* straight = Swing({"t", "u"}, 45, 40, "10");
  ASSERT_NE(straight, nullptr);
  // Cuts the same source piece again, with the first result still in the document.
  GPattern* winding = Swing({"t", "p", "k", "q", "u"}, 50, 40, "10");
  ASSERT_NE(winding, nullptr);
  // Stops here on unequal sizes, since the loop reads both contours with one index.
  ASSERT_EQ(winding->GetSize(), straight->GetSize());
  for (int i = 0; i < straight->GetSize(); ++i) {
    EXPECT_POINT_NEAR(GPoint(winding->GetX(i), winding->GetY(i)), GPoint(straight->GetX(i), straight->GetY(i)), kTol)
        << "contour sample " << i;
  }
}

TEST_F(SwingTest, AutoPlyListsThePivotTwiceWithThreeFlags) {
  // Has to follow SetUp, which sets this to 0, and precede the swing that reads it.
  GetSysSetting()->AutoPly = 1;
  GPattern* made = Swing({"t", "u"}, 45, 40, "10");
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->GetPlyCount(), 1);
  GSource* ply = made->GetPly(0)->GetSource();
  ASSERT_TRUE(ply && ply->Is<GPlySource>());
  const std::vector<GObject*> corners{ply->GetAtSrc(0), ply->GetAtSrc(1), ply->GetAtSrc(2), ply->GetAtSrc(3)};
  // The opening is a triangle but the record has four corner slots, so the pivot fills the two
  // middle ones.
  EXPECT_EQ(corners, (std::vector<GObject*>{Turned(made, u), t, t, u}));
  EXPECT_EQ(made->GetFlagPointCount(), 3);
}

TEST_F(SwingTest, NewPieceFollowsAMovedSourcePoint) {
  GPattern* made = Swing({"t", "u"}, 45, 40, "10");
  ASSERT_NE(made, nullptr);
  // D goes from (60, 0) to (64, -3), which lengthens its distance to the pivot from about 87.7 to
  // 92.1; the image must take up the new distance after the rebuild.
  d->x = 64;
  d->y = -3;
  doc.AutoCreateAll();
  GPoint* image = Moved(made, d);
  EXPECT_NEAR(GMath::Distance(*image, *t), GMath::Distance(*d, *t), kTol);
  EXPECT_NEAR(TurnDegrees(*d, *image), 10, kTol);
}

TEST_F(SwingTest, UndoAndRedoGiveBackTheSameBytes) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  ASSERT_NE(Swing({"t", "u"}, 45, 40, "10"), nullptr);
  const std::vector<unsigned char> after = PieceDocument::Snapshot(doc);
  // The count is 1 before a swing, so the whole command is a single step and one Undo takes all of
  // it back.
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), after);
}

TEST_F(SwingTest, RefusalsAndCancelsChangeNothing) {
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  auto expectUnchanged = [&](const char* what, Stage stage) {
    EXPECT_EQ(tool.GetStage(), stage) << what;
    EXPECT_EQ(PieceDocument::Snapshot(doc), before) << what;
    EXPECT_EQ(doc.IsModified(), 0) << what;
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1) << what;
    EXPECT_EQ(PieceCount(), 1) << what;
  };
  Click(tool, "p");
  expectUnchanged("a pivot off the outline", Stage::Idle);
  Click(tool, "t");
  ClickLocal(tool, k->GetX(k->GetSize() / 2), k->GetY(k->GetSize() / 2));
  expectUnchanged("a curve that does not hold the pivot", Stage::Path);
  // The refused curve added no pick, and the second click on the pivot below must not add one
  // either.
  EXPECT_EQ(tool.GetPicks().GetSize(), 2);
  Click(tool, "t");
  EXPECT_EQ(tool.GetPicks().GetSize(), 2);
  Click(tool, "u");
  // x = 80 lies beyond the panel's right edge at 60, so the stage must stay at the choice of a
  // half.
  ClickLocal(tool, 80, 40);
  expectUnchanged("a click outside both halves", Stage::HalfChoice);
  const GPoint g = Global(45, 40);
  RClickAt(tool, g.x, g.y);
  expectUnchanged("a right click", Stage::Idle);
  EXPECT_TRUE(piece->HasObject(t) && piece->HasObject(u));

  // Needs the idle tool left by the right click, as Swing starts again from the pivot.
  EXPECT_EQ(Swing({"t", "u"}, 45, 40, "cancel"), nullptr);
  expectUnchanged("a cancelled angle", Stage::Idle);
}

}  // namespace
