// Point-frame grading from events: pairs carry their sources' rules onto the target piece,
// the associated walk along both outlines, targets only on the outline of one other piece,
// refused and cancelled transfers, one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkNest.h"
#include "support/CUndoManage.h"
#include "support/ToolFixture.h"
#include "tools/grading/GToolPointFrameMark.h"
#include "tools/grading/GradingFileRoundTrip.h"
#include "tools/piece/PToolPatternCut.h"

namespace {
// Source "front": s0 s1 s2, a curve to s3, s3 s4 s5 (outline elements 0-6, the curve at 3).
// Target "back": t0, a curve to t1, t1 ... t5 (the curve at 1) and an inner point ti. A third
// piece "side" with points u0 u1 u2. Each source point si gets the rule X = i + 1, Y = -(i + 1).
class PointFrameMarkTest : public ToolFixture {
 protected:
  void SetUp() override {
    source = Ring("front", GCoordinate(0, 0), "s", 3);
    target = Ring("back", GCoordinate(100, 0), "t", 1);
    auto* inner = new GPoint(5, 10);
    inner->SetName("ti");
    target->AddPoint(inner);
    GPieceBuilder side(doc, "side", GCoordinate(200, 0));
    third = side.Outline({side.Point("u0", 0, 0), side.Point("u1", 10, 0), side.Point("u2", 0, 10)});
    for (GPattern* piece : {source, target, third}) {
      piece->CreateSewStruct();
      piece->CreatePatternMark();
    }
    Start(source);
  }

  // Six points round a 20 x 20 square, prefix0 ... prefix5, with a curve between the points
  // curveAt - 1 and curveAt, at element curveAt of the outline.
  GPattern* Ring(const char* name, const GCoordinate& at, const std::string& prefix, int curveAt) {
    GPieceBuilder build(doc, name, at);
    const double xy[6][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 20}, {10, 20}, {0, 20}};
    std::vector<GPoint*> points;
    for (int i = 0; i < 6; ++i) points.push_back(build.Point((prefix + std::to_string(i)).c_str(), xy[i][0], xy[i][1]));
    GPoint* a = points[static_cast<size_t>(curveAt - 1)];
    GPoint* b = points[static_cast<size_t>(curveAt)];
    GPoint* bow = build.FreePoint((prefix + "c").c_str(), (a->x + b->x) / 2 + 1, (a->y + b->y) / 2 - 1);
    GCurve* curve = build.Curve((prefix + "curve").c_str(), {{a, GPieceBuilder::kKey}, {bow, GPieceBuilder::kFree}, {b, GPieceBuilder::kKey}});
    std::vector<GObject*> elements(points.begin(), points.end());
    elements.insert(elements.begin() + curveAt, curve);
    return build.Outline(elements);
  }

  MarkPointSut* RuleOf(GPattern* owner, const std::string& name) const {
    GMarkData* data = owner->GetMakData();
    return data->GetAtMarkPoint(data->FindMarkPoint(NamedIn(owner, name)));
  }
  void SetRule(GPattern* owner, const std::string& name, double x, double y) {
    GMarkData* data = owner->GetMakData();
    if (!RuleOf(owner, name)) {
      MarkPointSut fresh;
      fresh.SetPoint(NamedIn(owner, name));
      data->AddMarkPoint(fresh);
    }
    RuleOf(owner, name)->GetDataX()->SetValue(x);
    RuleOf(owner, name)->GetDataY()->SetValue(y);
  }
  // The rules set so far are the document before the tool.
  void Begin() {
    GetUndoManage()->CheckPoint();
    doc.SetModifiedFlag(0);
    tool.Enter();
  }
  void ClickIn(GPattern* owner, const std::string& name) {
    GPoint g = *NamedIn(owner, name);
    owner->LToG(nullptr, g.x, g.y);
    MoveAt(tool, g.x, g.y);
    ClickAt(tool, g.x, g.y);
  }
  // Pairs source point names with target point names, by clicks.
  void Pair(const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (const auto& [from, to] : pairs) {
      ClickIn(source, from);
      ClickIn(target, to);
    }
  }
  void Transfer(const char* answer) {
    dialogs.Queue(answer);
    RClickAt(tool, 50, -50);
  }

  GPattern* source = nullptr;
  GPattern* target = nullptr;
  GPattern* third = nullptr;
  GToolPointFrameMark tool{&doc, &view};
};

struct WalkCase {
  const char* what;
  std::vector<int> gradedSources;        // the si with a rule
  std::vector<std::string> presetTargets;  // the targets with a rule X = 99 beforehand
  std::vector<std::pair<std::string, std::string>> pairs;
  const char* answer;
  // The si whose rule is gone by the time of the transfer.
  std::vector<int> ungradedAtTransfer;
  // For t0 ... t5: the source whose rule it ends with, "pre" for its own, "" for none.
  std::vector<std::string> expected;
};

TEST_F(PointFrameMarkTest, EachTargetEndsWithTheRuleOfItsPairOrOfTheWalk) {
  const std::vector<int> all = {0, 1, 2, 3, 4, 5};
  const WalkCase cases[] = {
      {"No: only the paired targets", all, {}, {{"s0", "t0"}, {"s3", "t3"}}, "no", {},
       {"s0", "", "", "s3", "", ""}},
      // Counted in points on each side: the target's curve comes first, the source's later.
      {"Yes from one pair: round the whole outline", all, {}, {{"s0", "t0"}}, "yes", {},
       {"s0", "s1", "s2", "s3", "s4", "s5"}},
      // t5 ends the target's outline: the walk goes on from its start and stops back at t5.
      {"Yes from the last outline point: round from the start", all, {}, {{"s5", "t5"}}, "yes", {},
       {"s0", "s1", "s2", "s3", "s4", "s5"}},
      {"Yes: a source point without a rule is stepped over", {0, 1, 3, 4, 5}, {}, {{"s0", "t0"}}, "yes", {},
       {"s0", "s1", "", "s3", "s4", "s5"}},
      {"Yes: a target with a rule is overwritten by its pair, never by the walk", all, {"t0", "t2"},
       {{"s0", "t0"}}, "yes", {}, {"s0", "s1", "pre", "s3", "s4", "s5"}},
      // The walk from (s0, t0) stops before s3, the other pair's source; the one from (s3, t4)
      // gives t5 s4's rule, then steps over t0, t1, t2 (graded) and reaches t3 with s2.
      {"Yes: a walk ends before another pair's source point", all, {}, {{"s0", "t0"}, {"s3", "t4"}}, "yes", {},
       {"s0", "s1", "s2", "s2", "s3", "s4"}},
      // The pair (s0, t0) is dropped whole: its source has no rule, so it is no anchor either.
      {"Yes: a pair whose source has no rule is skipped", all, {}, {{"s0", "t0"}, {"s3", "t3"}}, "yes", {0},
       {"", "s1", "s2", "s3", "s4", "s5"}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    source->GetMakData()->RemoveAllMarkPoints();
    target->GetMakData()->RemoveAllMarkPoints();
    for (int i : c.gradedSources) SetRule(source, "s" + std::to_string(i), i + 1, -(i + 1));
    for (const std::string& t : c.presetTargets) SetRule(target, t, 99, 99);
    Begin();
    Pair(c.pairs);
    for (int i : c.ungradedAtTransfer) source->GetMakData()->DeleteMarkPoint(RuleOf(source, "s" + std::to_string(i)));
    Transfer(c.answer);
    EXPECT_EQ(dialogs.GetOpened().back(), "message: 是否关联放码?");
    for (int i = 0; i < 6; ++i) {
      const std::string name = "t" + std::to_string(i);
      const MarkPointSut* rule = RuleOf(target, name);
      const std::string& want = c.expected[static_cast<size_t>(i)];
      if (want.empty()) {
        EXPECT_EQ(rule, nullptr) << name;
        continue;
      }
      ASSERT_NE(rule, nullptr) << name;
      const double x = want == "pre" ? 99 : RuleOf(source, want)->GetDataX()->GetValue();
      const double y = want == "pre" ? 99 : RuleOf(source, want)->GetDataY()->GetValue();
      EXPECT_EQ(rule->GetDataX()->GetValue(), x) << name;
      EXPECT_EQ(rule->GetDataY()->GetValue(), y) << name;
    }
    EXPECT_EQ(target->GetMakData()->GetMarkPointCount(),
              static_cast<int>(std::count_if(c.expected.begin(), c.expected.end(), [](const std::string& e) { return !e.empty(); })));
    EXPECT_EQ(tool.GetState(), GToolPointFrameMark::kIdle);
    EXPECT_EQ(tool.GetTargetPattern(), nullptr);
    tool.Exit();
  }
}

TEST_F(PointFrameMarkTest, TransferIsOneUndoStepAndRegeneratesTheTarget) {
  SetRule(source, "s0", 1, 2);
  Begin();
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  // Press on the source's rule and release over the target point.
  GPoint from = *NamedIn(source, "s0");
  GPoint to = *NamedIn(target, "t1");
  target->LToG(nullptr, to.x, to.y);
  events.Drag(tool, from, to, 0);
  EXPECT_EQ(tool.GetHighlighted().GetSize(), 2);
  EXPECT_EQ(tool.GetTargetPattern(), target);
  EXPECT_TRUE(dialogs.GetOpened().empty());  // a click on a rule opens no increments
  Transfer("no");
  ASSERT_NE(RuleOf(target, "t1"), nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  // The target's nest follows its one rule: in size i every outline point moves with t1, by
  // (1, 2) per size step from the base size M (i = 2).
  const GMarkNest& nest = target->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  for (int size = 0; size < 5; ++size) {
    for (const char* name : {"t0", "t1", "t3", "t5"}) {
      const GPoint* p = NamedIn(target, name);
      EXPECT_LT(nest.GetAt(size)->HitDistance(p->x + (size - 2), p->y + 2 * (size - 2)), 1e-9) << name << " size " << size;
    }
  }
  tool.Exit();
  ExpectUndoRedoBytes(before);
}

// The associated copy shares the source's points: its rules name points it does not own, and
// the file still loads back and saves again to the same text.
TEST_F(PointFrameMarkTest, RulesCarriedOntoAnAssociatedCopySaveAndReloadAsTheyWere) {
  for (int i = 0; i < 6; ++i) SetRule(source, "s" + std::to_string(i), i + 0.5, -i);
  GPattern* copy = PToolPatternCut::CopyPattern(&doc, doc.GetTopLayer(), source);
  ASSERT_NE(copy, nullptr);
  copy->CreateSewStruct();
  copy->CreatePatternMark();
  Begin();
  CTypedPtrArray<CPtrArray, GPoint*> pairs;
  pairs.Add(NamedIn(source, "s0"));
  pairs.Add(NamedIn(source, "s0"));  // the copy's s0 is the source's
  dialogs.Queue("yes");
  ASSERT_TRUE(GToolPointFrameMark::FrameMark(source, copy, pairs));
  ASSERT_EQ(copy->GetMakData()->GetMarkPointCount(), 6);
  GDocument loaded;
  ExpectFileRoundTrip(doc, loaded);
}

TEST_F(PointFrameMarkTest, RefusedTargetsAndCancelledTransfersChangeNothing) {
  SetRule(source, "s0", 1, 2);
  SetRule(source, "s1", 3, 4);
  struct Refusal {
    const char* what;
    std::function<void()> events;
    const char* answer;  // the transfer's question, or null when none is asked
  };
  const Refusal refusals[] = {
      {"a point inside the target, off its outline", [&] { ClickIn(source, "s0"); ClickIn(target, "ti"); }, nullptr},
      {"a point of the current piece", [&] { ClickIn(source, "s0"); ClickIn(source, "s1"); }, nullptr},
      {"a point of a third piece once the target is chosen",
       [&] { Pair({{"s0", "t0"}}); ClickIn(source, "s1"); ClickIn(third, "u1"); }, nullptr},
      {"the question cancelled", [&] { Pair({{"s0", "t0"}, {"s1", "t1"}}); }, "cancel"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    Begin();
    const auto before = Bytes();
    const int undoCount = GetUndoManage()->GetUndoCount();
    r.events();
    if (!r.answer) {
      EXPECT_EQ(tool.GetHighlighted().GetSize() % 2, 1);  // the source still waits
      RClickAt(tool, 50, -50);
    } else {
      Transfer(r.answer);
    }
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
    EXPECT_EQ(tool.GetState(), GToolPointFrameMark::kIdle);
    EXPECT_EQ(tool.IsIdeal(), TRUE);
    EXPECT_EQ(target->GetMakData()->GetMarkPointCount(), 0);
    tool.Exit();
  }
}
}  // namespace
