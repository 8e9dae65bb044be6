#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "framework/GPatBaseTool.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/sources/GOutlineSource.h"
#include "support/ToolFixture.h"

namespace {
// Counts its destructions, to see that cleanup frees each temporary exactly once.
class CountedOutline : public GOutline {
 public:
  explicit CountedOutline(int& deletions) : m_deletions(deletions) {}
  ~CountedOutline() override { ++m_deletions; }

 private:
  int& m_deletions;
};

class PickListTool : public GPatBaseTool {
 public:
  using GPatBaseTool::GPatBaseTool;
  int IsUsable() override { return IsPieceToolUsable(); }
  void Exit() override { ExitPickList(picks); }
  CPtrArray picks;
};

class PatBaseToolTest : public ToolFixture {
 protected:
  // A counter-clockwise square whose top edge c-d is a curve.
  void SetUp() override {
    GPieceBuilder build(doc, "square", GCoordinate());
    a = build.Point("a", 0, 0);
    b = build.Point("b", 10, 0);
    c = build.Point("c", 10, 10);
    d = build.Point("d", 0, 10);
    GPoint* top = build.FreePoint("t", 5, 13);
    curve = build.Curve("top", {{c, 0}, {top, 6}, {d, 0}});
    piece = build.Outline({a, b, c, curve, d});
    Start(piece);
  }
  GPoint *a, *b, *c, *d;
  GCurve* curve;
  GPattern* piece;
};

TEST_F(PatBaseToolTest, TransformPatternReversesACounterClockwiseOutline) {
  ASSERT_EQ(GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize()), 1);
  GOutlineSource* record = piece->GetOutlineSource();
  const int n = record->GetSrcCount();
  GPatBaseTool::TransformPattern(piece);
  EXPECT_EQ(GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize()), -1);
  ASSERT_EQ(record->GetSrcCount(), n);
  EXPECT_EQ(record->GetAtSrc(0), a);  // the list was closed by repeating a: it still is
  EXPECT_EQ(record->GetAtSrc(1), d);
  // The curve's bounds follow the new direction: from d's side to c's side.
  const int k = record->FindSrc(curve);
  EXPECT_EQ(curve->GetCurveSource()->GetLinkStart(), record->GetAtSrc(k - 1));
  EXPECT_EQ(curve->GetCurveSource()->GetLinkEnd(), record->GetAtSrc(k + 1));
  // A second call changes nothing.
  GPatBaseTool::TransformPattern(piece);
  EXPECT_EQ(record->GetAtSrc(1), d);
}

TEST_F(PatBaseToolTest, TransformPatternLeavesPiecesWithoutRecordAlone) {
  GPattern bare(doc.GetTopLayer());
  bare.SetPoints({0, 1, 1}, {0, 0, 1});
  GPatBaseTool::TransformPattern(&bare);
  EXPECT_EQ(bare.GetX(1), 1);
  GPatBaseTool::TransformPattern(nullptr);
}

TEST_F(PatBaseToolTest, CleanupFreesEachTemporaryOnceAndNeverAPickedPoint) {
  PickListTool tool(&doc, &view);
  int deletions = 0;
  auto* half = new CountedOutline(deletions);
  auto* cursor = new GPoint(1, 1);
  tool.picks.Add(a);
  tool.picks.Add(half);
  tool.picks.Add(cursor);
  tool.picks.Add(half);  // the chosen half is the same object as one of the halves
  tool.picks.Add(b);
  view.m_FlashLineManage.Create(piece, half, 1);
  tool.Exit();
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(tool.picks.IsEmpty());
  EXPECT_TRUE(piece->HasObject(a));
  EXPECT_TRUE(piece->HasObject(b));
  EXPECT_EQ(a->GetName(), CString("a"));  // still alive (sanitizer build)
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  EXPECT_EQ(view.GetLastRefresh(), 1);
}
}  // namespace
