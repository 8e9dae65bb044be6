// The grading pieces of GradingToolFixture with a chain-grading tool: rules set directly,
// chain clicks on the points of either piece, the right click that ends the chain, and what
// a refused chain must leave as it was.
#pragma once
#include <string>
#include <vector>

#include "tools/grading/GradingFileRoundTrip.h"
#include "support/CUndoManage.h"
#include "tools/grading/GradingToolFixture.h"

template <class Tool>
class GradingChainFixture : public GradingToolFixture {
 protected:
  using Table = std::vector<std::pair<double, double>>;
  using Chain = std::vector<std::pair<GPattern*, std::string>>;
  // A chain the tool must refuse, and the answer to the dialog it opens (null: none opens).
  struct RefusedChain {
    const char* what;
    Chain picks;
    const char* answer;
  };

  // Gives the named point of `owner` a rule of increments (x, y) and axis angle `angle`.
  MarkPointSut* SetRule(GPattern* owner, const std::string& name, double x, double y, double angle = 0.0) {
    GMarkData* data = owner->GetMakData();
    if (data->FindMarkPoint(NamedIn(owner, name)) < 0) {
      MarkPointSut fresh;
      fresh.SetPoint(NamedIn(owner, name));
      data->AddMarkPoint(fresh);
    }
    MarkPointSut* rule = RuleOf(owner, name);
    rule->GetDataX()->SetValue(x);
    rule->GetDataY()->SetValue(y);
    rule->SetAngle(angle);
    return rule;
  }
  // A per-size table on the rule's X increment, one (X, Y) entry per size step.
  static void SetTable(MarkPointSut* rule, const Table& entries) {
    GData2Array* table = rule->GetDataX()->CreateRelData(static_cast<int>(entries.size()));
    for (int k = 0; k < table->GetSize(); ++k) {
      GData2 entry(DATA_LENGTH);
      entry.SetValue(0, entries[static_cast<size_t>(k)].first);
      entry.SetValue(1, entries[static_cast<size_t>(k)].second);
      table->SetAt(k, entry);
    }
  }
  // The rules set so far are the document's state before the chain.
  void Begin() {
    GetUndoManage()->CheckPoint();
    doc.SetModifiedFlag(0);
    chain.Enter();
  }

  // A left click of the chain tool on the named point of `owner`, after a move there.
  void Pick(GPattern* owner, const std::string& name) {
    GPoint g = *NamedIn(owner, name);
    owner->LToG(nullptr, g.x, g.y);
    MoveAt(chain, g.x, g.y);
    ClickAt(chain, g.x, g.y);
  }
  void PickChain(const Chain& points) {
    for (const auto& [owner, name] : points) Pick(owner, name);
  }
  // The right click that ends the chain, away from every point.
  void EndChain() { RClickAt(chain, 0, -50); }

  // The document's file loads back and saves again to the same text, which is returned.
  std::string ExpectFileRoundTrip(GDocument& loaded) { return ::ExpectFileRoundTrip(doc, loaded); }

  // The rule's per-size table holds exactly the expected entries.
  static void ExpectTable(const MarkPointSut* rule, const Table& expected) {
    ASSERT_NE(rule, nullptr);
    const GData2Array* table = rule->GetDataX()->GetRelData();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetSize(), static_cast<int>(expected.size()));
    for (int k = 0; k < table->GetSize(); ++k) {
      EXPECT_DOUBLE_EQ(table->GetAt(k).GetValue(0), expected[static_cast<size_t>(k)].first) << k;
      EXPECT_DOUBLE_EQ(table->GetAt(k).GetValue(1), expected[static_cast<size_t>(k)].second) << k;
    }
  }

  // Each chain, picked and ended, changes nothing: document bytes, modified flag, undo count;
  // the tool is idle again.
  void ExpectRefused(const std::vector<RefusedChain>& cases) {
    for (const RefusedChain& c : cases) {
      SCOPED_TRACE(c.what);
      const auto before = Bytes();
      const int undoCount = GetUndoManage()->GetUndoCount();
      PickChain(c.picks);
      if (c.answer) dialogs.Queue(c.answer);
      EndChain();
      EXPECT_EQ(Bytes(), before);
      EXPECT_EQ(doc.IsModified(), 0);
      EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
      EXPECT_EQ(chain.IsIdeal(), 1);
      EXPECT_EQ(chain.GetChainLength(), 0);
    }
  }

  Tool chain{&doc, &view};
};
