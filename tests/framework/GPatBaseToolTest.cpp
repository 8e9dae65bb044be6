/*
 * Tests how a piece tool turns outlines and looks after its picks. A square with one curved edge
 * is built for each test and made the piece in work. TransformPattern is run on it and must leave
 * a clockwise outline whose curve bounds agree with the new order. The other tests fill a tool's
 * pick list with borrowed points, an owned outline and a cursor, end the tool in different ways
 * and count the deletions. Owned objects must go exactly once, while the piece's own points stay.
 */
#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "framework/GPickTool.h"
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
  // Refers to a counter of the test, which must outlive the tool so that it can be read after the
  // outline is gone.
  int& m_deletions;
};

class PickListTool : public GPickTool {
 public:
  using GPickTool::GPickTool;
  int IsUsable() override { return IsPieceToolUsable(); }
  // Opens the tool's pick list, so that a test can fill it without playing mouse events.
  GPickList& Picks() { return m_picks; }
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
  // The record a, b, c, curve, d, a becomes a, d, curve, c, b, a. The curve then stands at index
  // 2, with d before it and c after it.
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
  // A reversal on every call would bring b back to index 1.
  EXPECT_EQ(record->GetAtSrc(1), d);
}

TEST_F(PatBaseToolTest, TransformPatternLeavesPiecesWithoutRecordAlone) {
  GPattern bare(doc.GetTopLayer());
  bare.SetPoints({0, 1, 1}, {0, 0, 1});
  GPatBaseTool::TransformPattern(&bare);
  EXPECT_EQ(bare.GetX(1), 1);
  // A null piece is accepted and ignored.
  GPatBaseTool::TransformPattern(nullptr);
}

// Picks a, an owned half listed twice (the chosen half is one of the halves), the cursor, b.
void FillPicks(GPickList& picks, GPoint* a, GPoint* b, GOutline*& half, int& deletions) {
  // The list owns the half from here on; the raw pointer is kept only to list it again and to
  // highlight it.
  half = picks.AddOwned(std::make_unique<CountedOutline>(deletions));
  picks.InsertPicked(0, a);
  picks.AddCursor(1, 1);
  picks.AddPicked(half);
  picks.AddPicked(b);
}

TEST_F(PatBaseToolTest, CleanupFreesEachTemporaryOnceAndNeverAPickedPoint) {
  struct Case {
    const char* name;
    void (*end)(PickListTool& tool);
    int refresh;  // the last repaint afterwards (0: the one before, Enter repaints nothing)
  };
  const Case cases[] = {
      {"Exit", [](PickListTool& tool) { tool.Exit(); }, 1},
      {"right click", [](PickListTool& tool) { tool.OnRButtonDown(0, CPoint(), GPoint()); }, 1},
      {"Enter", [](PickListTool& tool) { tool.Enter(); }, 0},
  };
  for (const Case& k : cases) {
    PickListTool tool(&doc, &view);
    int deletions = 0;
    GOutline* half = nullptr;
    FillPicks(tool.Picks(), a, b, half, deletions);
    // Five entries stand for four objects: a, the half twice, the cursor and b.
    ASSERT_EQ(tool.GetPicks().GetSize(), 5) << k.name;
    EXPECT_EQ(tool.IsIdeal(), 0) << k.name;
    // The highlight refers to the half, so it has to be dropped when the cleanup deletes the half.
    view.m_FlashLineManage.Create(piece, half, 1);
    // Sets the last repaint to 0, so that a 1 afterwards can only come from the way the tool was
    // ended.
    view.Refresh(0);
    k.end(tool);
    // Deleting once per entry instead of once per object would count 2 here.
    EXPECT_EQ(deletions, 1) << k.name;
    EXPECT_TRUE(tool.GetPicks().IsEmpty()) << k.name;
    EXPECT_FALSE(tool.GetPicks().HasCursor()) << k.name;
    EXPECT_EQ(tool.IsIdeal(), 1) << k.name;
    EXPECT_TRUE(piece->HasObject(a)) << k.name;
    EXPECT_TRUE(piece->HasObject(b)) << k.name;
    EXPECT_EQ(a->GetName(), CString("a")) << k.name;  // still alive (sanitizer build)
    EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1) << k.name;
    EXPECT_EQ(view.GetLastRefresh(), k.refresh) << k.name;
  }
}

TEST_F(PatBaseToolTest, DeletingAToolMidSequenceFreesItsTemporariesAndTheHighlightFirst) {
  int deletions = 0;
  {
    // The inner scope ends the tool by its destructor alone, without Exit. The counter is declared
    // outside it so that it can still be read.
    PickListTool tool(&doc, &view);
    GOutline* half = nullptr;
    FillPicks(tool.Picks(), a, b, half, deletions);
    view.m_FlashLineManage.Create(piece, half, 1);
  }
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(view.m_FlashLineManage.IsEmpty(), 1);
  EXPECT_TRUE(piece->HasObject(a));
}

TEST_F(PatBaseToolTest, PicksGoBeforeTheCursorAndANewCursorReplacesTheOld) {
  GPickList picks;
  picks.AddPicked(a);
  GPoint& cursor = picks.AddCursor(2, 3);
  EXPECT_EQ(picks.BeforeCursor(), a);
  // The list goes from a, cursor to a, b, cursor. The cursor object itself stays the same, as the
  // address comparison below shows.
  picks.InsertBeforeCursor(b);
  ASSERT_EQ(picks.GetSize(), 3);
  EXPECT_EQ(picks.GetAt(1), b);
  EXPECT_EQ(picks.GetAt(2), &cursor);
  EXPECT_EQ(picks.BeforeCursor(), b);
  // The size stays 3 because the new cursor takes the place of the old one. The cursor is fetched
  // anew from here on, since the earlier reference belongs to the replaced one.
  picks.AddCursor(4, 5);
  ASSERT_EQ(picks.GetSize(), 3);
  EXPECT_EQ(picks.Cursor().x, 4);
  EXPECT_EQ(picks.GetAt(2), &picks.Cursor());
}
}  // namespace
