// Passing rules on: Copy and Paste through the clipboard, copy-to-point onto any piece, the
// clipboard emptied whenever records may go away, and no event sequence that pastes a
// deleted record.
#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <random>

#include "host/objects/GClipBoard.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
using PointMarkClipboardTest = GradingToolFixture;

const MarkPointSut* ClipboardRule() {
  GPARAMTYPEA* entries = GetClipBoard().GetData();
  if (GetClipBoard().GetFormat() != 101 || entries->GetCount() != 1) return nullptr;
  const G_PARAM_TYPE& entry = entries->GetAt(0)->GetPARANTYPE();
  return entry.type == 52 ? static_cast<const MarkPointSut*>(entry.data) : nullptr;
}

TEST_F(PointMarkClipboardTest, CopyTakesOnlyTheFirstHighlightedRuleAndOnlyInPointModes) {
  tool.Enter();
  Grade("a", "1;2");
  Grade("b", "5;6");
  Drag(-1, -1, 21, 1);  // highlights b, a
  ASSERT_EQ(tool.GetHighlighted().GetSize(), 2);
  for (int mode = 0; mode <= 4; ++mode) {
    GetClipBoard().EmptyData();
    GPattern::SetMarkMode(static_cast<MarkModeEnum>(mode));
    tool.Copy();
    const bool pointMode = mode == 1 || mode == 4;
    EXPECT_EQ(ClipboardRule(), pointMode ? RuleOf("b") : nullptr) << "mode " << mode;
    EXPECT_EQ(tool.CanPaste(), pointMode ? 1 : 0) << "mode " << mode;
  }
  EXPECT_FALSE(GetClipBoard().IsOpen());
}

TEST_F(PointMarkClipboardTest, PastePassesTheRuleOntoHighlightedRulesUnderTheDialogOptions) {
  tool.Enter();
  Grade("a", "1;2");
  RuleOf("a")->SetAngle(0.5);
  Grade("b", "0;0");
  Grade("c", "7;7");
  Grade("a", "ok");
  tool.Copy();
  Drag(19, -1, 21, 31);  // highlights c, b
  dialogs.Queue("131073");  // X as it is, Y mirrored
  tool.Paste();
  for (const char* name : {"b", "c"}) {
    EXPECT_DOUBLE_EQ(RuleOf(name)->GetDataX()->GetValue(), 1) << name;
    EXPECT_DOUBLE_EQ(RuleOf(name)->GetDataY()->GetValue(), -2) << name;
    EXPECT_DOUBLE_EQ(RuleOf(name)->GetAngle(), 0.5) << name;
  }
  EXPECT_FALSE(GetClipBoard().IsOpen());

  // A cancelled dialog pastes nothing and closes the clipboard too.
  Grade("c", "7;7");
  Drag(19, 29, 21, 31);
  dialogs.Queue("cancel");
  tool.Paste();
  EXPECT_DOUBLE_EQ(RuleOf("c")->GetDataX()->GetValue(), 7);
  EXPECT_FALSE(GetClipBoard().IsOpen());
}

TEST_F(PointMarkClipboardTest, PasteSkipsHighlightedPointsWithoutARuleOfTheCurrentPiece) {
  tool.Enter();
  Grade("a", "1;2");
  tool.Copy();
  ClickIn(other, "x");  // the other piece becomes current; a stays highlighted
  ASSERT_EQ(doc.GetCurrPattern(), other);
  dialogs.Queue("ok");
  tool.Paste();
  EXPECT_EQ(other->GetMakData()->GetMarkPointCount(), 0);
  EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataX()->GetValue(), 1);
}

TEST_F(PointMarkClipboardTest, CopyToPointCreatesOrPastesTheRuleOnAnyPiece) {
  tool.Enter();
  Grade("a", "1;2");
  ClickLocal(tool, 0, 0, MK_SHIFT);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kCopyToPoint);
  EXPECT_EQ(tool.GetPressPointCount(), 2);
  ClickLocal(tool, 10, 20);  // no point there: still waiting for a target
  EXPECT_EQ(tool.GetState(), GToolPointMark::kCopyToPoint);

  dialogs.Queue("ok");  // both increments unchanged
  ClickIn(other, "x");
  ASSERT_NE(RuleOf(other, "x"), nullptr);
  EXPECT_DOUBLE_EQ(RuleOf(other, "x")->GetDataY()->GetValue(), 2);
  EXPECT_EQ(other->GetMarkNest().GetCount(), 5);
  EXPECT_EQ(doc.GetCurrPattern(), piece);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_EQ(tool.IsIdeal(), 1);

  // Onto a point that has a rule: pasted into it. Onto the current piece: fine as well.
  ClickLocal(tool, 0, 0, MK_CONTROL);
  dialogs.Queue("131074");  // both mirrored
  ClickIn(other, "x");
  EXPECT_EQ(other->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_DOUBLE_EQ(RuleOf(other, "x")->GetDataX()->GetValue(), -1);
  ClickLocal(tool, 0, 0, MK_SHIFT);
  dialogs.Queue("ok");
  Click(tool, "d");
  ASSERT_NE(RuleOf("d"), nullptr);
  EXPECT_DOUBLE_EQ(RuleOf("d")->GetDataX()->GetValue(), 1);

  // A cancelled copy dialog makes no rule; a right click leaves copy-to-point.
  ClickLocal(tool, 0, 0, MK_SHIFT);
  dialogs.Queue("cancel");
  ClickIn(other, "y");
  EXPECT_EQ(RuleOf(other, "y"), nullptr);
  ClickLocal(tool, 0, 0, MK_SHIFT);
  RClickLocal(10, 20);
  EXPECT_EQ(tool.GetState(), GToolPointMark::kIdle);
  EXPECT_EQ(tool.GetPressPointCount(), 0);
}

TEST_F(PointMarkClipboardTest, EnterExitDoubleClickAndDeletionEmptyTheClipboard) {
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"Enter", [&] { tool.Enter(); }},
      {"Exit", [&] { tool.Exit(); }},
      {"double click", [&] { DblClickLocal(tool, 10, 20); }},
      {"deletion", [&] {
         RClickLocal(20, 0);
         ClickLocal(tool, 10, 20);
       }},
  };
  tool.Enter();
  Grade("a", "1;2");
  Grade("b", "1;2");
  for (const auto& [what, action] : actions) {
    Grade("a", "ok");
    tool.Copy();
    ASSERT_NE(ClipboardRule(), nullptr) << what;
    action();
    EXPECT_TRUE(GetClipBoard().IsEmpty()) << what;
    EXPECT_EQ(tool.CanPaste(), 0) << what;
    EXPECT_EQ(tool.GetHighlighted().GetSize(), 0) << what;
    tool.Enter();
  }
}

TEST_F(PointMarkClipboardTest, ACopiedRuleDeletedAnyWayIsNeverPasted) {
  tool.Enter();
  Grade("c", "4;4");
  Grade("a", "1;2");
  GetUndoManage()->CheckPoint();
  // Deleting the graded point itself.
  tool.Copy();
  GLayer::DeleteObject(piece, Named("p"));  // another point: the entry stays
  ASSERT_EQ(ClipboardRule(), RuleOf("a"));
  GLayer::DeleteObject(piece, Named("a"));
  EXPECT_EQ(tool.CanPaste(), 0);
  // An undo replacing the document (and every record in it).
  GetUndoManage()->Undo();
  GPattern* restored = doc.GetCurrPattern();
  ASSERT_NE(restored, nullptr);
  tool.Enter();
  dialogs.Queue("1;2");
  Click(tool, "a");
  tool.Copy();
  ASSERT_NE(ClipboardRule(), nullptr);
  GetUndoManage()->CheckPoint();
  GetUndoManage()->Undo();
  EXPECT_TRUE(GetClipBoard().IsEmpty());
  tool.Paste();  // nothing there: no dialog, no paste
  EXPECT_EQ(dialogs.GetOpened().back().rfind("increments", 0), 0u);
}

// Dialog answers drawn at random: confirmations, cancels, increments and copy options.
class RandomAnswers : public GScriptedDialogs {
 public:
  explicit RandomAnswers(std::mt19937& random) : m_random(random) {}

 protected:
  bool Next(const std::string&, std::string& answer) override {
    static const char* const kAnswers[] = {"ok", "cancel", "1;2", "-0.5;0.25", "65537", "131074", "196611 2", "7"};
    answer = kAnswers[std::uniform_int_distribution<int>(0, 7)(m_random)];
    return true;
  }

 private:
  std::mt19937& m_random;
};

// Every clipboard entry names a live record of some piece of the document.
bool ClipboardNamesLiveRecords(const GDocument& document) {
  GPARAMTYPEA* entries = GetClipBoard().GetData();
  for (int i = 0; i < entries->GetCount(); ++i) {
    const void* data = entries->GetAt(i)->GetPARANTYPE().data;
    bool live = false;
    for (GLayer* layer : document.GetAllLayers()) {
      if (auto* p = dynamic_cast<GPattern*>(layer)) live = live || p->GetMakData()->IndexOf(static_cast<const MarkPointSut*>(data)) >= 0;
    }
    if (!live) return false;
  }
  return true;
}

TEST_F(PointMarkClipboardTest, RandomEventSequencesNeverLeaveADanglingClipboardEntry) {
  // A fixed seed, printed, so that every run plays the same sequence and a failure replays.
  constexpr unsigned seed = 16;
  std::printf("random events from seed %u\n", seed);
  RecordProperty("seed", static_cast<int>(seed));
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  RandomAnswers answers(random);
  SetDialogService(&answers);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto anyPoint = [&]() -> GPoint {
    // A point of some piece, one of a rule's handle ends, or anywhere near the pieces.
    std::vector<GPoint> spots;
    for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
      for (GObject* o : p->GetObjects()) {
        if (!o->Is<GPoint>()) continue;
        GPoint g = *static_cast<GPoint*>(o);
        p->LToG(nullptr, g.x, g.y);
        spots.push_back(g);
      }
      for (int i = 0; i < p->GetMakData()->GetMarkPointCount(); ++i) {
        GPoint h;
        double yx, yy;
        p->GetMakData()->GetAtMarkPoint(i)->GetAxisHandles(h.x, h.y, yx, yy);
        p->LToG(nullptr, h.x, h.y);
        spots.push_back(h);
      }
    }
    if (spots.empty() || pick(4) == 0) return GPoint(30 + pick(70), -5 + pick(70));
    return spots[static_cast<size_t>(pick(static_cast<int>(spots.size())))];
  };
  const UINT flags[] = {0, MK_SHIFT, MK_CONTROL};
  tool.Enter();
  for (int event = 0; event < 3000; ++event) {
    const GPoint g = anyPoint();
    const UINT f = flags[pick(3)];
    switch (pick(12)) {
      case 0: case 1: case 2: ClickAt(tool, g.x, g.y, f); break;
      case 3: events.Press(tool, g, f); break;
      case 4: MoveAt(tool, g.x, g.y); break;
      case 5: events.Release(tool, g, f); break;
      case 6: RClickAt(tool, g.x, g.y); break;
      case 7: events.DoubleClick(tool, g, f); break;
      case 8: tool.Copy(); break;
      case 9: tool.Paste(); break;
      case 10: {
        // Something outside the tool deletes a graded point of some piece.
        std::vector<std::pair<GPattern*, GPoint*>> graded;
        for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
          for (int i = 0; i < p->GetMakData()->GetMarkPointCount(); ++i) {
            graded.emplace_back(p, p->GetMakData()->GetAtMarkPoint(i)->GetPoint());
          }
        }
        if (!graded.empty()) {
          const auto& [owner, point] = graded[static_cast<size_t>(pick(static_cast<int>(graded.size())))];
          GLayer::DeleteObject(owner, point);
        }
        break;
      }
      default:
        if (pick(2) == 0) {
          GetUndoManage()->CheckPoint();
        } else if (GetUndoManage()->GetUndoCount() > 1) {
          GetUndoManage()->Undo();
        }
        break;
    }
    ASSERT_TRUE(ClipboardNamesLiveRecords(doc)) << "after event " << event;
    GRecordingDC dc;
    tool.OnDraw(&dc);
  }
  tool.Exit();
  SetDialogService(&dialogs);
}
}  // namespace
