#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DocumentInvariants.h"
#include "app/GPieceBuilder.h"
#include "host/document/GLayer.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceSymPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolHemPattern.h"

namespace {
class HemPatternTest : public ToolFixture {
 protected:
  // A panel whose hem a-b lies on y = 0, with a straight centre line d-a and a side seam b-c
  // curving out through a free point; h on the centre line, q inside and s on the side seam
  // mark a hem 5 cm deep, e lies on the hem itself.
  void SetUp() override {
    GPieceBuilder build(doc, "panel", GCoordinate(30, 20, 0));
    a = build.Point("a", 0, 0);
    b = build.Point("b", 20, 0);
    c = build.Point("c", 20, 30);
    d = build.Point("d", 0, 30);
    side = build.Curve("side", {{b, 0}, {build.FreePoint("m", 24, 15), 6}, {c, 0}});
    piece = build.Outline({a, b, side, c, d});
    h = build.Point("h", 0, 5);
    q = build.Point("q", 10, 6);
    e = build.Point("e", 10, 0);
    doc.AutoCreateAll();
    s = build.Point("s", 25, 5);
    side->MapPoint(&s->x, &s->y);
    Start(piece);
    tool.Enter();
  }

  void Pick(const std::vector<std::string>& names) {
    for (const std::string& name : names) Click(tool, name);
  }

  static std::vector<GObject*> Members(GPattern* made) {
    std::vector<GObject*> members;
    GOutlineSource* record = made->GetOutlineSource();
    for (int i = 0; i + 1 < record->GetSrcCount(); ++i) members.push_back(record->GetAtSrc(i));
    return members;
  }

  // Distance of (x, y) from the path through the named points, straight from one to the next.
  double PathDistance(const std::vector<std::string>& path, double x, double y) {
    GPolyline line;
    for (const std::string& name : path) line.AddPoint(Named(name)->x, Named(name)->y);
    return line.Locate(x, y).distance;
  }

  // Above the hem a-b the new piece is the panel; below it, every contour sample is the mirror
  // image in a-b (here the line y = 0, as a and b stand) of a point of the strip between the
  // path and the hem: on the panel's contour or on the path, no deeper than the path.
  void ExpectHem(GPattern* made, const std::vector<std::string>& path) {
    double depth = 0;
    for (const std::string& name : path) depth = std::max(depth, Named(name)->y);
    double lowest = 0;
    for (int i = 0; i < made->GetSize(); ++i) {
      const double x = made->GetX(i), y = made->GetY(i);
      lowest = std::min(lowest, y);
      if (y >= -1e-9) {
        EXPECT_LT(piece->HitDistance(x, y), 1e-9) << "sample " << i << " (" << x << ", " << y << ")";
        continue;
      }
      const bool onStrip = piece->HitDistance(x, -y) < 1e-9 || PathDistance(path, x, -y) < 1e-9;
      EXPECT_TRUE(onStrip && -y <= depth + 1e-9) << "sample " << i << " (" << x << ", " << y << ")";
    }
    EXPECT_NEAR(lowest, -depth, 1e-9);
    // The mirrored points are derived from their bases in the hem line.
    for (GObject* member : Members(made)) {
      if (piece->Owns(member) || !member->Is<GPoint>()) continue;
      GSource* record = member->GetSource();
      ASSERT_TRUE(record && record->Is<GSourceSymPoint>());
      const GPoint* base = static_cast<const GPoint*>(record->GetAtSrc(0));
      EXPECT_POINT_NEAR(*static_cast<GPoint*>(member), GPoint(base->x, -base->y), 1e-9);
    }
  }

  GPoint *a, *b, *c, *d, *h, *q, *e, *s;
  GCurve* side;
  GPattern* piece;
  GToolHemPattern tool{&doc, &view};
};

TEST_F(HemPatternTest, PathToTheOutlineThenTheEdgeMakesAHemThatFollowsThePanel) {
  const std::vector<std::string> paths[] = {{"h", "q", "s"}, {"s", "q", "h"}, {"h", "s"}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.front() + "-" + path.back());
    const auto before = Bytes();
    Click(tool, path.front());
    EXPECT_TRUE(tool.IsTracing());
    for (size_t k = 1; k < path.size(); ++k) Click(tool, path[k]);
    // A pick on the outline completes the path.
    EXPECT_FALSE(tool.IsTracing());
    EXPECT_EQ(tool.GetPicks().GetSize(), static_cast<int>(path.size()));
    ClickLocal(tool, 5, 0);
    EXPECT_EQ(tool.IsIdeal(), 1);
    ASSERT_EQ(PieceCount(), 2);
    GPattern* made = Piece(1);
    ExpectDerivedPiece(made, piece, "镜像");
    ExpectHem(made, path);
    EXPECT_EQ(DocumentInvariants::Check(doc), std::vector<std::string>());

    ExpectUndoRedoBytes(before);
    piece = PieceNamed("panel");
    made = Piece(1);
    // The hem follows a moved point of the path and of the outline.
    Named("h")->y = 7;
    Named("c")->x = 18;
    doc.AutoCreateAll();
    ExpectHem(made, path);
    GetUndoManage()->Undo();
    EXPECT_EQ(Bytes(), before);
    piece = PieceNamed("panel");
    doc.SetCurrPattern(piece, 2);
    tool.Enter();
  }
}

TEST_F(HemPatternTest, PathEndOnACurveMirrorsItsPartInTheStripAndKeepsItWhole) {
  Pick({"h", "q", "s"});
  ClickLocal(tool, 5, 0);
  ASSERT_EQ(PieceCount(), 2);
  std::vector<GObject*> members = Members(Piece(1));
  // The panel's side seam stays whole on the outline.
  EXPECT_EQ(std::count(members.begin(), members.end(), side), 1);
  int mirrored = 0;
  for (size_t k = 0; k < members.size(); ++k) {
    if (!members[k]->Is<GCurve>() || members[k] == side) continue;
    ++mirrored;
    GCurveSource* record = static_cast<GCurve*>(members[k])->GetCurveSource();
    EXPECT_EQ(record->GetCurveType(), CURVE_SYMMETRIC);
    EXPECT_EQ(record->GetLinkCurve(), side);
    EXPECT_EQ(record->GetLinkStart(), members[k - 1]);
    EXPECT_EQ(record->GetLinkEnd(), members[(k + 1) % members.size()]);
    EXPECT_EQ(record->GetLinkEnd(), b);
  }
  EXPECT_EQ(mirrored, 1);
}

TEST_F(HemPatternTest, PathEndingAtAnEdgeEndRepeatsTheOutline) {
  Pick({"a", "q", "s"});
  ClickLocal(tool, 5, 0);
  ASSERT_EQ(PieceCount(), 2);
  std::vector<GObject*> members = Members(Piece(1));
  EXPECT_EQ(members, Members(piece));
}

TEST_F(HemPatternTest, FirstClickDecidesTheMode) {
  Click(tool, "a");  // an edge end on the outline: point mode
  EXPECT_TRUE(tool.IsTracing());
  EXPECT_FALSE(tool.IsLineMode());
  tool.Exit();
  ClickLocal(tool, 10, 15);  // inside, on nothing
  EXPECT_EQ(tool.IsIdeal(), 1);
  Click(tool, "q");  // a point off the outline
  EXPECT_EQ(tool.IsIdeal(), 1);
  ClickLocal(tool, 4, 0);  // on the hem away from its points: line mode
  EXPECT_TRUE(tool.IsLineMode());
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolHemPattern::kLineMode);
}

TEST_F(HemPatternTest, LineModePreviewMovesOnlyWithTheDragNormalToTheEdge) {
  ClickLocal(tool, 4, 0);
  ASSERT_TRUE(tool.IsLineMode());
  std::vector<GRecordedPrimitive::Point> hemLines[2];
  const double alongEdge[] = {6, 15};
  for (int k = 0; k < 2; ++k) {
    MoveLocal(tool, alongEdge[k], 5);
    GRecordingDC dc;
    tool.OnDraw(&dc);
    const auto lines = dc.OfKind(GPrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    hemLines[k] = lines[0]->local;
    // The preview outline reaches as deep below the hem as the hem line lies above it.
    const auto outlines = dc.OfKind(GPrimitiveKind::Polygon);
    ASSERT_EQ(outlines.size(), 1u);
    double lowest = 0;
    for (const auto& p : outlines[0]->local) lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, -5, 1e-9);
  }
  // The hem line is the edge moved 5 up, between the centre line and the side seam.
  ASSERT_EQ(hemLines[0].size(), 2u);
  for (int end = 0; end < 2; ++end) {
    EXPECT_POINT_NEAR(GPoint(hemLines[1][end].x, hemLines[1][end].y), GPoint(hemLines[0][end].x, hemLines[0][end].y),
                      1e-12);
    EXPECT_NEAR(hemLines[0][end].y, 5, 1e-9);
    EXPECT_LT(piece->HitDistance(hemLines[0][end].x, hemLines[0][end].y), 1e-9);
  }
  // The second click ends the preview and changes nothing.
  const auto bytes = Bytes();
  ClickLocal(tool, 15, 5);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(Bytes(), bytes);
}

TEST_F(HemPatternTest, RefusalsLeaveTheDocumentAsItWas) {
  const auto bytes = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  const auto unchanged = [&] {
    EXPECT_EQ(PieceCount(), 1);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
  };
  // While tracing: nothing hit, the curve that does not pass through the last pick, the pick
  // before again.
  Pick({"h", "q"});
  const int tracing = tool.GetPicks().GetSize();
  ClickLocal(tool, 15, 20);
  ClickLocal(tool, side->GetX(side->GetSize() / 2), side->GetY(side->GetSize() / 2));
  Click(tool, "q");
  EXPECT_EQ(tool.GetPicks().GetSize(), tracing);
  // The path complete: a click off every straight edge picks nothing.
  Click(tool, "s");
  const int complete = tool.GetPicks().GetSize();
  ClickLocal(tool, 10, 15);
  EXPECT_EQ(tool.GetPicks().GetSize(), complete);
  unchanged();
  // A right click abandons the path.
  const GPoint g = Global(10, 15);
  RClickAt(tool, g.x, g.y);
  EXPECT_EQ(tool.IsIdeal(), 1);
  unchanged();
  // A path ending on the hem itself leaves no edge to fold about: nothing is made.
  Pick({"h", "q", "e"});
  ClickLocal(tool, 15, 0);
  EXPECT_EQ(tool.IsIdeal(), 1);
  unchanged();
}

TEST_F(HemPatternTest, DeletedMidPathFreesItsTemporaries) {
  auto midway = std::make_unique<GToolHemPattern>(&doc, &view);
  midway->Enter();
  ClickLocal(*midway, 4, 0);
  MoveLocal(*midway, 6, 3);
  midway.reset();  // the edge line, click and cursor points go with it (sanitizer build)
  EXPECT_TRUE(piece->HasObject(a));
}
}  // namespace
