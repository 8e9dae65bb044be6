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
#include "support/PieceDocument.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolMirrorPattern.h"

#include <memory>
#include <string>
#include <vector>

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
    e = build.Point("e", 9, 30);  // on the top edge c-d, not an outline member
    onSide = build.Point("s", 26, 15);
    side->MapPoint(&onSide->x, &onSide->y);  // on the side seam
    Start(piece);
  }

  // The new piece's outline members in order, without the closing repeat: a member of the
  // source by its name, a mirror image as its base's name with ', a key-point copy of a split
  // curve as the split curve's name with ~. Each point image lies at the mirror of its base.
  std::vector<std::string> Members(GPattern* made, const GPoint& axis1, const GPoint& axis2) {
    std::vector<std::string> names;
    GOutlineSource* record = made->GetOutlineSource();
    for (int i = 0; i + 1 < record->GetSrcCount(); ++i) {
      GObject* member = record->GetAtSrc(i);
      if (piece->Owns(member)) {
        names.push_back(member->GetName().str());
      } else if (member->Is<GPoint>()) {
        auto* base = static_cast<GPoint*>(member->GetSource()->GetAtSrc(0));
        double mx, my;
        GMath::GetSymmetryPoint(mx, my, axis1, axis2, *base);
        EXPECT_POINT_NEAR(*static_cast<GPoint*>(member), GPoint(mx, my), 1e-9) << base->GetName().str();
        names.push_back(std::string(base->GetName().str()) + "'");
      } else {
        GCurveSource* curve = static_cast<GCurve*>(member)->GetCurveSource();
        const bool keyCopy = curve->GetCurveType() == CURVE_ON_KEY_POINTS;
        names.push_back(std::string(curve->GetLinkCurve()->GetName().str()) + (keyCopy ? "~" : "'"));
      }
    }
    EXPECT_EQ(record->GetAtSrc(record->GetSrcCount() - 1), record->GetAtSrc(0)) << "the outline is closed";
    return names;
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

  GPoint *a, *b, *c, *d, *m, *e, *onSide;
  GCurve* side;
  GPattern* piece;
  GToolMirrorPattern tool{&doc, &view};
};

// The kept stretch runs from one axis point to the other through the chosen half; its inner
// members follow mirrored in reverse order. Half 1 runs forwards along the contour from the
// first axis point (in contour order) to the second.
TEST_F(MirrorTest, KeepsExactlyTheChosenHalf) {
  struct Case {
    const char* first;
    const char* second;
    double x, y;  // the click choosing the half
    int half;
    std::vector<std::string> members;
  } const cases[] = {
      {"a", "c", 15, 4, 1, {"a", "b", "side", "c", "side'", "b'"}},
      {"a", "c", 2, 20, 2, {"c", "d", "a", "d'"}},
      // The kept half holds the outline's first member a: a is kept and mirrored once.
      {"b", "d", 3, 3, 2, {"d", "a", "b", "a'"}},
      {"d", "b", 3, 3, 2, {"d", "a", "b", "a'"}},
      {"b", "d", 15, 20, 1, {"b", "side", "c", "d", "c'", "side'"}},
      // An axis point on a curve: the kept part of the split curve is its key-point copy.
      {"s", "a", 15, 4, 1, {"a", "b", "side~", "s", "side'", "b'"}},
      {"s", "a", 10, 25, 2, {"s", "side~", "c", "d", "a", "d'", "c'", "side'"}},
  };
  tool.Enter();
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.first) + "-" + test.second + " half " + std::to_string(test.half));
    doc.SetCurrPattern(piece, 2);
    const int before = PieceCount();
    Click(tool, test.first);
    Click(tool, test.second);
    ASSERT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kHalves);
    const GOutline* chosen = tool.GetPicks().OutlineAt(2 + test.half);
    EXPECT_TRUE(chosen->PtIsIn(test.x, test.y));
    ClickLocal(tool, test.x, test.y);
    EXPECT_EQ(tool.IsIdeal(), 1);
    ASSERT_EQ(PieceCount(), before + 1);
    GPattern* made = Piece(before);
    EXPECT_EQ(made->GetName(), CString("镜像"));
    EXPECT_EQ(Members(made, *Named(test.first), *Named(test.second)), test.members);
    ExpectMirrorOf(made, *Named(test.first), *Named(test.second));
  }
}

TEST_F(MirrorTest, NewPieceIsPlacedBesideItsSourceAndUndoes) {
  tool.Enter();
  const auto source = PieceDocument::Snapshot(doc);
  Click(tool, "a");
  Click(tool, "c");
  ClickLocal(tool, 15, 4);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  // 20 device pixels further in x and in y.
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, 40 + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, 30 + shift, 1e-12);
  EXPECT_TRUE(piece->Owns(a));
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  const auto mirrored = PieceDocument::Snapshot(doc);
  tool.Exit();
  GetUndoManage()->Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), source);
  GetUndoManage()->Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), mirrored);
}

TEST_F(MirrorTest, NewPieceFollowsItsSource) {
  tool.Enter();
  Click(tool, "a");
  Click(tool, "c");
  ClickLocal(tool, 15, 4);
  ASSERT_EQ(PieceCount(), 2);
  GPattern* made = Piece(1);
  // The axis tilts: every mirrored point and curve follows it. (Free points of copied curves
  // keep their place relative to their own key points, so the image stays exact whatever the
  // axis.)
  c->x = 16;
  doc.AutoCreateAll();
  ExpectMirrorOf(made, *a, *c);
  // A point of the kept half moves: its image moves with it.
  b->x = 22;
  doc.AutoCreateAll();
  EXPECT_EQ(Members(made, *a, *c), (std::vector<std::string>{"a", "b", "side", "c", "side'", "b'"}));
}

// Two axis points of one straight outline edge leave no second half: the split fails and the
// tool waits for another second point.
TEST_F(MirrorTest, TwoPointsOfOneStraightEdgeAreRefused) {
  const std::pair<const char*, const char*> cases[] = {{"a", "d"}, {"d", "a"}, {"a", "b"}, {"c", "e"}, {"e", "d"}};
  tool.Enter();
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(std::string(first) + "-" + second);
    const auto before = PieceDocument::Snapshot(doc);
    Click(tool, first);
    Click(tool, second);
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kFirstPoint);
    EXPECT_EQ(PieceDocument::Snapshot(doc), before);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
    Click(tool, "s");  // another second point splits the outline
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolMirrorPattern::kHalves);
    tool.Exit();
  }
}

// A first click on a straight outline edge unfolds the piece about it, as a half cut on the
// fold: the whole outline, then its mirror image, sharing the edge's end points.
TEST_F(MirrorTest, AClickOnAStraightEdgeUnfoldsThePiece) {
  struct Case {
    double x, y;  // on the edge
    const char* end1;
    const char* end2;
    std::vector<std::string> members;
  } const cases[] = {
      {0, 15, "a", "d", {"a", "b", "side", "c", "d", "c'", "side'", "b'"}},  // the edge closing the outline
      {10, 0, "a", "b", {"b", "side", "c", "d", "a", "d'", "c'", "side'"}},
  };
  tool.Enter();
  // A click on the curve, or inside the piece, unfolds nothing.
  const auto before = PieceDocument::Snapshot(doc);
  ClickLocal(tool, 24, 15);
  ClickLocal(tool, 10, 15);
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  EXPECT_EQ(tool.IsIdeal(), 1);
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.end1) + "-" + test.end2);
    doc.SetCurrPattern(piece, 2);
    const int before = PieceCount();
    ClickLocal(tool, test.x, test.y);
    EXPECT_EQ(tool.IsIdeal(), 1);
    ASSERT_EQ(PieceCount(), before + 1);
    GPattern* made = Piece(before);
    EXPECT_EQ(made->GetName(), CString("镜像"));
    EXPECT_EQ(Members(made, *Named(test.end1), *Named(test.end2)), test.members);
    ExpectMirrorOf(made, *Named(test.end1), *Named(test.end2));
  }
  // The unfolded front is symmetric about the centre line a-d.
  double x1, y1, x2, y2;
  Piece(1)->Rect(&x1, &y1, &x2, &y2);
  EXPECT_NEAR(x1, -x2, 1e-9);
  // It follows its source: the centre line tilts.
  d->x = 3;
  doc.AutoCreateAll();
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
  Click(tool, "c");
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
  Click(tool, "c");
  ClickLocal(tool, 15, 4);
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
  Click(*midway, "c");
  MoveLocal(*midway, 15, 4);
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
  Click(tool, "c");
  // Half 2 is tested first: 8004 over half 2, 8005 over half 1, and the half is highlighted.
  MoveLocal(tool, 2, 20);
  EXPECT_EQ(GCursorState::GetIcon(), GBaseTool::kCursorFirstHalf);
  EXPECT_EQ(view.m_FlashLineManage.FindFlashLine(tool.GetPicks().OutlineAt(4)), 1);
  MoveLocal(tool, 15, 4);
  EXPECT_EQ(GCursorState::GetIcon(), GBaseTool::kCursorSecondHalf);
  EXPECT_EQ(view.m_FlashLineManage.FindFlashLine(tool.GetPicks().OutlineAt(3)), 1);
  MoveLocal(tool, 500, 500);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  tool.Exit();
}
}  // namespace
