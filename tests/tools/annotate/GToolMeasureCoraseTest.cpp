// Seam measurement: the shorter stretch of the cut line between two clicks in the message, a
// tie measured the other way round, clicks too close together, a piece without a seam structure.
#include "tools/annotate/GToolMeasureCorase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnnotatePiece.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "render/GRecordingDC.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"
#include "support/CUndoManage.h"

namespace {
class MeasureSeamTest : public AnnotatePiece {
 protected:
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& title : dialogs.GetOpened()) {
      if (title.rfind("message: ", 0) == 0) messages.push_back(title.substr(9));
    }
    return messages;
  }
  // The length of the cut line from its sample i forwards to sample j.
  static double ForwardLength(const GOutline& line, int i, int j) {
    double length = 0;
    for (int k = i; k != j; k = (k + 1) % line.GetSize()) {
      const int next = (k + 1) % line.GetSize();
      length += GMath::Distance(line.GetX(k), line.GetY(k), line.GetX(next), line.GetY(next));
    }
    return length;
  }
  GToolMeasureCorase tool{&doc, &view};
};

// Two clicks on samples of the cut line: the message gives the shorter of the two ways round.
TEST_F(MeasureSeamTest, MessageGivesTheShorterStretchOfTheCutLine) {
  piece->CreateSewStruct();
  const auto before = PieceDocument::Snapshot(doc);
  const int steps = GetUndoManage()->GetUndoCount();
  const GSewOutline& cut = *piece->GetPatternSew();
  const int n = cut.GetSize();
  ASSERT_GT(n, 6);
  const struct {
    int from, to;
  } cases[] = {{0, 2}, {1, n - 2}, {n / 2, 1}};
  for (const auto& k : cases) {
    dialogs.Queue("ok");
    ClickLocal(tool, cut.GetX(k.from), cut.GetY(k.from));
    EXPECT_EQ(tool.GetPicks().GetSize(), GToolMeasureCorase::kFirstPosition);
    ClickLocal(tool, cut.GetX(k.to), cut.GetY(k.to));
    EXPECT_EQ(tool.IsIdeal(), 1);
    const double forwards = ForwardLength(cut, k.from, k.to);
    const double shorter = std::min(forwards, cut.Length() - forwards);
    ASSERT_FALSE(Messages().empty());
    const std::string text = Messages().back();
    const std::string prefix = GToolMeasureCorase::kMessage;
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    EXPECT_NEAR(std::stod(text.substr(prefix.size())), shorter, 0.005) << text;
    EXPECT_NE(text.find(" 厘米"), std::string::npos) << text;
  }
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), steps);
}

// On a square the shorter way is taken; exactly half the contour is walked backwards.
TEST_F(MeasureSeamTest, ShorterArcTakesTheOtherWayRoundOnATie) {
  GOutline square;
  for (const GPoint& corner : {GPoint(0, 0), GPoint(0, 10), GPoint(10, 10), GPoint(10, 0)}) {
    square.AddPoint(corner.x, corner.y);
  }
  struct Case {
    GPoint a, b, second;  // the stretch's second sample
    double length;
  } const cases[] = {
      {GPoint(0, 5), GPoint(5, 10), GPoint(0, 10), 10},
      {GPoint(5, 10), GPoint(0, 5), GPoint(0, 10), 10},
      {GPoint(0, 5), GPoint(10, 5), GPoint(0, 0), 20},
  };
  for (const Case& k : cases) {
    std::vector<double> xs, ys;
    GToolMeasureCorase::ShorterArc(square, k.a, k.b, xs, ys);
    ASSERT_GE(xs.size(), 3u);
    EXPECT_POINT_NEAR(GPoint(xs[1], ys[1]), k.second, 1e-9);
    GPolyline arc;
    arc.SetPoints(xs, ys);
    EXPECT_NEAR(arc.Length(), k.length, 1e-9);
  }
}

// Clicks within 10 device pixels in both directions measure nothing; the preview draws the
// stretch in blue while the second click is awaited.
TEST_F(MeasureSeamTest, ClicksTooCloseShowNothing) {
  piece->CreateSewStruct();
  Start(piece);
  const GSewOutline& cut = *piece->GetPatternSew();
  const GPoint first(cut.GetX(0), cut.GetY(0));
  ClickLocal(tool, first.x, first.y);
  MoveLocal(tool, first.x + 0.9, first.y - 0.9);
  GRecordingDC dc;
  tool.OnDraw(&dc);
  ASSERT_EQ(dc.GetPrimitives().size(), 1u);
  EXPECT_EQ(dc.GetPrimitives().front().pen.GetColor(), 0xFF0000u);
  ClickLocal(tool, first.x + 0.9, first.y - 0.9);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MeasureSeamTest, PieceWithoutSeamStructureTakesNoClicks) {
  ClickLocal(tool, 0, 0);
  ClickLocal(tool, 20, 30);
  EXPECT_EQ(tool.IsIdeal(), 1);
  EXPECT_TRUE(Messages().empty());
}
}  // namespace
