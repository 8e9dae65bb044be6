#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentInvariants.h"
#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceSymPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/piece/PToolPatternCut.h"

namespace {
class PatternCutTest : public ToolFixture {
 protected:
  void SetUp() override {
    GSampleDocument::Build(doc);
    bodice = PieceNamed("Bodice");
    skirt = PieceNamed("Skirt");
    sleeve = PieceNamed("Sleeve");
    Start(bodice);
  }

  // The curve of the piece's outline named `name`.
  static GCurve* OutlineCurve(GPattern* piece, const char* name) {
    GOutlineSource* record = piece->GetOutlineSource();
    for (int i = 0; i < record->GetSrcCount(); ++i) {
      GObject* member = record->GetAtSrc(i);
      if (member->Is<GCurve>() && member->GetName() == CString(name)) return static_cast<GCurve*>(member);
    }
    ADD_FAILURE() << "no curve " << name;
    return nullptr;
  }

  // A click on the middle sample of a curve of the current piece.
  void ClickCurve(const GCurve* curve) {
    const int middle = curve->GetSize() / 2;
    ClickLocal(tool, curve->GetX(middle), curve->GetY(middle));
  }

  // The new piece's outline members in order.
  static std::vector<GObject*> Members(GPattern* piece) {
    std::vector<GObject*> members;
    GOutlineSource* record = piece->GetOutlineSource();
    for (int i = 0; i < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
    return members;
  }

  static double Direction(const GPattern* piece) {
    return GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize());
  }

  GPattern *bodice, *skirt, *sleeve;
  PToolPatternCut tool{&doc, &view};
};

TEST_F(PatternCutTest, ClosedPathWithACurveBecomesAPieceOnItsPoints) {
  GCurve* neck = OutlineCurve(bodice, "neck");
  GPoint *b = Named("B"), *c = Named("C"), *d = Named("D"), *h = Named("H");
  const auto before = DocumentInvariants::Snapshot(doc);
  Click(tool, "B");
  ClickCurve(neck);
  Click(tool, "C");
  Click(tool, "D");
  Click(tool, "H");
  EXPECT_EQ(tool.GetPicks().GetSize(), 6);  // five path entries and the cursor point
  EXPECT_EQ(PieceCount(), 3);
  Click(tool, "B");
  EXPECT_EQ(tool.IsIdeal(), 1);
  ASSERT_EQ(PieceCount(), 4);
  GPattern* made = Piece(3);
  EXPECT_EQ(made->GetName(), CString("剪切"));
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, bodice->GetCoordinate().x + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, bodice->GetCoordinate().y + shift, 1e-12);
  EXPECT_LE(Direction(made), 0);
  EXPECT_EQ(doc.GetTopLayer()->GetSelPattern(), made);
  EXPECT_TRUE(doc.GetTopLayer()->GetGroup(0)->FindPattern(made));  // cut from the bodice's fabric
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);

  // The outline is the path, on the bodice's own points; the curve is the neck's stretch
  // between B and C.
  std::vector<GObject*> members = Members(made);
  ASSERT_EQ(members.size(), 6u);
  EXPECT_EQ(members.front(), members.back());
  int curves = 0;
  for (GObject* member : members) {
    if (!member->Is<GCurve>()) continue;
    ++curves;
    GCurveSource* record = static_cast<GCurve*>(member)->GetCurveSource();
    EXPECT_EQ(record->GetCurveType(), CURVE_ON_KEY_POINTS_LINKED);
    EXPECT_EQ(record->GetLinkCurve(), neck);
  }
  EXPECT_EQ(curves, 1);
  for (GPoint* p : {b, c, d, h}) {
    EXPECT_NE(std::find(members.begin(), members.end(), p), members.end());
    EXPECT_LT(made->HitDistance(p->x, p->y), 1e-9);
  }
  for (int i = 0; i < neck->GetSize(); ++i) EXPECT_LT(made->HitDistance(neck->GetX(i), neck->GetY(i)), 1e-6);
  const auto after = DocumentInvariants::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), after);
  made = Piece(3);
  d = Named("D");
  h = Named("H");

  // It follows later edits of its points.
  d->x += 2;
  h->y += 3;
  doc.AutoCreateAll();
  EXPECT_LT(made->HitDistance(d->x, d->y), 1e-9);
  EXPECT_LT(made->HitDistance(h->x, h->y), 1e-9);
  EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());
}

TEST_F(PatternCutTest, ClosingRightAfterACurveNeedsTheFirstPointOnIt) {
  doc.SetCurrPattern(sleeve, 2);
  GCurve* cap = OutlineCurve(sleeve, "cap");
  // E, F, A, then the cap: E is not on the cap, so a click on it does not close the path.
  Click(tool, "E");
  Click(tool, "F");
  Click(tool, "A");
  ClickCurve(cap);
  const int open = tool.GetPicks().GetSize();
  Click(tool, "E");
  EXPECT_EQ(tool.GetPicks().GetSize(), open);
  EXPECT_EQ(PieceCount(), 3);
  // Along the cap to C, then E closes.
  Click(tool, "C");
  Click(tool, "E");
  ASSERT_EQ(PieceCount(), 4);
  tool.Enter();

  // B, E, F, A and the cap: B lies on the cap, so B closes right after it.
  Click(tool, "B");
  Click(tool, "E");
  Click(tool, "F");
  Click(tool, "A");
  ClickCurve(cap);
  Click(tool, "B");
  ASSERT_EQ(PieceCount(), 5);
  std::vector<GObject*> members = Members(Piece(4));
  EXPECT_EQ(members.size(), 6u);  // B, E, F, A, the cap from A to B, B
  GPoint* top = Named("B");
  EXPECT_LT(Piece(4)->HitDistance(top->x, top->y), 1e-9);
}

TEST_F(PatternCutTest, PointClickedTwiceInARowOccursOnce) {
  doc.SetCurrPattern(skirt, 2);
  Click(tool, "A");
  Click(tool, "B");
  Click(tool, "B");
  Click(tool, "E");
  Click(tool, "A");
  ASSERT_EQ(PieceCount(), 4);
  std::vector<GObject*> members = Members(Piece(3));
  const std::vector<GObject*> expected = {Named("A"), Named("B"), Named("E"), Named("A")};
  EXPECT_EQ(members, expected);
}

// The drafting view keeps the work layer's frame and names the piece " 剪切"; the piece view
// shifts it by 20 device pixels and names it "剪切". Both cut points of the top layer (a draft).
TEST_F(PatternCutTest, ViewStateGivesNameAndPlacement) {
  struct Case {
    int viewState;
    const char* name;
    double shiftPixels;
  };
  const Case cases[] = {{1, " 剪切", 0.0}, {2, "剪切", 20.0}};
  GLayer* top = doc.GetTopLayer();
  doc.SetCurrPattern(nullptr, 2);  // without a current piece the work layer is the top layer
  double left = -40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double draft[][2] = {{left, 0}, {left + 10, 0}, {left + 10, 10}};
    left -= 20;
    std::vector<GPoint*> points;
    for (const auto& xy : draft) {
      points.push_back(new GPoint(xy[0], xy[1]));
      top->AddPoint(points.back());
    }
    view.SetViewState(c.viewState);
    const int before = PieceCount();
    for (GPoint* p : points) ClickAt(tool, p->x, p->y);
    ClickAt(tool, points[0]->x, points[0]->y);
    ASSERT_EQ(PieceCount(), before + 1);
    GPattern* made = Piece(before);
    EXPECT_EQ(made->GetName(), CString(c.name));
    const double shift = view.GetGDC(nullptr)->DToLLen(c.shiftPixels);
    EXPECT_NEAR(made->GetCoordinate().x, top->GetCoordinate().x + shift, 1e-12);
    EXPECT_NEAR(made->GetCoordinate().y, top->GetCoordinate().y + shift, 1e-12);
    EXPECT_EQ(top->GetSelPattern() == made, c.viewState == 2);
  }
}

TEST_F(PatternCutTest, ClicksThatDoNotContinueThePathChangeNothing) {
  doc.SetCurrPattern(sleeve, 2);
  GCurve* cap = OutlineCurve(sleeve, "cap");
  const auto bytes = DocumentInvariants::Snapshot(doc);
  const int modified = doc.IsModified();
  const int undoCount = GetUndoManage()->GetUndoCount();
  auto expectUnchanged = [&](int picks) {
    EXPECT_EQ(tool.GetPicks().GetSize(), picks);
    EXPECT_EQ(DocumentInvariants::Snapshot(doc), bytes);
    EXPECT_EQ(doc.IsModified(), modified);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  };
  ClickLocal(tool, 16, 20);  // inside, on nothing
  ClickCurve(cap);           // a path starts with a point
  expectUnchanged(0);
  Click(tool, "D");
  ClickCurve(cap);  // the cap does not pass through D
  expectUnchanged(2);
  Click(tool, "D");  // the path closed at once would be one point
  expectUnchanged(2);
  Click(tool, "C");
  Click(tool, "D");  // D, C, D: there and back, no area
  expectUnchanged(3);
  ClickCurve(cap);
  ClickCurve(cap);  // a curve after a curve
  expectUnchanged(4);
  Click(tool, "E");  // not on the cap
  Click(tool, "C");  // the cap's stretch would run from C back to C
  expectUnchanged(4);
  RClickAt(tool, 0, 0);
  expectUnchanged(0);
  EXPECT_EQ(tool.IsIdeal(), 1);
}

TEST_F(PatternCutTest, FeedbackRunsAlongThePathToThePointer) {
  Click(tool, "B");
  ClickCurve(OutlineCurve(bodice, "neck"));
  Click(tool, "C");
  MoveLocal(tool, 15, 30);
  GRecordingDC dc;
  tool.OnDraw(&dc);
  const auto lines = dc.OfKind(GPrimitiveKind::Line);
  ASSERT_GT(lines.size(), 2u);
  const GPoint b = *Named("B");
  EXPECT_POINT_NEAR(GPoint(lines.front()->local[0].x, lines.front()->local[0].y), b, 1e-9);
  EXPECT_POINT_NEAR(GPoint(lines.back()->local[1].x, lines.back()->local[1].y), GPoint(15, 30), 1e-9);
  for (const GRecordedPrimitive* line : lines) EXPECT_EQ(line->pen.GetColor(), PToolPatternCut::kPathColor);
  tool.Exit();
}

class CopyCommandTest : public PatternCutTest {};

TEST_F(CopyCommandTest, CopySharesThePointsAndSitsBesideTheSource) {
  const auto before = DocumentInvariants::Snapshot(doc);
  GPattern* copy = PToolPatternCut::CopyPattern(&doc, doc.GetTopLayer(), skirt);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), CString("复制"));
  EXPECT_TRUE(doc.GetTopLayer()->GetGroup(0)->FindPattern(copy));  // the skirt's fabric
  EXPECT_EQ(PieceCount(), 4);
  EXPECT_EQ(doc.GetTopLayer()->GetSelPattern(), copy);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  EXPECT_LE(Direction(copy), 0);
  GPoint* a = NamedIn(skirt, "A");
  EXPECT_GE(copy->GetOutlineSource()->FindSrc(a), 0);
  EXPECT_FALSE(copy->Owns(a));

  // Global boxes: the copy starts where the skirt ends, at the same height.
  auto globalBox = [](GPattern* piece, double box[4]) {
    piece->Rect(&box[0], &box[1], &box[2], &box[3]);
    piece->LToG(nullptr, box[0], box[1]);
    piece->LToG(nullptr, box[2], box[3]);
  };
  double s[4], c[4];
  globalBox(skirt, s);
  globalBox(copy, c);
  EXPECT_NEAR(c[0], s[2], 1e-9);
  EXPECT_NEAR(c[1], s[1], 1e-9);
  EXPECT_NEAR(c[2] - c[0], s[2] - s[0], 1e-9);

  // Moving a shared point moves both outlines.
  GPoint* e = NamedIn(skirt, "E");
  e->x += 3;
  doc.AutoCreateAll();
  EXPECT_LT(skirt->HitDistance(e->x, e->y), 1e-9);
  EXPECT_LT(copy->HitDistance(e->x, e->y), 1e-9);
  e->x -= 3;
  doc.AutoCreateAll();

  const auto after = DocumentInvariants::Snapshot(doc);
  GetUndoManage()->Undo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  GetUndoManage()->Redo();
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), after);
}

// Every outline point of the symmetric copy is the image of the source's point at its place
// (the same index, or the reversed one when the copy was turned to run clockwise), mirrored
// in x = centre.x, and the contour is the source's contour mirrored.
void ExpectSymmetricCopy(GPattern* mirror, GPattern* piece, const GPoint& centre, bool reversed) {
  GOutlineSource* record = mirror->GetOutlineSource();
  GOutlineSource* source = piece->GetOutlineSource();
  const int n = record->GetSrcCount();
  ASSERT_EQ(n, source->GetSrcCount());
  for (int i = 0; i < n; ++i) {
    GObject* image = record->GetAtSrc(i);
    GObject* original = source->GetAtSrc(reversed ? n - 1 - i : i);
    ASSERT_EQ(image->Is<GPoint>(), original->Is<GPoint>());
    if (image->Is<GCurve>()) {
      // The curve itself runs between its neighbours in the copy's outline.
      const auto* curve = static_cast<const GCurve*>(image);
      const auto* before = static_cast<const GPoint*>(record->GetAtSrc(i - 1));
      const auto* after = static_cast<const GPoint*>(record->GetAtSrc(i + 1));
      ASSERT_GT(curve->GetSize(), 1);
      const GPoint first(curve->GetX(0), curve->GetY(0));
      const GPoint last(curve->GetX(curve->GetSize() - 1), curve->GetY(curve->GetSize() - 1));
      EXPECT_POINT_NEAR(first, *before, 1e-9);
      EXPECT_POINT_NEAR(last, *after, 1e-9);
    }
    if (!image->Is<GPoint>()) continue;
    ASSERT_TRUE(image->GetSource() && image->GetSource()->Is<GSourceSymPoint>());
    auto* base = static_cast<GPoint*>(image->GetSource()->GetAtSrc(0));
    EXPECT_EQ(base, original);
    EXPECT_POINT_NEAR(*static_cast<GPoint*>(image), GPoint(2 * centre.x - base->x, base->y), 1e-9);
  }
  for (int i = 0; i < mirror->GetSize(); ++i) {
    EXPECT_LT(piece->HitDistance(2 * centre.x - mirror->GetX(i), mirror->GetY(i)), 1e-6) << i;
  }
}

TEST_F(CopyCommandTest, SymmetricCopyMirrorsEveryPointInTheVerticalThroughTheCentre) {
  GOutlineSource* source = skirt->GetOutlineSource();
  ASSERT_EQ(source->GetAtSrc(0), source->GetAtSrc(source->GetSrcCount() - 1));  // closed on A
  GPattern* mirror = PToolPatternCut::MirrorPattern(&doc, doc.GetTopLayer(), skirt, nullptr);
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->GetName(), CString("对称"));
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  EXPECT_LE(Direction(mirror), 0);
  GPoint* centre = NamedIn(skirt, "A");  // the outline's first point
  // The skirt runs clockwise, its image the other way: the copy is turned round.
  ExpectSymmetricCopy(mirror, skirt, *centre, true);
  // The closing repeat of A has one image for both positions.
  GOutlineSource* record = mirror->GetOutlineSource();
  EXPECT_EQ(record->GetAtSrc(0), record->GetAtSrc(record->GetSrcCount() - 1));
  EXPECT_FALSE(record->GetAtSrc(0) == centre);

  // It follows its source points, the centre included.
  NamedIn(skirt, "E")->x += 2;
  centre->x += 1;
  doc.AutoCreateAll();
  ExpectSymmetricCopy(mirror, skirt, *centre, true);
}

TEST_F(CopyCommandTest, SymmetricCopyOfACounterClockwisePieceKeepsItsCurve) {
  // Its image runs clockwise already and is not turned: the mirrored curve must be bounded by
  // its own mirrored neighbours.
  GPieceBuilder build(doc, "left", GCoordinate(0, -80));
  GPoint* a = build.Point("A", 0, 0);
  GPoint* e = build.Point("E", 25, 0);
  GPoint* d = build.Point("D", 24, 42);
  GPoint* c = build.Point("C", 17, 60);
  GPoint* b = build.Point("B", 0, 60);
  GCurve* hip = build.Curve("hip", {{d, 0}, {build.FreePoint("h", 23, 55), 6}, {c, 0}});
  GPattern* piece = build.Outline({a, e, d, hip, c, b});
  doc.AutoCreateAll();
  ASSERT_GT(Direction(piece), 0);
  GPoint centre(-5, 0);
  GPattern* mirror = PToolPatternCut::MirrorPattern(&doc, doc.GetTopLayer(), piece, &centre);
  ASSERT_NE(mirror, nullptr);
  EXPECT_LE(Direction(mirror), 0);
  ExpectSymmetricCopy(mirror, piece, centre, false);
}

TEST_F(CopyCommandTest, NothingToCopyGivesNull) {
  auto* bare = new GPattern(doc.GetTopLayer());
  doc.GetTopLayer()->AddPattern(bare);
  const auto before = DocumentInvariants::Snapshot(doc);
  EXPECT_EQ(PToolPatternCut::CopyPattern(&doc, doc.GetTopLayer(), nullptr), nullptr);
  EXPECT_EQ(PToolPatternCut::CopyPattern(&doc, doc.GetTopLayer(), bare), nullptr);
  EXPECT_EQ(PToolPatternCut::MirrorPattern(&doc, doc.GetTopLayer(), bare, nullptr), nullptr);
  EXPECT_EQ(DocumentInvariants::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
}
}  // namespace
