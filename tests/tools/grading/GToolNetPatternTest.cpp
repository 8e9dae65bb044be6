// Grading nets from events: two points and a click anywhere make a net on the cursor's side,
// its lines at the spacing asked across and along the line of the points, inside the piece;
// the spacing edited by a click on a net, a net marked by a right click and deleted by the
// next left click, every net rebuilt by a double click; refusals, undo steps, the drawing and
// the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "host/document/GNetDataArray.h"
#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "tools/grading/GToolNetPattern.h"
#include "tools/grading/GradingFileRoundTrip.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
using Segment = std::array<double, 4>;

// The piece of the grading fixture: a (0, 0), b (20, 0), c (20, 30), d (0, 30), inner points
// p (5, 10) and q (13, 10).
class NetPatternTest : public GradingFixture<GToolNetPattern> {
 protected:
  void SetUp() override {
    GradingFixture::SetUp();
    doc.SetModifiedFlag(0);
    tool.Enter();
  }
  GNetDataArray& Nets() const { return *piece->GetNetData(); }
  // Picks two points, moves the mouse to (x, y) and clicks there, the spacing answered.
  void MakeNet(const std::string& first, const std::string& second, double x, double y, const std::string& answer) {
    Click(tool, first);
    Click(tool, second);
    MoveLocal(tool, x, y);
    dialogs.Queue(answer);
    ClickLocal(tool, x, y);
  }
  // The net's lines, each from its lower left end, in order.
  static std::vector<Segment> Lines(const GNetData& net) {
    std::vector<Segment> lines;
    const std::vector<double>& l = net.GetLines();
    for (size_t i = 0; i + 3 < l.size(); i += 4) {
      Segment s{l[i], l[i + 1], l[i + 2], l[i + 3]};
      if (s[0] > s[2] || (s[0] == s[2] && s[1] > s[3])) s = {s[2], s[3], s[0], s[1]};
      lines.push_back(s);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  static void ExpectLines(const GNetData& net, std::vector<Segment> expected) {
    std::sort(expected.begin(), expected.end());
    const std::vector<Segment> lines = Lines(net);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(lines[i][k], expected[i][k], 1e-9) << "line " << i << ", " << k;
    }
  }
  // The lines a net from p to q (along x at y = 10) with spacing h gives on the side `side`
  // (+1 above, -1 below): rows across the piece at y = 10 + side k h, columns from y = 10 to
  // the edge at x = 5 + j h, for every such line strictly inside the piece.
  static std::vector<Segment> ExpectedFromPQ(double h, int side) {
    std::vector<Segment> lines;
    for (int k = 0; 10 + side * k * h > 0 && 10 + side * k * h < 30; ++k) lines.push_back({0, 10 + side * k * h, 20, 10 + side * k * h});
    const double edge = side > 0 ? 30 : 0;
    for (int j = -10; j <= 10; ++j) {
      const double x = 5 + j * h;
      if (x > 0 && x < 20) lines.push_back({x, std::min(10.0, edge), x, std::max(10.0, edge)});
    }
    return lines;
  }
};

TEST_F(NetPatternTest, TheNetLiesOnTheCursorsSideWithItsLinesAtTheSpacingAsked) {
  struct Case {
    const char* what;
    double x, y;  // the cursor and the completing click
    int side;
  };
  const Case cases[] = {
      {"cursor above p-q", 10, 20, 1},
      {"cursor below p-q", 10, 4, -1},
      {"completing click on the point c, which it does not pick", 20, 30, 1},
      {"completing click outside the piece", 10, -15, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Bytes();
    Click(tool, "p");
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolNetPattern::kFirstPoint);
    Click(tool, "q");
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolNetPattern::kBothPoints);
    MoveLocal(tool, c.x, c.y);
    dialogs.Queue("3.5");
    ClickLocal(tool, c.x, c.y);
    EXPECT_EQ(dialogs.GetOpened().back(), "value: spacing");
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolNetPattern::kNoPick);
    ASSERT_EQ(Nets().GetNetDataCount(), 1);
    const GNetData& net = *Nets().GetAtNetData(0);
    EXPECT_EQ(net.GetFirst(), Named("p"));
    EXPECT_EQ(net.GetSecond(), Named("q"));
    EXPECT_EQ(net.GetDirect(), c.side);
    EXPECT_DOUBLE_EQ(net.GetSpacing()->GetValue(), 3.5);
    ExpectLines(net, ExpectedFromPQ(3.5, c.side));
    ExpectUndoRedoBytes(before);  // one undo step gives back the piece without the net
    piece = doc.GetCurrPattern();  // undo and redo replaced the document's objects
    Nets().RemoveAtNetData(0);
    Start(piece);
  }
}

TEST_F(NetPatternTest, RefusedClicksCancelledDialogsAndRefusedSpacingsChangeNothing) {
  MakeNet("p", "q", 10, 20, "3.5");
  ExpectRefusals(tool, {
      {"a click away from every point and net", [&] { ClickLocal(tool, 3, 26.5); }},
      {"p again as the second point, then a right click", [&] {
         Click(tool, "p");
         Click(tool, "p");
         EXPECT_EQ(tool.GetPicks().GetSize(), GToolNetPattern::kFirstPoint);
         RClickAt(tool, 0, -50);
       }},
      {"the spacing dialog cancelled", [&] { MakeNet("a", "b", 10, 20, "cancel"); }},
      {"the spacing edit cancelled", [&] {
         dialogs.Queue("cancel");
         ClickLocal(tool, 3, 13.5);
       }},
      {"a right click away from every net", [&] { RClickAt(tool, 0, -50); }},
      {"a net marked, then unmarked", [&] {
         const GPoint on = Global(3, 13.5);
         RClickAt(tool, on.x, on.y);
         RClickAt(tool, on.x, on.y);
       }},
      {"a double click over an unchanged piece", [&] { DblClickLocal(tool, 3, 26.5); }},
  });
  for (const char* answer : {"0", "-2"}) {
    SCOPED_TRACE(answer);
    MakeNet("a", "b", 10, 20, answer);
    ASSERT_EQ(dialogs.GetRefused().size(), 1u);
    EXPECT_EQ(dialogs.GetRefused()[0].reason, GToolNetPattern::kSpacingExpected);
    EXPECT_EQ(TakeRefusedAnswers(), std::vector<std::string>{answer});
    EXPECT_EQ(Nets().GetNetDataCount(), 1);
    EXPECT_EQ(tool.IsIdeal(), TRUE);
  }
}

TEST_F(NetPatternTest, AClickOnANetEditsItsSpacingAndRebuildsIt) {
  MakeNet("p", "q", 10, 20, "3.5");
  const auto before = Bytes();
  dialogs.Queue("2.5");
  ClickLocal(tool, 3, 13.5);  // on the row at y = 13.5
  const GNetData& net = *Nets().GetAtNetData(0);
  EXPECT_DOUBLE_EQ(net.GetSpacing()->GetValue(), 2.5);
  ExpectLines(net, ExpectedFromPQ(2.5, 1));
  ExpectUndoRedoBytes(before);
}

TEST_F(NetPatternTest, ARightClickAbandonsPicksThenUnmarksThenMarksAndALeftClickDeletesWithoutRebuilding) {
  MakeNet("p", "q", 10, 20, "3.5");
  MakeNet("a", "d", 10, 20, "4");
  // The piece grows to the right: the nets keep their lines until they are rebuilt.
  Named("b")->x = 30;
  Named("c")->x = 30;
  doc.AutoCreateAll();
  Start(piece);  // the undo check point with the piece grown
  const std::vector<Segment> second = Lines(*Nets().GetAtNetData(1));
  const GPoint onFirst = Global(3, 13.5);
  Click(tool, "a");
  RClickAt(tool, onFirst.x, onFirst.y);  // abandons the pick, marks nothing
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolNetPattern::kNoPick);
  EXPECT_EQ(tool.GetDeletionNet(), nullptr);
  RClickAt(tool, onFirst.x, onFirst.y);
  EXPECT_EQ(tool.GetDeletionNet(), Nets().GetAtNetData(0));
  RClickAt(tool, onFirst.x, onFirst.y);  // unmarks
  EXPECT_EQ(tool.GetDeletionNet(), nullptr);
  RClickAt(tool, onFirst.x, onFirst.y);
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 40, 40);  // anywhere
  ASSERT_EQ(Nets().GetNetDataCount(), 1);
  EXPECT_EQ(Nets().GetAtNetData(0)->GetFirst(), Named("a"));
  EXPECT_EQ(Lines(*Nets().GetAtNetData(0)), second);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  EXPECT_EQ(tool.IsIdeal(), TRUE);
  ExpectUndoRedoBytes(before);
}

// The net from a to d (up the left side) on its right, every 4 cm: rows at x = 0, 4, ... up
// the piece and columns across it at y = 4, 8, ...; a double click rebuilds it over the piece
// as it is now.
TEST_F(NetPatternTest, ADoubleClickRebuildsEveryNetOfThePiece) {
  MakeNet("a", "d", 10, 20, "4");
  MakeNet("p", "q", 10, 20, "3.5");
  Named("b")->x = 30;
  Named("c")->x = 30;
  doc.AutoCreateAll();
  Start(piece);  // the undo check point with the piece grown
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  DblClickLocal(tool, 25, 26.5);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  std::vector<Segment> expected;
  for (int k = 1; k * 4 < 30; ++k) expected.push_back({k * 4.0, 0, k * 4.0, 30});
  for (int j = 1; j * 4 < 30; ++j) expected.push_back({0, j * 4.0, 30, j * 4.0});
  ExpectLines(*Nets().GetAtNetData(0), expected);
  std::vector<Segment> fromPQ;
  for (const Segment& s : ExpectedFromPQ(3.5, 1)) fromPQ.push_back({s[0], s[1], s[1] == s[3] ? 30 : s[2], s[3]});
  for (double x : {22.5, 26.0, 29.5}) fromPQ.push_back({x, 10, x, 30});
  ExpectLines(*Nets().GetAtNetData(1), fromPQ);
  ExpectUndoRedoBytes(before);
}

TEST_F(NetPatternTest, ThePieceDrawsItsNetsAndTheCursorShowsThem) {
  MakeNet("p", "q", 10, 20, "3.5");
  tool.Exit();
  GRecordingDC dc;
  piece->Draw(&dc);
  std::vector<Segment> drawn;
  for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
    if (line->pen.GetColor() == GPattern::kNetColor) {
      drawn.push_back({line->local[0].x, line->local[0].y, line->local[1].x, line->local[1].y});
    }
  }
  const std::vector<double>& lines = Nets().GetAtNetData(0)->GetLines();
  for (size_t i = 0; i + 3 < lines.size(); i += 4) {
    const Segment s{lines[i], lines[i + 1], lines[i + 2], lines[i + 3]};
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), s), drawn.end()) << "line " << i / 4;
  }
  tool.Enter();
  MoveLocal(tool, 3, 13.5);
  EXPECT_EQ(GCursorState::GetIcon(), GBaseTool::kCursorNet);
  Click(tool, "a");
  MoveLocal(tool, 3, 13.5);
  EXPECT_EQ(GCursorState::GetIcon(), GBaseTool::kCursorNet);
}

TEST_F(NetPatternTest, NetsSaveAndReloadRebuiltAndGoWithTheirPoints) {
  MakeNet("p", "q", 10, 20, "3.5");
  MakeNet("a", "d", 10, 4, "4");
  GDocument loaded;
  const std::string text = ExpectFileRoundTrip(doc, loaded);
  GPattern* front = loaded.GetTopLayer()->GetPatterns()[0];
  ASSERT_EQ(front->GetNetData()->GetNetDataCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Lines(*front->GetNetData()->GetAtNetData(i)), Lines(*Nets().GetAtNetData(i))) << i;
  }
  EXPECT_EQ(front->GetNetData()->GetAtNetData(1)->GetDirect(), -1);
  // A file of version 3, without nets, loads with none.
  nlohmann::json older = nlohmann::json::parse(text);
  older["version"] = 3;
  older["layers"][0]["pieces"][0]["grading"].erase("nets");
  GDocument fromOlder;
  ASSERT_TRUE(GDocumentFile::Parse(older.dump(), fromOlder).ok);
  EXPECT_EQ(fromOlder.GetTopLayer()->GetPatterns()[0]->GetNetData()->GetNetDataCount(), 0);
  // A stored spacing of 0 is refused with its place.
  nlohmann::json broken = nlohmann::json::parse(text);
  broken["layers"][0]["pieces"][0]["grading"]["nets"][1]["spacing"]["value"] = 0;
  GDocument refused;
  const GDocumentFileResult result = GDocumentFile::Parse(broken.dump(), refused);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("grading.nets[1].spacing.value"), std::string::npos) << result.error;
  // Deleting a point of a net deletes the net.
  tool.Exit();
  GLayer::DeleteObject(piece, Named("q"));
  ASSERT_EQ(Nets().GetNetDataCount(), 1);
  EXPECT_EQ(Nets().GetAtNetData(0)->GetFirst(), Named("a"));
}
}  // namespace
