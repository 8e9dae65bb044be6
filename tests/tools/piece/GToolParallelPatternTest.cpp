#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "host/objects/GComLine.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "host/sources/GTwoPlySource.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/UnchangedDocument.h"
#include "tools/piece/GToolParallelPattern.h"
#include "tools/piece/PathPieceFixture.h"
#include "tools/spread/OneCutPieceChecks.h"

namespace {
using Stage = GToolSeparatePattern::Stage;
constexpr double kTol = 1e-9;
using one_cut::DerivedFrom;
using one_cut::Holds;

// The unit normal to the left of from -> to.
GPoint LeftNormal(const GPoint& from, const GPoint& to) {
  const double length = GMath::Distance(from, to);
  return GPoint(-(to.y - from.y) / length, (to.x - from.x) / length);
}

GPoint Plus(const GPoint& p, const GPoint& offset, double times = 1.0) {
  return GPoint(p.x + times * offset.x, p.y + times * offset.y);
}

class ParallelTest : public PathPieceTest {
 protected:
  void SetUp() override {
    PathPieceTest::SetUp();
    GetSysSetting()->AutoPly = 0;
    GetSysSetting()->AutoCorrectPleat = 0;
  }

  // Traces the path, chooses the half at `inHalf`, drags by (dx, dy) and drops, all in the
  // piece's coordinates, with `answer` queued for the length editor. The new piece, or null.
  GPattern* Push(const std::vector<std::string>& path, GPoint inHalf, double dx, double dy,
                 const char* answer = "ok") {
    const int before = PieceCount();
    TraceAndChoose(tool, path, inHalf);
    MoveLocal(tool, inHalf.x + dx, inHalf.y + dy);
    dialogs.Queue(answer);
    ClickLocal(tool, inHalf.x + dx, inHalf.y + dy);
    return PieceCount() == before + 1 ? Piece(before) : nullptr;
  }

  static GData* Length(GPattern* made) {
    for (GObject* o : made->GetObjects()) {
      if (o->Is<GData>() && o->GetName() == CString(GToolParallelPattern::kLengthName)) return static_cast<GData*>(o);
    }
    return nullptr;
  }

  // The outline member standing across the chord at `end` (M at P1, H at Pk), and the image of
  // a member of the moved half.
  static GPoint* Across(GPattern* made, const GPoint* end) { return DerivedFrom<GSourceVertPoint>(made, end, 2); }
  static GPoint* ImageOf(GPattern* made, const GPoint* base) { return DerivedFrom<GSourceLikePoint>(made, base, 0); }

  // Every contour sample of the new piece lies on the piece's contour or on the path as they
  // are, or pushed by `push`, or on one of the two bridging edges.
  void ExpectPushedContour(GPattern* made, const GPolyline& path, const GPoint& first, const GPoint& last,
                           const GPoint& push) {
    ASSERT_GT(made->GetSize(), 3);
    GPolyline bridges;
    for (const GPoint& p : {first, Plus(first, push)}) bridges.AddPoint(p.x, p.y);
    GPolyline otherBridge;
    for (const GPoint& p : {last, Plus(last, push)}) otherBridge.AddPoint(p.x, p.y);
    for (int k = 0; k < made->GetSize(); ++k) {
      const double px = made->GetX(k), py = made->GetY(k);
      const double bx = px - push.x, by = py - push.y;
      const bool staying = piece->HitDistance(px, py) < 1e-6 || path.HitDistance(px, py) < 1e-6;
      const bool pushed = piece->HitDistance(bx, by) < 1e-6 || path.HitDistance(bx, by) < 1e-6;
      const bool bridging = bridges.HitDistance(px, py) < 1e-6 || otherBridge.HitDistance(px, py) < 1e-6;
      EXPECT_TRUE(staying || pushed || bridging) << "sample " << k << " (" << px << ", " << py << ")";
    }
  }

  GToolParallelPattern tool{&doc, &view};
};

// A path, the half chosen, and the outline points that move with it and that stay.
struct PushCase {
  const char* what;
  std::vector<std::string> path;
  GPoint inHalf;
  double dx, dy;
  std::vector<std::string> moving, staying;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.what; }

class ParallelPushTest : public ParallelTest, public testing::WithParamInterface<PushCase> {};

// The chosen half is carried by the length across the chord P1-Pk that the drag gives; the
// other half keeps the piece's own points; P1 and Pk are bridged to M and H.
TEST_P(ParallelPushTest, HalfPushedAcrossTheChordByTheDrag) {
  const PushCase& k = GetParam();
  GPattern* made = Push(k.path, k.inHalf, k.dx, k.dy);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ExpectDerivedPiece(made, piece, "平移");
  GPoint* first = Named(k.path.front());
  GPoint* last = Named(k.path.back());
  const GPoint normal = LeftNormal(*first, *last);
  const double across = normal.x * k.dx + normal.y * k.dy;
  const GPoint push(across * normal.x, across * normal.y);
  ASSERT_NE(Length(made), nullptr);
  EXPECT_NEAR(Length(made)->GetValue(), across, kTol);

  GPoint* m = Across(made, first);
  GPoint* h = Across(made, last);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_POINT_NEAR(*m, Plus(*first, push), kTol);
  EXPECT_POINT_NEAR(*h, Plus(*last, push), kTol);
  for (const std::string& name : k.moving) {
    GPoint* image = ImageOf(made, Named(name));
    ASSERT_NE(image, nullptr) << name;
    EXPECT_POINT_NEAR(*image, Plus(*Named(name), push), kTol) << name;
  }
  for (const std::string& name : k.staying) EXPECT_TRUE(Holds(made, Named(name))) << name;
  EXPECT_TRUE(Holds(made, first));
  EXPECT_TRUE(Holds(made, last));
  // Only the path's ends join the halves: its inner points are not outline members.
  for (size_t i = 1; i + 1 < k.path.size(); ++i) {
    if (k.path[i] != "style") {
      EXPECT_FALSE(Holds(made, Named(k.path[i]))) << k.path[i];
    }
  }

  GPolyline path;
  for (const std::string& name : k.path) {
    if (name == "style") {
      for (int i = 0; i < style->GetSize(); ++i) path.AddPoint(style->GetX(i), style->GetY(i));
    } else {
      path.AddPoint(Named(name)->x, Named(name)->y);
    }
  }
  ExpectPushedContour(made, path, *first, *last, push);
  EXPECT_EQ(made->GetPlyCount(), 0);
  EXPECT_EQ(made->GetFlagPointCount(), 0);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ParallelPushTest,
    testing::Values(PushCase{"StraightCutThroughTheSideCurve", {"e", "s"}, GPoint(10, 35), 3, 8, {"d", "c"}, {"a", "b"}},
                    PushCase{"ThroughAnInnerPoint", {"e", "x", "s"}, GPoint(20, 5), -2, -6, {"a", "b"}, {"d", "c"}},
                    PushCase{"AlongAStyleCurve", {"e", "style", "g"}, GPoint(2, 38), -4, 3, {"d"}, {"a", "b", "c"}}),
    [](const testing::TestParamInfo<PushCase>& info) { return info.param.what; });

// The foot of the perpendicular from d onto the line through c across a-b.
TEST(ParallelVertPoint, KeepsThePartOfTheDragAcrossTheLine) {
  struct Case {
    GPoint a, b, c, d, foot;
  } const cases[] = {
      {GPoint(0, 0), GPoint(10, 0), GPoint(3, 4), GPoint(8, 9), GPoint(3, 9)},
      {GPoint(0, 0), GPoint(0, 5), GPoint(1, 1), GPoint(-4, 7), GPoint(-4, 1)},
      {GPoint(1, 1), GPoint(4, 4), GPoint(0, 0), GPoint(2, 0), GPoint(1, -1)},
      {GPoint(1, 1), GPoint(4, 4), GPoint(2, 2), GPoint(5, 5), GPoint(2, 2)},
  };
  for (const Case& k : cases) {
    GPoint foot;
    GToolParallelPattern::GetVertPoint(&foot, k.a, k.b, k.c, k.d);
    EXPECT_POINT_NEAR(foot, k.foot, kTol);
  }
}

// Drags that differ by a stretch along the chord give the same piece; a drag along the chord
// alone pushes by nothing.
TEST_F(ParallelTest, OnlyTheDragAcrossTheChordCounts) {
  const GPoint chord(s->x - e->x, s->y - e->y);
  GPattern* plain = Push({"e", "s"}, GPoint(10, 35), 2, 6);
  ASSERT_NE(plain, nullptr);
  GPattern* along = Push({"e", "s"}, GPoint(10, 35), 2 + 0.4 * chord.x, 6 + 0.4 * chord.y);
  ASSERT_NE(along, nullptr);
  ASSERT_EQ(along->GetSize(), plain->GetSize());
  for (int k = 0; k < plain->GetSize(); ++k) {
    EXPECT_POINT_NEAR(GPoint(along->GetX(k), along->GetY(k)), GPoint(plain->GetX(k), plain->GetY(k)), 1e-6) << k;
  }
  EXPECT_NEAR(Length(along)->GetValue(), Length(plain)->GetValue(), kTol);
  GPattern* none = Push({"e", "s"}, GPoint(10, 35), 0.3 * chord.x, 0.3 * chord.y);
  ASSERT_NE(none, nullptr);
  EXPECT_NEAR(Length(none)->GetValue(), 0, kTol);
  EXPECT_POINT_NEAR(*Across(none, e), *e, kTol);
}

// A typed length replaces the dragged one; the new piece follows its length and the piece.
TEST_F(ParallelTest, FollowsItsLengthAndAMovedSourcePoint) {
  GPattern* made = Push({"e", "s"}, GPoint(10, 35), 3, 8, "5");
  ASSERT_NE(made, nullptr);
  auto pushOf = [&](double length) {
    const GPoint n = LeftNormal(*e, *s);
    return GPoint(length * n.x, length * n.y);
  };
  EXPECT_POINT_NEAR(*Across(made, e), Plus(*e, pushOf(5)), kTol);
  EXPECT_POINT_NEAR(*ImageOf(made, c), Plus(*c, pushOf(5)), kTol);
  Length(made)->SetValue(2.5);
  c->x = 28;
  c->y = 44;
  e->y = 22;
  doc.AutoCreateAll();
  EXPECT_POINT_NEAR(*Across(made, e), Plus(*e, pushOf(2.5)), kTol);
  EXPECT_POINT_NEAR(*Across(made, s), Plus(*s, pushOf(2.5)), kTol);
  EXPECT_POINT_NEAR(*ImageOf(made, c), Plus(*c, pushOf(2.5)), kTol);
}

// The settings decide what records the gap: nothing, a ply through M, H, Pk, P1 with outer flag
// points there, or the outline trued at both ends (the straight edges P1-M and Pk-H replaced).
TEST_F(ParallelTest, SettingsDecidePlyFlagsAndTruing) {
  struct Case {
    int autoPly, autoCorrect;
  } const cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Case& k : cases) {
    GetSysSetting()->AutoPly = k.autoPly;
    GetSysSetting()->AutoCorrectPleat = k.autoCorrect;
    const std::string what = "AutoPly " + std::to_string(k.autoPly) + ", AutoCorrectPleat " + std::to_string(k.autoCorrect);
    GPattern* made = Push({"e", "x", "s"}, GPoint(20, 5), -2, -6);
    ASSERT_NE(made, nullptr) << what;
    GPoint* m = Across(made, e);
    GPoint* h = Across(made, s);
    ASSERT_TRUE(m && h) << what;
    if (k.autoPly) {
      ASSERT_EQ(made->GetPlyCount(), 1) << what;
      GSource* ply = made->GetPly(0)->GetSource();
      ASSERT_TRUE(ply && ply->Is<GTwoPlySource>()) << what;
      const std::vector<GObject*> corners{ply->GetAtSrc(0), ply->GetAtSrc(1), ply->GetAtSrc(2), ply->GetAtSrc(3)};
      EXPECT_EQ(corners, (std::vector<GObject*>{m, h, s, e})) << what;
      ASSERT_EQ(made->GetFlagPointCount(), 4) << what;
      for (int i = 0; i < 4; ++i) {
        GSource* flag = made->GetFlagPoint(i)->GetSource();
        ASSERT_TRUE(flag && flag->Is<GOuterFlagSource>()) << what;
        EXPECT_EQ(flag->GetAtSrc(1), corners[static_cast<size_t>(i)]) << what;
      }
    } else {
      EXPECT_EQ(made->GetPlyCount(), 0) << what;
      EXPECT_EQ(made->GetFlagPointCount(), 0) << what;
    }
    GOutlineSource* record = made->GetOutlineSource();
    const int n = record->GetSrcCount() - 1;  // the closing repeat of the first member aside
    auto adjacent = [&](const GObject* p, const GObject* q) {
      const int i = record->FindSrc(p), j = record->FindSrc(q);
      return i >= 0 && j >= 0 && (std::abs(i - j) == 1 || std::abs(i - j) == n - 1);
    };
    EXPECT_EQ(adjacent(e, m), !k.autoCorrect) << what;
    EXPECT_EQ(adjacent(s, h), !k.autoCorrect) << what;
    for (GPoint* corner : {a, b}) EXPECT_TRUE(ImageOf(made, corner)) << what << " " << corner->GetName().GetString();
    for (GPoint* corner : {d, c}) EXPECT_TRUE(Holds(made, corner)) << what << " " << corner->GetName().GetString();
    EXPECT_EQ(doc.AutoCreateAll().failed, 0) << what;
  }
}

// While the half is dragged the preview shows it pushed by the drag across the chord, with the
// dotted bridge from P1 and the pushed length beside the bridge from Pk; choosing a half draws
// nothing.
TEST_F(ParallelTest, PreviewPushesTheHalfAcrossTheChord) {
  TraceAndChoose(tool, {"e", "s"}, GPoint(10, 35));
  GRecordingDC dc;
  const GOutline* chosen = tool.GetPicks().OutlineAt(tool.GetPicks().GetSize() - 3);
  MoveLocal(tool, 16, 37);
  tool.OnDraw(&dc);
  const GPoint n = LeftNormal(*e, *s);
  const double across = n.x * 6 + n.y * 2;
  const GPoint push(across * n.x, across * n.y);
  const auto lines = dc.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->style, 2);
  EXPECT_POINT_NEAR(GPoint(lines[0]->local[0].x, lines[0]->local[0].y), *e, kTol);
  EXPECT_POINT_NEAR(GPoint(lines[0]->local[1].x, lines[0]->local[1].y), Plus(*e, push), kTol);
  const auto texts = dc.OfKind(GPrimitiveKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_POINT_NEAR(GPoint(texts[0]->local[0].x, texts[0]->local[0].y), Plus(*s, push, 0.5), kTol);
  EXPECT_NEAR(std::stod(texts[0]->text), across, 0.01);
  const GRecordedPrimitive& half = dc.GetPrimitives().front();
  ASSERT_EQ(static_cast<int>(half.local.size()), chosen->GetSize());
  for (int k = 0; k < chosen->GetSize(); ++k) {
    const GRecordedPrimitive::Point& drawn = half.local[static_cast<size_t>(k)];
    EXPECT_POINT_NEAR(GPoint(drawn.x, drawn.y), Plus(GPoint(chosen->GetX(k), chosen->GetY(k)), push), kTol) << k;
  }
  tool.Exit();
  Click(tool, "e");
  Click(tool, "s");
  dc.Clear();
  tool.OnDraw(&dc);
  EXPECT_TRUE(dc.GetPrimitives().empty());
}

TEST_F(ParallelTest, UndoAndRedoRestoreTheBytes) {
  GetSysSetting()->AutoPly = 1;
  GetSysSetting()->AutoCorrectPleat = 1;
  const auto before = PieceDocument::Snapshot(doc);
  ASSERT_NE(Push({"e", "x", "s"}, GPoint(20, 5), 5, -5), nullptr);
  ExpectUndoAndRedoRestore(doc, before);
}

// Clicks that do not continue the path, a click outside both halves, a cancelled or refused
// length: the document, its modified flag and the undo count stay as they were.
TEST_F(ParallelTest, RefusalsAndCancelsChangeNothing) {
  const auto snapshot = PieceDocument::Snapshot(doc);
  auto unchanged = [&](const char* what) { ExpectUnchangedDocument(doc, snapshot, 1, what); };
  tool.Enter();
  Click(tool, "x");
  EXPECT_EQ(tool.GetStage(), Stage::Idle);
  Click(tool, "d");
  const int mid = style->GetSize() / 2;
  ClickLocal(tool, style->GetX(mid), style->GetY(mid));  // the style curve does not pass through d
  Click(tool, "d");                                       // nor does the same point again
  EXPECT_EQ(tool.GetPicks().GetSize(), 2);
  Click(tool, "x");
  Click(tool, "s");
  ClickLocal(tool, 80, 80);
  EXPECT_EQ(tool.GetStage(), Stage::Choosing);
  unchanged("clicks that do not continue");
  tool.Exit();
  EXPECT_EQ(Push({"e", "s"}, GPoint(10, 35), 3, 8, "cancel"), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  unchanged("a cancelled length");
  EXPECT_EQ(Push({"e", "s"}, GPoint(10, 35), 3, 8, "1/0"), nullptr);
  EXPECT_EQ(TakeRefusedAnswers().size(), 1u);
  unchanged("a refused length");
}
}  // namespace
