#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/sources/GOutlineSource.h"
#include "host/toolbase/GCursorState.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolMirrorPattern.h"

#include <memory>

namespace {
class MirrorTest : public ToolFixture {
 protected:
  // A half front: centre line a-d (x = 0) and a curved side seam b-c through a free point.
  void SetUp() override {
    GPieceBuilder build(doc, "半片", GCoordinate(40, 30, 0));
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 18, 30);
    d = build.Point("d", 0, 30);
    m = build.FreePoint("m", 24, 15);
    side = build.Curve("side", {{b, 0}, {m, 6}, {c, 0}});
    piece = build.Outline({a, b, side, c, d});
    Start(piece);
  }

  // Every contour sample of the new piece lies on the kept half or on its mirror image.
  void ExpectMirrorOf(GPattern* made, const GPoint& axis1, const GPoint& axis2) {
    for (int i = 0; i < made->GetSize(); ++i) {
      const double x = made->GetX(i), y = made->GetY(i);
      double mx, my;
      GMath::GetSymmetryPoint(mx, my, axis1.x, axis1.y, axis2.x, axis2.y, x, y);
      const bool onSource = piece->HitDistance(x, y) < 1e-9;
      const bool mirrorOnSource = piece->HitDistance(mx, my) < 1e-9;
      EXPECT_TRUE(onSource || mirrorOnSource) << "sample " << i << " (" << x << ", " << y << ")";
    }
  }

  GPoint *a, *b, *c, *d, *m;
  GCurve* side;
  GPattern* piece;
  GToolMirrorPattern tool{&doc, &view};
};

TEST_F(MirrorTest, VertexAxisMakesASymmetricPiece) {
  tool.Enter();
  Click(tool, "a");
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kFirstPoint);
  EXPECT_EQ(tool.IsIdeal(), 0);
  Click(tool, "d");
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kHalves);
  MoveLocal(tool, 10, 15);  // over the piece: the half holding it is highlighted
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 0);
  ClickLocal(tool, 10, 15);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  EXPECT_EQ(made->GetName(), CString("镜像"));
  // 20 device pixels further in x and in y.
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, 40 + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, 30 + shift, 1e-12);
  ExpectMirrorOf(made, *a, *d);
  // The new contour is symmetric: as wide on each side of the axis.
  double x1, y1, x2, y2;
  made->Rect(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(x1, -x2, 1e-9);
  // It shares the axis points with the source piece.
  GOutlineSource* record = made->GetOutlineSource();
  EXPECT_GE(record->FindSrc(a), 0);
  EXPECT_GE(record->FindSrc(d), 0);
  EXPECT_TRUE(piece->Owns(a));
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
}

TEST_F(MirrorTest, NewPieceFollowsItsSource) {
  tool.Enter();
  Click(tool, "a");
  Click(tool, "d");
  ClickLocal(tool, 10, 15);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  // The centre line tilts: every mirrored point and curve follows the new axis. (Free points
  // of copied curves keep their place relative to their own key points, so the image stays
  // exact whatever the axis.)
  d->x = 3;
  doc.AutoCreateAll();
  ExpectMirrorOf(made, *a, *d);
  // A point of the kept half moves: its image moves with it.
  GOutlineSource* record = made->GetOutlineSource();
  GPoint* image = nullptr;
  for (int i = 0; i < record->GetSrcCount(); ++i) {
    GObject* e = record->GetAtSrc(i);
    if (e->Is<GPoint>() && e->GetSource() && e->GetSource()->FindSrc(c) == 0) image = static_cast<GPoint*>(e);
  }
  ASSERT_NE(image, nullptr);
  c->x = 15;
  doc.AutoCreateAll();
  double mx, my;
  GMath::GetSymmetryPoint(mx, my, *a, *d, *c);
  EXPECT_POINT_NEAR(*image, GPoint(mx, my), 1e-9);
}

TEST_F(MirrorTest, AxisPointOnACurveKeepsAKeyPointCopyOfTheSplitCurve) {
  GPoint* onSide = new GPoint(26, 15);
  side->MapPoint(&onSide->x, &onSide->y);
  onSide->SetName("s");
  piece->AddPoint(onSide);
  tool.Enter();
  Click(tool, "s");
  Click(tool, "a");
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kHalves);
  ClickLocal(tool, 15, 4);  // the half below the chord, holding b
  ASSERT_EQ(PieceCount(), 2);
  GOutlineSource* record = Piece(1)->GetOutlineSource();
  int keyCopies = 0, mirrored = 0;
  for (int i = 0; i < record->GetSrcCount(); ++i) {
    GObject* e = record->GetAtSrc(i);
    if (!e->Is<GCurve>()) continue;
    const EnumCurveType type = static_cast<GCurve*>(e)->GetCurveSource()->GetCurveType();
    keyCopies += type == CURVE_ON_KEY_POINTS;
    mirrored += type == CURVE_SYMMETRIC;
    EXPECT_EQ(static_cast<GCurve*>(e)->GetCurveSource()->GetLinkCurve(), side);
  }
  EXPECT_EQ(keyCopies, 1);
  EXPECT_EQ(mirrored, 1);
  ExpectMirrorOf(Piece(1), *onSide, *a);
}

TEST_F(MirrorTest, NeighbouringAxisPointsGiveTheAxisAlone) {
  tool.Enter();
  Click(tool, "d");
  Click(tool, "a");
  ClickLocal(tool, 10, 15);  // the half beyond the edge d-a is empty; this one holds the rest
  ASSERT_EQ(PieceCount(), 2);
  // Choosing the whole piece mirrors it; the new outline holds both halves.
  ExpectMirrorOf(Piece(1), *a, *d);
}

TEST_F(MirrorTest, IgnoredClicksAndCancel) {
  tool.Enter();
  ClickLocal(tool, 10, 15);  // inside, on no point
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  auto* inner = new GPoint(5, 5);
  inner->SetName("inner");
  piece->AddPoint(inner);
  Click(tool, "inner");  // a point off the outline
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  Click(tool, "a");
  Click(tool, "a");  // the same point twice
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kFirstPoint);
  const GPoint g = Global(0, 0);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_TRUE(piece->HasObject(a));
  Click(tool, "a");
  Click(tool, "d");
  tool.Exit();  // the halves and the cursor point are freed (sanitizer build)
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
}

TEST_F(MirrorTest, FirstClickOnAnotherPieceOnlySelectsIt) {
  GPieceBuilder build(doc, "other", GCoordinate(200, 0, 0));
  GPoint* p = build.Point("p", 0, 0);
  GPattern* other = build.Outline({p, build.Point("q", 10, 0), build.Point("r", 10, 10)});
  doc.AutoCreateAll();
  tool.Enter();
  ClickAt(tool, 207, 3);
  EXPECT_EQ(doc.GetCurrPattern(), other);
  EXPECT_EQ(tool.GetPicks().GetSize(), 0);
  view.SetViewState(1);  // elsewhere a first click is a pick on the current piece
  doc.SetCurrPattern(piece, 2);
  ClickAt(tool, 200, 0);
  EXPECT_EQ(doc.GetCurrPattern(), piece);
}

TEST_F(MirrorTest, AClickOnTheCurrentPieceUnderANewerPieceStaysAPick) {
  tool.Enter();
  Click(tool, "a");
  Click(tool, "d");
  ClickLocal(tool, 10, 15);
  ASSERT_EQ(PieceCount(), 2);  // the mirrored piece lies 2 cm off, over the source
  doc.SetCurrPattern(piece, 2);
  Click(tool, "b");
  EXPECT_EQ(doc.GetCurrPattern(), piece);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kFirstPoint);
}

TEST_F(MirrorTest, DeletedMidSequenceFreesItsTemporaries) {
  auto midway = std::make_unique<GToolMirrorPattern>(&doc, &view);
  midway->Enter();
  Click(*midway, "a");
  Click(*midway, "d");
  MoveLocal(*midway, 10, 15);
  midway.reset();  // the halves and the cursor point go with it (sanitizer build)
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  EXPECT_TRUE(piece->HasObject(a));
}

TEST_F(MirrorTest, CursorAndFeedback) {
  doc.SetCurrPattern(nullptr, 2);
  MoveLocal(tool, 0, 0);
  EXPECT_EQ(GCursorState::GetIcon(), GBaseTool::kCursorArrow);
  doc.SetCurrPattern(piece, 2);
  tool.Enter();
  Click(tool, "a");
  MoveLocal(tool, 7, 8);
  const auto* cursor = static_cast<const GPoint*>(tool.GetPicks().GetAt(1));
  EXPECT_DOUBLE_EQ(cursor->x, 7);
  EXPECT_DOUBLE_EQ(cursor->y, 8);
  Click(tool, "d");
  MoveLocal(tool, 10, 15);
  EXPECT_TRUE(GCursorState::GetIcon() == GBaseTool::kCursorFirstHalf ||
              GCursorState::GetIcon() == GBaseTool::kCursorSecondHalf);
  MoveLocal(tool, 500, 500);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  tool.Exit();
}
}  // namespace
