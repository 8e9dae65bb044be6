#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/UnchangedDocument.h"
#include "tools/piece/PathPieceFixture.h"

namespace {
using Stage = GToolSeparatePattern::Stage;

class SeparateTest : public PathPieceTest {
 protected:
  // Traces the path, chooses the half at `inHalf` and drops it moved by (dx, dy), all in the
  // piece's coordinates.
  void Separate(const std::vector<std::string>& path, GPoint inHalf, double dx, double dy) {
    TraceAndChoose(tool, path, inHalf);
    MoveLocal(tool, inHalf.x + dx, inHalf.y + dy);
    ClickLocal(tool, inHalf.x + dx, inHalf.y + dy);
  }

  // Every contour sample of the new piece lies on the current piece's contour or on the path,
  // and on the chosen side of the path's chord (left when `left`).
  void ExpectHalf(GPattern* made, const GPolyline& path, const GPoint& from, const GPoint& to, bool left) {
    ASSERT_GT(made->GetSize(), 3);
    for (int k = 0; k < made->GetSize(); ++k) {
      const double px = made->GetX(k), py = made->GetY(k);
      EXPECT_TRUE(piece->HitDistance(px, py) < 1e-9 || path.HitDistance(px, py) < 1e-9) << "sample " << k;
      const double across = (to.x - from.x) * (py - from.y) - (to.y - from.y) * (px - from.x);
      EXPECT_GE(left ? across : -across, -1e-6) << "sample " << k;
    }
  }

  GToolSeparatePattern tool{&doc, &view};
};

TEST_F(SeparateTest, StraightCutKeepsTheHalfWithTheSplitCurve) {
  Separate({"e", "s"}, GPoint(10, 35), 50, -10);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  EXPECT_EQ(made->GetName(), CString("分割"));
  // e, the corner d, c and the kept part of the side curve down to s, closed back at e.
  EXPECT_EQ(Members(made), (std::vector<std::string>{"e", "d", "c", "side'", "s", "e"}));
  GOutlineSource* record = made->GetOutlineSource();
  for (GPoint* shared : {e, d, c, s}) EXPECT_GE(record->FindSrc(shared), 0);
  auto* kept = static_cast<GCurve*>(record->GetAtSrc(3));
  EXPECT_NE(kept, side);
  EXPECT_EQ(kept->GetCurveSource()->GetCurveType(), CURVE_ON_KEY_POINTS);
  EXPECT_EQ(kept->GetCurveSource()->GetLinkCurve(), side);
  ExpectHalf(made, Path({e, s}), *e, *s, true);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
}

TEST_F(SeparateTest, DroppedWhereTheHalfWasDragged) {
  const GPoint start = Global(10, 35), end = Global(60, 25);
  Separate({"e", "s"}, GPoint(10, 35), 50, -10);
  ASSERT_EQ(PieceCount(), 2);
  GPoint before(d->x, d->y), after(d->x, d->y);
  piece->LToG(nullptr, before.x, before.y);
  Piece(1)->LToG(nullptr, after.x, after.y);
  EXPECT_POINT_NEAR(after, GPoint(before.x + end.x - start.x, before.y + end.y - start.y), 1e-9);
  EXPECT_EQ(Piece(1)->GetCoordinate().angle, piece->GetCoordinate().angle);
}

TEST_F(SeparateTest, PathAlongACurveSharesIt) {
  Separate({"e", "style", "g"}, GPoint(2, 38), 0, 0);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  EXPECT_EQ(Members(made), (std::vector<std::string>{"e", "d", "g", "style", "e"}));
  EXPECT_GE(made->GetOutlineSource()->FindSrc(style), 0);
  for (int k = 0; k < made->GetSize(); ++k) {
    const double px = made->GetX(k), py = made->GetY(k);
    EXPECT_TRUE(piece->HitDistance(px, py) < 1e-9 || style->HitDistance(px, py) < 1e-9) << "sample " << k;
  }
}

TEST_F(SeparateTest, PathThroughAnInnerPointFollowsIt) {
  Separate({"e", "x", "s"}, GPoint(20, 5), 0, 0);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  // The lower half runs on from s along the side curve, by b and a, back to e and along the
  // path's x.
  EXPECT_EQ(Members(made), (std::vector<std::string>{"s", "side'", "b", "a", "e", "x", "s"}));
  const GPolyline path = Path({e, x, s});
  for (int k = 0; k < made->GetSize(); ++k) {
    const double px = made->GetX(k), py = made->GetY(k);
    EXPECT_TRUE(piece->HitDistance(px, py) < 1e-9 || path.HitDistance(px, py) < 1e-9) << "sample " << k;
  }
  x->x = 16;
  x->y = 12;
  doc.AutoCreateAll();
  EXPECT_LT(made->HitDistance(16, 12), 1e-9);
}

TEST_F(SeparateTest, UndoAndRedoRestoreTheBytes) {
  const auto before = PieceDocument::Snapshot(doc);
  Separate({"e", "x", "s"}, GPoint(20, 5), 5, 5);
  ASSERT_EQ(PieceCount(), 2);
  ExpectUndoAndRedoRestore(doc, before);
}

// Clicks that do not continue the path leave the picks and the document as they were; a
// path whose ends fall on one contour segment cannot split the piece and the tool resets.
TEST_F(SeparateTest, RefusalsLeaveTheDocumentAlone) {
  const auto snapshot = PieceDocument::Snapshot(doc);
  auto unchanged = [&](const char* what) { ExpectUnchangedDocument(doc, snapshot, 1, what); };
  tool.Enter();
  Click(tool, "x");  // the path starts on the outline
  ClickLocal(tool, 20, 20);
  EXPECT_EQ(tool.GetStage(), Stage::Idle);
  Click(tool, "d");
  ASSERT_EQ(tool.GetStage(), Stage::Tracing);
  const int picks = tool.GetPicks().GetSize();
  const int mid = style->GetSize() / 2;
  const GPoint onStyle(style->GetX(mid), style->GetY(mid));
  Click(tool, "d");                        // the same point again
  ClickLocal(tool, onStyle.x, onStyle.y);  // the style curve does not pass through d
  EXPECT_EQ(tool.GetPicks().GetSize(), picks);
  RClickAt(tool, 0, 0);
  EXPECT_EQ(tool.IsIdeal(), 1);
  Click(tool, "e");
  ClickLocal(tool, onStyle.x, onStyle.y);  // the style curve from e
  Click(tool, "x");           // x is not on that curve
  EXPECT_EQ(tool.GetPicks().GetSize(), 3);
  unchanged("tracing");
  RClickAt(tool, 0, 0);
  auto* e2 = new GPoint(0, 10);
  e2->SetName("e2");
  piece->AddPoint(e2);
  const auto withE2 = PieceDocument::Snapshot(doc);
  Click(tool, "e");
  Click(tool, "x");
  Click(tool, "e2");
  EXPECT_EQ(tool.GetStage(), Stage::Idle);
  EXPECT_EQ(PieceDocument::Snapshot(doc), withE2);
  EXPECT_EQ(PieceCount(), 1);
  // Choosing outside both halves does nothing.
  Click(tool, "e");
  Click(tool, "s");
  ClickLocal(tool, 80, 80);
  EXPECT_EQ(tool.GetStage(), Stage::Choosing);
  tool.Exit();
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  EXPECT_EQ(PieceCount(), 1);
}

TEST_F(SeparateTest, FeedbackFollowsThePointer) {
  tool.Enter();
  Click(tool, "e");
  MoveLocal(tool, 7, 8);
  const auto* cursor = static_cast<const GPoint*>(tool.GetPicks().GetAt(1));
  EXPECT_POINT_NEAR(*cursor, GPoint(7, 8), 1e-9);
  Click(tool, "s");
  MoveLocal(tool, 10, 35);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 0);
  MoveLocal(tool, 80, 80);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  ClickLocal(tool, 10, 35);
  MoveLocal(tool, 14, 30);
  const auto* drag = static_cast<const GPoint*>(tool.GetPicks().GetAt(tool.GetPicks().GetSize() - 1));
  EXPECT_POINT_NEAR(*drag, GPoint(14, 30), 1e-9);
  tool.Exit();
  EXPECT_EQ(tool.IsIdeal(), 1);
}
}  // namespace
