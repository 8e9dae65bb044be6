// Undo manager: snapshot depth, check-point blocking, undo and redo over a real document.
#include "support/CUndoManage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/toolbase/GApplicationState.h"
#include "support/PieceDocument.h"

namespace {
class UndoTest : public testing::Test {
 protected:
  UndoTest() {
    GApplicationState::Reset();
    PieceDocument::AddRectangle(doc, "front", 0, 0, 40, 60);
    width = PieceDocument::AddValue(*doc.GetTopLayer(), "width", "40");
    doc.AutoCreateAll();
    undo.AttachDocument(&doc);
  }
  ~UndoTest() override { GApplicationState::Reset(); }

  // Sets the value and takes a check point, so that each snapshot is told apart by it.
  void Step(double value) {
    CurrentWidth()->SetValue(value);
    undo.CheckPoint();
  }
  GData* CurrentWidth() const { return doc.GetTopLayer()->FindData("width"); }
  bool IsEmptyDocument() const {
    const GLayer* top = doc.GetTopLayer();
    return doc.GetLayerCount() == 1 && top->GetObjects().empty() && top->GetSources().empty() &&
           top->GetPatterns().empty() && doc.GetCurrPattern() == nullptr;
  }

  GDocument doc;
  GData* width = nullptr;
  CUndoManage undo;
};

TEST_F(UndoTest, UndoListKeepsTheCurrentStateAndFiveSteps) {
  struct Case {
    int checkPoints;
    int kept;
  };
  for (const Case c : {Case{1, 1}, Case{5, 5}, Case{6, 6}, Case{7, 6}, Case{12, 6}}) {
    undo.ClearUndoList();
    for (int i = 1; i <= c.checkPoints; ++i) Step(i);
    EXPECT_EQ(undo.GetUndoCount(), c.kept) << c.checkPoints << " check points";
  }
}

TEST_F(UndoTest, SeventhCheckPointDropsTheOldestSnapshot) {
  for (int i = 1; i <= 7; ++i) Step(i);
  // Snapshots of states 7 down to 2 remain: five undos reach state 2, the sixth finds
  // nothing below it and empties the document.
  for (int expected = 6; expected >= 2; --expected) {
    undo.Undo();
    ASSERT_NE(CurrentWidth(), nullptr);
    EXPECT_EQ(CurrentWidth()->GetValue(), expected);
  }
  EXPECT_TRUE(undo.CanUndo());
  undo.Undo();
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_TRUE(IsEmptyDocument());
  EXPECT_EQ(undo.GetRedoCount(), 6);
}

// The depth a host takes from its settings: a deeper history keeps every step, a shallower one
// drops the oldest snapshots at once, and a reset returns to five.
TEST_F(UndoTest, DepthFromTheSettingsBoundsTheHistory) {
  EXPECT_EQ(undo.GetMaxDepth(), GSysSetting::kDefaultUndoDepth);
  undo.SetMaxDepth(100);
  for (int i = 1; i <= 120; ++i) Step(i);
  EXPECT_EQ(undo.GetUndoCount(), 101);
  undo.SetMaxDepth(2);
  EXPECT_EQ(undo.GetUndoCount(), 3);
  undo.Undo();
  undo.Undo();
  EXPECT_EQ(CurrentWidth()->GetValue(), 118);
  EXPECT_EQ(undo.GetUndoCount(), 1);
  undo.Reset();
  EXPECT_EQ(undo.GetMaxDepth(), 5);
}

TEST_F(UndoTest, BlockedCheckPointsAreIgnoredUntilTheOutermostEnable) {
  struct Case {
    int disables;
    int enables;
    int block;
    bool recorded;
  };
  const Case cases[] = {
      {1, 0, 1, false},  // one disable blocks
      {1, 1, 0, true},   // its enable lifts the block
      {2, 1, 1, false},  // nested pairs: still blocked after the inner enable
      {2, 2, 0, true},
      {0, 1, 0, true},   // enabling at 0 stays at 0
      {1, 3, 0, true},   // surplus enables do not go below 0
  };
  for (const Case& c : cases) {
    undo.ClearUndoList();
    while (undo.GetCheckPointBlock() > 0) undo.EnableCheckPoint();
    for (int i = 0; i < c.disables; ++i) undo.DisableCheckPoint();
    for (int i = 0; i < c.enables; ++i) undo.EnableCheckPoint();
    EXPECT_EQ(undo.GetCheckPointBlock(), c.block) << c.disables << " disables, " << c.enables << " enables";
    undo.CheckPoint();
    EXPECT_EQ(undo.CanUndo(), c.recorded) << c.disables << " disables, " << c.enables << " enables";
  }
  // A surplus enable leaves no credit: one disable blocks again at once.
  undo.DisableCheckPoint();
  EXPECT_EQ(undo.GetCheckPointBlock(), 1);
}

TEST_F(UndoTest, NewCheckPointAfterUndoEmptiesTheRedoList) {
  Step(1);
  Step(2);
  Step(3);
  undo.Undo();
  undo.Undo();
  ASSERT_EQ(undo.GetRedoCount(), 2);
  Step(10);
  EXPECT_FALSE(undo.CanRedo());
  EXPECT_EQ(undo.GetUndoCount(), 2);
  undo.Redo();  // nothing to redo: the document keeps the new state
  EXPECT_EQ(CurrentWidth()->GetValue(), 10);
}

TEST_F(UndoTest, DisablingUndoDeletesAllSnapshots) {
  Step(1);
  Step(2);
  undo.Undo();
  undo.EnableUndo(false);
  EXPECT_FALSE(undo.IsEnableUndo());
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_FALSE(undo.CanRedo());
  Step(3);  // ignored while disabled
  EXPECT_FALSE(undo.CanUndo());
  undo.EnableUndo(true);
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_FALSE(undo.CanRedo());
  Step(4);
  undo.EnableUndo(true);  // unchanged value: the snapshot stays
  EXPECT_EQ(undo.GetUndoCount(), 1);
}

TEST_F(UndoTest, UndoOfTheOnlySnapshotEmptiesTheDocumentAndRedoRestoresIt) {
  undo.CheckPoint();
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  undo.Undo();
  EXPECT_TRUE(IsEmptyDocument());
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_EQ(undo.GetRedoCount(), 1);
  undo.Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  EXPECT_EQ(undo.GetUndoCount(), 1);
  EXPECT_FALSE(undo.CanRedo());
  ASSERT_EQ(doc.GetTopLayer()->GetPatterns().size(), 1u);
  EXPECT_EQ(doc.GetTopLayer()->GetPatterns()[0]->GetName(), CString("front"));
}

TEST_F(UndoTest, SnapshotLoadedAndTakenAgainHasTheSameBytes) {
  CMemFile first(undo.GetGrowBytes());
  undo.Store(&first);
  EXPECT_EQ(first.GetBytes(), PieceDocument::Snapshot(doc));
  undo.Load(&first);
  CMemFile second;
  undo.Store(&second);
  EXPECT_EQ(second.GetBytes(), first.GetBytes());
  // Storing into a used file replaces its contents.
  undo.Store(&first);
  EXPECT_EQ(first.GetBytes(), second.GetBytes());
}

TEST_F(UndoTest, UndoAndRedoRestoreTheDocumentByteForByte) {
  undo.CheckPoint();
  const std::vector<unsigned char> original = PieceDocument::Snapshot(doc);
  PieceDocument::AddRectangle(doc, "back", 50, 0, 40, 60);
  width->SetData("30 + 5");
  doc.AutoCreateAll();
  undo.CheckPoint();
  const std::vector<unsigned char> edited = PieceDocument::Snapshot(doc);
  ASSERT_NE(edited, original);
  undo.Undo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), original);
  undo.Redo();
  EXPECT_EQ(PieceDocument::Snapshot(doc), edited);
  EXPECT_EQ(CurrentWidth()->GetFormula(), CString("30 + 5"));
}

// Records, during each serialisation, whether the manager said it was undoing.
class WatchedDocument : public GDocument {
 public:
  void Serialize(CArchive& ar) override {
    undoingSeen.push_back(GetUndoManage()->IsUndoing());
    GDocument::Serialize(ar);
  }
  std::vector<bool> undoingSeen;
};

TEST_F(UndoTest, UndoingFlagIsSetOnlyWhileTheManagerSerialises) {
  WatchedDocument watched;
  CUndoManage* manager = GetUndoManage();
  manager->AttachDocument(&watched);
  manager->CheckPoint();
  manager->CheckPoint();
  manager->Undo();
  EXPECT_EQ(watched.undoingSeen, std::vector<bool>({true, true, true}));
  EXPECT_FALSE(manager->IsUndoing());
  manager->AttachDocument(nullptr);
}

TEST_F(UndoTest, SnapshotThatCannotBeReadLeavesDocumentAndListsAlone) {
  Step(5);
  const std::vector<unsigned char> before = PieceDocument::Snapshot(doc);
  auto garbage = std::make_unique<CMemFile>();
  const char junk[] = "not a snapshot";
  garbage->Write(junk, sizeof junk);
  undo.AddRedo(garbage.release());
  EXPECT_THROW(undo.Redo(), CArchiveException);
  EXPECT_FALSE(undo.IsUndoing());
  EXPECT_EQ(PieceDocument::Snapshot(doc), before);
  EXPECT_EQ(undo.GetUndoCount(), 1);
  EXPECT_EQ(undo.GetRedoCount(), 1);
}

TEST_F(UndoTest, WithoutADocumentCheckPointsRecordEmptySnapshots) {
  CUndoManage detached;
  detached.CheckPoint();
  ASSERT_TRUE(detached.CanUndo());
  EXPECT_EQ(detached.GetUndoHead()->GetLength(), 0u);
  detached.Undo();  // nothing to load into
  EXPECT_TRUE(detached.CanRedo());
  EXPECT_EQ(doc.GetTopLayer()->FindData("width"), width);
}
}  // namespace
