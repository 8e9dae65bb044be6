// Full pleat driven by clicks: open and closed darts between two drawn lines, the free
// positions clicked on empty space and the points tied to them, the curves through every
// picked point before and after their points move, the flags, the selection of a piece's part,
// the refused and cancelling clicks, and undo and redo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GPleatFullDiamSource.h"
#include "host/sources/GPleatFullInnerDiamSource.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "support/UnchangedDocument.h"
#include "tools/dart/GToolFullPleate.h"

namespace {
constexpr double kTol = 1e-9;

class FullPleateTest;
struct Refusal {
  const char* name;
  std::function<void(FullPleateTest&)> clicks;
  int firstLine, secondLine;  // the lines' sizes afterwards
};

class FullPleateTest : public ToolFixture {
 public:
  void ClickPoint(const char* name) { Click(tool, name); }
  void ClickFree(double lx, double ly) { ClickLocal(tool, lx, ly); }
  void RightClick() { RClickLocal(3, 3); }
  // S, a free position, T1: the first line finished at the outline.
  void FirstLine() {
    ClickPoint("S");
    ClickFree(7, 14);
    ClickPoint("T1");
  }

 protected:
  // A rectangle 20 x 30 placed at (40, 30), running clockwise; T1 and T2 lie on its top edge
  // without being outline members, S, E, Q inside.
  void SetUp() override {
    GPieceBuilder build(doc, "前片", GCoordinate(40, 30, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p2 = build.Point("P2", 20, 30);
    GPoint* p1 = build.Point("P1", 20, 0);
    build.Point("T1", 6, 30);
    build.Point("T2", 14, 30);
    build.Point("S", 10, 10);
    build.Point("E", 10, 22);
    build.Point("Q", 13, 22);
    piece = build.Outline({p0, p3, p2, p1});
    Start(piece);
    tool.Enter();
  }

  // The open dart: S, a free position clicked at (7, 14), T1; then S, a free position clicked
  // at (12, 16), Q, T2.
  void DrawOpenDart() {
    Click(tool, "S");
    ClickLocal(tool, 7, 14);
    Click(tool, "T1");
    Click(tool, "S");
    ClickLocal(tool, 12, 16);
    Click(tool, "Q");
    Click(tool, "T2");
  }

  // The closed dart: S, a free position clicked at (7, 15), E, a right click; then S, a free
  // position clicked at (12, 15), E.
  void DrawClosedDart() {
    Click(tool, "S");
    ClickLocal(tool, 7, 15);
    Click(tool, "E");
    RClickLocal(7, 25);
    Click(tool, "S");
    ClickLocal(tool, 12, 15);
    Click(tool, "E");
  }

  void RClickLocal(double lx, double ly) {
    const GPoint at = Global(lx, ly);
    RClickAt(tool, at.x, at.y);
  }

  static GCurve* CurveOf(const GSource* pleat, int parent) { return static_cast<GCurve*>(pleat->GetAtSrc(parent)); }

  // The curve's points are the expected ones (a made point where `expected` holds null, then
  // standing at `made`), each of the line point type, and the curve passes through all of them.
  void ExpectLine(GCurve* curve, const std::vector<GPoint*>& expected, const GPoint& made) {
    ASSERT_NE(curve, nullptr);
    const GCurveSource* record = curve->GetCurveSource();
    ASSERT_EQ(record->GetPointSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < record->GetPointSize(); ++i) {
      GPoint* point = record->GetAtPoint(i);
      EXPECT_EQ(record->GetAtType(i), GToolFullPleate::kLinePointType);
      EXPECT_LT(curve->HitDistance(point->x, point->y), kTol) << "point " << i;
      EXPECT_TRUE(piece->HasObject(point)) << "point " << i;
      if (expected[static_cast<size_t>(i)]) {
        EXPECT_EQ(point, expected[static_cast<size_t>(i)]) << "point " << i;
        continue;
      }
      EXPECT_POINT_NEAR(*point, made, kTol);
      // A made point is tied to the picked points of the piece before and after it.
      ASSERT_TRUE(point->GetSource() && point->GetSource()->Is<GCurveFreePointSource>());
      const auto* tie = static_cast<GCurveFreePointSource*>(point->GetSource());
      EXPECT_EQ(tie->GetPrevious(), expected[static_cast<size_t>(i) - 1]);
      EXPECT_EQ(tie->GetNext(), expected[static_cast<size_t>(i) + 1]);
    }
  }

  template <class Record>
  void ExpectFlag(int i, const GPoint* at) {
    ASSERT_LT(i, piece->GetFlagPointCount());
    const GSource* record = piece->GetFlagPoint(i)->GetSource();
    ASSERT_TRUE(record && record->Is<Record>()) << "flag " << i;
    EXPECT_EQ(record->GetAtSrc(record->GetSrcCount() - 1), at) << "flag " << i;
  }

  GPattern* piece = nullptr;
  GToolFullPleate tool{&doc, &view};
};

TEST_F(FullPleateTest, OpenDartEndsOnTheOutlineWithNotchesAndADrillMark) {
  const std::vector<unsigned char> before = Bytes();
  Click(tool, "S");
  EXPECT_EQ(tool.IsIdeal(), 0);
  ClickLocal(tool, 7, 14);
  // The second pick on the outline finishes the first line at once.
  Click(tool, "T1");
  EXPECT_TRUE(tool.IsFirstLineFinished());
  EXPECT_EQ(tool.IsIdeal(), 0);
  Click(tool, "S");
  ClickLocal(tool, 12, 16);
  // The second line's cursor point follows the mouse; the first line keeps its end.
  MoveLocal(tool, 11, 20);
  EXPECT_POINT_NEAR(tool.GetSecondLine().Cursor(), GPoint(11, 20), kTol);
  EXPECT_EQ(tool.GetPicks().GetAt(2), Named("T1"));
  Click(tool, "Q");
  Click(tool, "T2");

  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(piece->GetPleatCount(), 1);
  GOutline* pleat = piece->GetPleat(0);
  const GSource* record = pleat->GetSource();
  ASSERT_TRUE(record && record->Is<GPleatFullDiamSource>());
  GPoint *s = Named("S"), *t1 = Named("T1"), *t2 = Named("T2"), *q = Named("Q");
  EXPECT_EQ(record->GetAtSrc(0), s);
  EXPECT_EQ(record->GetAtSrc(1), t1);
  EXPECT_EQ(record->GetAtSrc(2), t2);
  ExpectLine(CurveOf(record, 3), {s, nullptr, t1}, GPoint(8, 15));
  ExpectLine(CurveOf(record, 4), {s, nullptr, q, t2}, GPoint(13, 17));
  ASSERT_EQ(piece->GetFlagPointCount(), 3);
  ExpectFlag<GOuterFlagSource>(0, t1);
  ExpectFlag<GOuterFlagSource>(1, t2);
  ExpectFlag<GInnerFlagSource>(2, s);
  EXPECT_EQ(piece->GetSelectObject(), pleat);
  for (const GPoint* p : {s, t1, t2, q}) EXPECT_LT(pleat->HitDistance(p->x, p->y), kTol);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  ExpectUndoRedoBytes(before);
}

TEST_F(FullPleateTest, ClosedDartEndsAtTheFirstLinesEndWithTwoDrillMarks) {
  const std::vector<unsigned char> before = Bytes();
  DrawClosedDart();

  ASSERT_EQ(piece->GetPleatCount(), 1);
  const GSource* record = piece->GetPleat(0)->GetSource();
  ASSERT_TRUE(record && record->Is<GPleatFullInnerDiamSource>());
  GPoint *s = Named("S"), *e = Named("E");
  EXPECT_EQ(record->GetAtSrc(0), s);
  EXPECT_EQ(record->GetAtSrc(1), e);
  ExpectLine(CurveOf(record, 2), {s, nullptr, e}, GPoint(8, 16));
  ExpectLine(CurveOf(record, 3), {s, nullptr, e}, GPoint(13, 16));
  ASSERT_EQ(piece->GetFlagPointCount(), 2);
  ExpectFlag<GInnerFlagSource>(0, s);
  ExpectFlag<GInnerFlagSource>(1, e);
  // The dart lies inside the piece: its outline encloses the middle between its sides.
  EXPECT_TRUE(piece->GetPleat(0)->PtIsIn(10, 16));
  ExpectUndoRedoBytes(before);
}

// A second line that comes back to the first line's end on the outline closes the dart there:
// an open dart would have a mouth of no width.
TEST_F(FullPleateTest, SecondLineBackAtAnOutlineEndClosesTheDart) {
  FirstLine();
  ClickPoint("S");
  ClickFree(12, 16);
  ClickPoint("T1");
  ASSERT_EQ(piece->GetPleatCount(), 1);
  const GSource* record = piece->GetPleat(0)->GetSource();
  ASSERT_TRUE(record && record->Is<GPleatFullInnerDiamSource>());
  EXPECT_EQ(record->GetAtSrc(1), Named("T1"));
  ExpectFlag<GInnerFlagSource>(0, Named("S"));
  ExpectFlag<GInnerFlagSource>(1, Named("T1"));
}

// The lines follow their points: moved apex and end, the curves pass through them again and
// each made point keeps its place relative to its two neighbours (the same triangle, turned
// and scaled with them).
TEST_F(FullPleateTest, LinesFollowTheirPoints) {
  DrawOpenDart();
  const GSource* record = piece->GetPleat(0)->GetSource();
  GCurve* curve1 = CurveOf(record, 3);
  GPoint* made = curve1->GetCurveSource()->GetAtPoint(1);
  GPoint *s = Named("S"), *t1 = Named("T1");
  const double ratio = GMath::Distance(*s, *made) / GMath::Distance(*s, *t1);
  const double angle = GMath::Angle(*s, *t1, *made);

  s->x = 9;
  s->y = 6;
  t1->x = 4;
  doc.AutoCreateAll();
  EXPECT_NEAR(GMath::Distance(*s, *made) / GMath::Distance(*s, *t1), ratio, kTol);
  EXPECT_NEAR(GMath::Angle(*s, *t1, *made), angle, kTol);
  for (GCurve* curve : {curve1, CurveOf(record, 4)}) {
    const GCurveSource* points = curve->GetCurveSource();
    for (int i = 0; i < points->GetPointSize(); ++i) {
      EXPECT_LT(curve->HitDistance(points->GetAtPoint(i)->x, points->GetAtPoint(i)->y), kTol) << i;
    }
  }
  EXPECT_LT(piece->GetPleat(0)->HitDistance(9, 6), kTol);
}

// With no line under way, a click on empty space over a part of the piece selects it.
TEST_F(FullPleateTest, ClickOnEmptySpaceSelectsAPartOfThePiece) {
  DrawOpenDart();
  GOutline* pleat = piece->GetPleat(0);
  piece->SetSelectObject(nullptr, 2);
  ClickLocal(tool, 3, 3);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ClickLocal(tool, 10, 27);
  EXPECT_EQ(piece->GetSelectObject(), pleat);
  EXPECT_EQ(tool.IsIdeal(), 1);
}


// Clicks that do not fit the state change nothing; right clicks with only S, or after a free
// position, cancel the dart. The document's bytes, the modified flag and the undo history
// stay as they were.
TEST_F(FullPleateTest, RefusedAndCancellingClicksChangeNothing) {
  const std::vector<Refusal> cases = {
      {"second line from another point than S", [](auto& t) { t.FirstLine(), t.ClickPoint("E"), t.ClickPoint("Q"); },
       3, 0},
      {"right click before the second line", [](auto& t) { t.FirstLine(), t.RightClick(); }, 3, 0},
      {"right click on a second line under way",
       [](auto& t) { t.FirstLine(), t.ClickPoint("S"), t.ClickFree(12, 16), t.RightClick(); }, 3, 3},
      {"the same point twice in a row", [](auto& t) { t.ClickPoint("E"), t.ClickPoint("E"); }, 2, 0},
      {"right click with only S cancels", [](auto& t) { t.ClickPoint("S"), t.RightClick(); }, 0, 0},
      {"right click with only S on the second line cancels",
       [](auto& t) { t.FirstLine(), t.ClickPoint("S"), t.RightClick(); }, 0, 0},
      {"right click after a free position cancels",
       [](auto& t) { t.ClickPoint("S"), t.ClickFree(7, 14), t.RightClick(); }, 0, 0},
  };
  const std::vector<unsigned char> snapshot = Bytes();
  for (const Refusal& c : cases) {
    c.clicks(*this);
    EXPECT_EQ(tool.GetPicks().GetSize(), c.firstLine) << c.name;
    EXPECT_EQ(tool.GetSecondLine().GetSize(), c.secondLine) << c.name;
    EXPECT_EQ(piece->GetPleatCount(), 0) << c.name;
    ExpectUnchangedDocument(doc, snapshot, 1, c.name);
    tool.Exit();
  }
}

// A right click after a point of the piece ends the first line there; the free position
// clicked on empty space stands one centimetre right of and above the click.
TEST_F(FullPleateTest, RightClickEndsTheFirstLineAtAPointOfThePiece) {
  Click(tool, "S");
  ClickLocal(tool, 7, 15);
  const GPoint* free = tool.GetPicks().PointAt(1);
  EXPECT_POINT_NEAR(*free, GPoint(8, 16), kTol);
  EXPECT_FALSE(piece->HasObject(free));
  Click(tool, "E");
  RClickLocal(3, 3);
  EXPECT_TRUE(tool.IsFirstLineFinished());
  EXPECT_EQ(tool.GetPicks().GetSize(), 3);
  EXPECT_EQ(tool.GetPicks().GetAt(2), Named("E"));
}
}  // namespace
