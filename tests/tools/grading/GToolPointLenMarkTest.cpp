// Point-length grading from events: the chain's steps summed onto the first point's rule in
// every length unit, targets with and without rules on either piece, per-size tables, the
// nest left as it was, refusals and cancelled tables, one undo step, saving and reloading.
#include <gtest/gtest.h>

#include <string>

#include "host/toolbase/GCursorState.h"
#include "render/GRecordingDC.h"
#include "support/GLenUnitTable.h"
#include "tools/grading/GToolPointLenMark.h"
#include "tools/grading/GradingChainFixture.h"

namespace {
using PointLenMarkTest = GradingChainFixture<GToolPointLenMark>;

// The outline of the smallest size, as the last regeneration left it.
std::vector<double> SmallestSize(const GPattern* owner) {
  std::vector<double> coordinates;
  const GOutline* outline = owner->GetMarkNest().GetAt(0);
  for (int i = 0; outline && i < outline->GetSize(); ++i) {
    coordinates.push_back(outline->GetX(i));
    coordinates.push_back(outline->GetY(i));
  }
  return coordinates;
}

TEST_F(PointLenMarkTest, StepsAddUpOntoTheFirstRuleInTheUsersUnit) {
  struct Case {
    const char* unit;
    int index;  // in the length-unit table
    double cm;  // centimetres per unit
  };
  const Case cases[] = {{"厘米", 1, 1.0}, {"毫米", 0, 0.1}, {"英寸", 3, 2.54}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    piece->GetMakData()->RemoveAllMarkPoints();
    SetRule(piece, "a", 0.5, 0.25, 0.25);
    piece->CreateMark();
    GetLenUnitTable()->SetCurrLenUnit(GetLenUnitTable()->GetAt(c.index));
    ASSERT_EQ(GetLenUnitTable()->GetCurrLenUnit()->m_strName, CString(c.unit));
    const std::vector<double> nest = SmallestSize(piece);
    Begin();
    const CMemFile* head = GetUndoManage()->GetUndoHead();
    const auto before = Bytes();
    PickChain({{piece, "a"}, {piece, "b"}, {piece, "c"}});
    EXPECT_EQ(chain.GetChainLength(), 3);
    dialogs.Queue("1 0; 2 0");  // rows 0-1 and 1-2
    EndChain();
    ASSERT_EQ(piece->GetMakData()->GetMarkPointCount(), 3);
    struct Expected {
      const char* point;
      double x, y;
    };
    const Expected expected[] = {{"a", 0.5, 0.25}, {"b", 0.5 + 1 * c.cm, 0.25}, {"c", 0.5 + 3 * c.cm, 0.25}};
    for (const Expected& e : expected) {
      const MarkPointSut* rule = RuleOf(e.point);
      ASSERT_NE(rule, nullptr) << e.point;
      EXPECT_NEAR(rule->GetDataX()->GetValue(), e.x, 1e-12) << e.point;
      EXPECT_NEAR(rule->GetDataY()->GetValue(), e.y, 1e-12) << e.point;
      EXPECT_DOUBLE_EQ(rule->GetAngle(), 0.25) << e.point;
    }
    // The tool writes rules only: the nest stays as the last regeneration left it.
    EXPECT_EQ(SmallestSize(piece), nest);
    EXPECT_EQ(doc.IsModified(), 1);
    EXPECT_NE(GetUndoManage()->GetUndoHead(), head);
    EXPECT_EQ(chain.IsIdeal(), 1);
    chain.Exit();
    ExpectUndoRedoBytes(before);
    piece = PieceNamed("front");  // undo and redo replace the document's objects
  }
}

TEST_F(PointLenMarkTest, TargetsOnEitherPieceAreOverwrittenOrMadeInTheirOwnPiece) {
  SetRule(piece, "a", 1, 2);
  SetRule(other, "y", 9, 9, 1.0);  // overwritten: increments and angle
  Begin();
  PickChain({{piece, "a"}, {other, "y"}, {piece, "q"}, {other, "x"}});
  EXPECT_EQ(chain.GetChainPattern(1), other);
  EXPECT_EQ(chain.GetChainPattern(2), piece);
  dialogs.Queue("0.5 0; 0 1; 1 1");
  EndChain();
  EXPECT_EQ(piece->GetMakData()->GetMarkPointCount(), 2);  // a, q
  EXPECT_EQ(other->GetMakData()->GetMarkPointCount(), 2);  // y, x
  struct Expected {
    GPattern* owner;
    const char* point;
    double x, y;
  };
  const Expected expected[] = {{other, "y", 1.5, 2}, {piece, "q", 1.5, 3}, {other, "x", 2.5, 4}};
  for (const Expected& e : expected) {
    const MarkPointSut* rule = RuleOf(e.owner, e.point);
    ASSERT_NE(rule, nullptr) << e.point;
    EXPECT_DOUBLE_EQ(rule->GetDataX()->GetValue(), e.x) << e.point;
    EXPECT_DOUBLE_EQ(rule->GetDataY()->GetValue(), e.y) << e.point;
    EXPECT_DOUBLE_EQ(rule->GetAngle(), 0.0) << e.point;
  }

  // The rules save and load back to the same file, with the same values.
  GDocument loaded;
  ExpectFileRoundTrip(loaded);
  ASSERT_EQ(loaded.GetTopLayer()->GetPatterns().size(), 2u);
  GPattern* back = loaded.GetTopLayer()->GetPatterns().at(1);
  ASSERT_EQ(back->GetMakData()->GetMarkPointCount(), 2);
  EXPECT_DOUBLE_EQ(back->GetMakData()->GetAtMarkPoint(1)->GetDataX()->GetValue(), 2.5);
}

TEST_F(PointLenMarkTest, PerSizeTablesAreSetEntryByEntry) {
  struct Case {
    const char* what;
    Table source;  // the first point's table (empty: single increments 1, 2)
    Table target;  // the target's table before (empty: none)
    Table expected;
  };
  // One step of (0.5, -1): each entry is the source's entry, or its single increments, plus it.
  const Case cases[] = {
      {"source table onto a target without", {{1, 0}, {2, 0}, {3, 0}}, {}, {{1.5, -1}, {2.5, -1}, {3.5, -1}}},
      {"source table onto a target's table", {{1, 0}, {2, 0}}, {{7, 7}, {7, 7}, {7, 7}, {7, 7}},
       {{1.5, -1}, {2.5, -1}}},
      {"single increments onto a target's table", {}, {{7, 7}, {7, 7}, {7, 7}}, {{1.5, 1}, {1.5, 1}, {1.5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkPointSut* source = SetRule(piece, "a", 1, 2);
    if (c.source.empty()) {
      source->GetDataX()->RemoveRelData();
    } else {
      SetTable(source, c.source);
    }
    MarkPointSut* target = SetRule(piece, "b", 0, 0);
    if (c.target.empty()) {
      target->GetDataX()->RemoveRelData();
    } else {
      SetTable(target, c.target);
    }
    Begin();
    PickChain({{piece, "a"}, {piece, "b"}});
    dialogs.Queue("0.5 -1");
    EndChain();
    ExpectTable(RuleOf("b"), c.expected);
    chain.Exit();
  }
}

TEST_F(PointLenMarkTest, RefusedChainsAndCancelledTablesChangeNothing) {
  SetRule(piece, "a", 1, 2);
  Begin();
  ExpectRefused({
      {"a chain starting on a point without a rule", {{piece, "b"}, {piece, "c"}}, nullptr},
      {"a chain of one point", {{piece, "a"}}, nullptr},
      {"the table cancelled", {{piece, "a"}, {piece, "b"}, {piece, "c"}}, "cancel"},
      {"a table answer of the wrong number of rows", {{piece, "a"}, {piece, "b"}, {piece, "c"}}, "1 0"},
  });
  EXPECT_EQ(TakeRefusedAnswers(), std::vector<std::string>{"1 0"});

  // On a current piece without seam structure and grading group, clicks start no chain, even
  // on a point that has a rule.
  GPieceBuilder build(doc, "plain", GCoordinate(0, 100));
  GPattern* plain = build.Outline({build.Point("k", 0, 0), build.Point("l", 10, 0), build.Point("m", 10, 10)});
  doc.AutoCreateAll();
  SetRule(plain, "k", 1, 1);
  doc.SetCurrPattern(plain, 2);
  PickChain({{plain, "k"}, {plain, "l"}});
  EXPECT_EQ(chain.GetChainLength(), 0);
}

// The points under the mouse are searched over every piece, graded points first; the chain is
// drawn in global coordinates from the first click to the mouse, the hot piece in red.
TEST_F(PointLenMarkTest, HotPointsOfEveryPieceAndTheChainFeedback) {
  SetRule(piece, "a", 1, 1);
  SetRule(other, "z", 1, 1);
  Begin();
  struct Case {
    double gx, gy;
    UINT icon;
    GPattern* hot;
  };
  const Case cases[] = {{90, 10, 8007, other}, {40, 30, 8007, piece}, {85, 5, 8009, nullptr}};
  for (const Case& c : cases) {
    MoveAt(chain, c.gx, c.gy);
    EXPECT_EQ(GCursorState::GetIcon(), c.icon) << c.gx << ", " << c.gy;
    EXPECT_EQ(chain.GetHotPattern(), c.hot) << c.gx << ", " << c.gy;
  }
  PickChain({{piece, "a"}, {other, "x"}});
  MoveAt(chain, 85, 5);
  EXPECT_EQ(chain.GetPressPointCount(), 3);
  GRecordingDC dc;
  chain.OnDraw(&dc);
  std::vector<const GRecordedPrimitive*> chainLines;
  for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
    if (line->frame == GCoordinate()) chainLines.push_back(line);
  }
  ASSERT_EQ(chainLines.size(), 2u);  // a to x, x to the mouse
  EXPECT_DOUBLE_EQ(chainLines[0]->global[0].x, 40);
  EXPECT_DOUBLE_EQ(chainLines[0]->global[1].x, 80);
  EXPECT_DOUBLE_EQ(chainLines[1]->global[1].x, 85);
  EXPECT_DOUBLE_EQ(chainLines[1]->global[1].y, 5);
  // A right click on a chain of two points opens the table; cancelled, the chain is gone.
  dialogs.Queue("cancel");
  EndChain();
  EXPECT_EQ(chain.GetPressPointCount(), 0);
  EXPECT_EQ(chain.GetHotPattern(), nullptr);
}
}  // namespace
