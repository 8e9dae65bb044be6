// Point-scale grading from events: the points between two graded ends interpolated by their
// place in the chain (increments, angle, per-size tables), across pieces, the confirmation,
// refused chains, one undo step.
#include <gtest/gtest.h>

#include <string>

#include "tools/grading/GToolPointScaleMark.h"
#include "tools/grading/GradingChainFixture.h"

namespace {
using PointScaleMarkTest = GradingChainFixture<GToolPointScaleMark>;

TEST_F(PointScaleMarkTest, PointsBetweenTheEndsTakeTheirShareOfTheWay) {
  SetRule(piece, "a", 0, 0, 0.0);
  SetRule(piece, "d", 3, 6, 0.75);
  SetRule(other, "x", 9, 9, 1.0);  // overwritten
  Begin();
  const auto before = Bytes();
  PickChain({{piece, "a"}, {other, "x"}, {piece, "q"}, {piece, "d"}});
  dialogs.Queue("yes");
  EndChain();
  EXPECT_EQ(dialogs.GetOpened().back(), "message: 是否点放码?");
  struct Expected {
    GPattern* owner;
    const char* point;
    double x, y, angle;
  };
  // Steps 1 and 2 of 3: a third and two thirds of the way from a's rule to d's.
  const Expected expected[] = {{piece, "a", 0, 0, 0.0},
                               {other, "x", 1, 2, 0.25},
                               {piece, "q", 2, 4, 0.5},
                               {piece, "d", 3, 6, 0.75}};
  for (const Expected& e : expected) {
    const MarkPointSut* rule = RuleOf(e.owner, e.point);
    ASSERT_NE(rule, nullptr) << e.point;
    EXPECT_NEAR(rule->GetDataX()->GetValue(), e.x, 1e-12) << e.point;
    EXPECT_NEAR(rule->GetDataY()->GetValue(), e.y, 1e-12) << e.point;
    EXPECT_NEAR(rule->GetAngle(), e.angle, 1e-12) << e.point;
  }
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 3);  // a, d and the new q
  EXPECT_EQ(other->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(doc.IsModified(), 1);
  GDocument loaded;
  ExpectFileRoundTrip(loaded);
  ASSERT_EQ(loaded.GetTopLayer()->GetPatterns().size(), 2u);
  const GMarkData* back = loaded.GetTopLayer()->GetPatterns()[1]->GetMakData();
  ASSERT_EQ(back->GetMarkPointCount(), 1);
  EXPECT_NEAR(back->GetAtMarkPoint(0)->GetDataY()->GetValue(), 2, 1e-12);
  chain.Exit();
  ExpectUndoRedoBytes(before);
}

TEST_F(PointScaleMarkTest, TablesInterpolateEntryByEntryTakingTheShapeOfTheTableEnd) {
  struct Case {
    const char* what;
    Table first, last;  // empty: single increments, (0, 0) at a and (4, 8) at d
    Table expected;     // of the middle point, halfway
  };
  const Case cases[] = {
      {"only the last has a table", {}, {{2, 2}, {4, 4}, {6, 6}, {8, 8}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"only the first has a table", {{2, 2}, {4, 4}}, {}, {{3, 5}, {4, 6}}},
      {"both have tables", {{2, 0}, {2, 0}}, {{4, 2}, {6, 2}, {8, 2}}, {{3, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    piece->GetMakData()->RemoveAllMarkPoints();
    MarkPointSut* first = SetRule(piece, "a", 0, 0);
    MarkPointSut* last = SetRule(piece, "d", 4, 8);
    if (!c.first.empty()) SetTable(first, c.first);
    if (!c.last.empty()) SetTable(last, c.last);
    Begin();
    PickChain({{piece, "a"}, {piece, "p"}, {piece, "d"}});
    dialogs.Queue("yes");
    EndChain();
    ExpectTable(RuleOf("p"), c.expected);
    chain.Exit();
  }
}

TEST_F(PointScaleMarkTest, ChainsThatCannotBeInterpolatedOrAreNotConfirmedWriteNothing) {
  SetRule(piece, "a", 0, 0);
  SetRule(piece, "d", 3, 6);
  Begin();
  ExpectRefused({
      {"the last point without a rule", {{piece, "a"}, {piece, "p"}, {piece, "q"}}, nullptr},
      {"two points", {{piece, "a"}, {piece, "d"}}, nullptr},
      {"answered no", {{piece, "a"}, {piece, "p"}, {piece, "d"}}, "no"},
      {"the question refused", {{piece, "a"}, {piece, "p"}, {piece, "d"}}, "cancel"},
  });
}

// The ends keep their rules even where the chain passes through one of them again.
TEST_F(PointScaleMarkTest, AnEndPassedAgainKeepsItsRule) {
  SetRule(piece, "a", 0, 0);
  SetRule(piece, "d", 3, 6);
  Begin();
  PickChain({{piece, "a"}, {piece, "p"}, {piece, "a"}, {piece, "d"}});
  dialogs.Queue("yes");
  EndChain();
  EXPECT_DOUBLE_EQ(RuleOf("a")->GetDataX()->GetValue(), 0);
  EXPECT_DOUBLE_EQ(RuleOf("p")->GetDataX()->GetValue(), 1);
  EXPECT_DOUBLE_EQ(RuleOf("p")->GetDataY()->GetValue(), 2);
}
}  // namespace
