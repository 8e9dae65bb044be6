// The point rule: its shift per size (single increments, per-size tables, turned axes) and
// what Paste takes over under each option word.
#include <gtest/gtest.h>

#include <numbers>

#include "host/document/MarkPointSut.h"
#include "host/objects/GPoint.h"

namespace {
MarkPointSut Rule(double x, double y, double angle) {
  MarkPointSut rule;
  rule.GetDataX()->SetValue(x);
  rule.GetDataY()->SetValue(y);
  rule.SetAngle(angle);
  return rule;
}

void SetTable(MarkPointSut& rule, std::initializer_list<std::pair<double, double>> entries) {
  GData2Array* table = rule.GetDataX()->CreateRelData(static_cast<int>(entries.size()));
  int k = 0;
  for (const auto& [x, y] : entries) {
    GData2 entry;
    entry.SetValue(0, x);
    entry.SetValue(1, y);
    table->SetAt(k++, entry);
  }
}
}  // namespace

TEST(MarkPointSut, ShiftGrowsBySizeStepsAlongTurnedAxes) {
  struct Case {
    double angle;
    int size;
    double dx, dy;
  };
  // X = 1, Y = 2 per step, base size 2 of 0..4; the Y axis is X turned a quarter turn left.
  const Case cases[] = {{0.0, 2, 0, 0},   {0.0, 4, 2, 4},    {0.0, 0, -2, -4},
                        {std::numbers::pi / 2, 3, -2, 1}, {std::numbers::pi, 1, 1, 2}};
  for (const Case& c : cases) {
    const MarkPointSut rule = Rule(1, 2, c.angle);
    double dx, dy;
    rule.GetShift(c.size, 2, dx, dy);
    EXPECT_NEAR(dx, c.dx, 1e-12) << "angle " << c.angle << " size " << c.size;
    EXPECT_NEAR(dy, c.dy, 1e-12) << "angle " << c.angle << " size " << c.size;
  }
}

TEST(MarkPointSut, TableGivesTheStepsItHasAndSingleIncrementsTheRest) {
  MarkPointSut rule = Rule(5, 0, 0);
  SetTable(rule, {{1, 10}, {2, 20}});  // steps 0-1 and 1-2 of five sizes
  struct Case {
    int size;
    double dx, dy;
  };
  const Case cases[] = {{0, -3, -30}, {1, -2, -20}, {2, 0, 0}, {3, 5, 0}, {4, 10, 0}};
  for (const Case& c : cases) {
    double dx, dy;
    rule.GetShift(c.size, 2, dx, dy);
    EXPECT_NEAR(dx, c.dx, 1e-12) << "size " << c.size;
    EXPECT_NEAR(dy, c.dy, 1e-12) << "size " << c.size;
  }
}

TEST(MarkPointSut, HandlesStandAlongTheAxes) {
  GPoint p(3, 4);
  MarkPointSut rule = Rule(0, 0, std::numbers::pi / 2);
  rule.SetPoint(&p);
  double xx, xy, yx, yy;
  rule.GetAxisHandles(xx, xy, yx, yy);
  const double L = 4.0;  // cm: 40 pixels at the default zoom (docs/tools.md)
  EXPECT_NEAR(xx, 3, 1e-12);
  EXPECT_NEAR(xy, 4 + L, 1e-12);
  EXPECT_NEAR(yx, 3 - L, 1e-12);
  EXPECT_NEAR(yy, 4, 1e-12);
}

TEST(MarkPointSut, PasteTakesIncrementsByTheirModes) {
  struct Case {
    unsigned long options;
    double factor;
    double x, y, angle;
  };
  // Source X = 2, Y = 3, angle 0.5; target X = -1, Y = -4, angle 0.
  const Case cases[] = {
      {65537, 0, 2, 3, 0.5},          // both taken unchanged
      {0x00000001, 0, 2, -4, 0.5},    // X only
      {0x00010000, 0, -1, 3, 0.5},    // Y only
      {0x00020002, 0, -2, -3, 0.5},   // both mirrored
      {0x00030001, 1.5, 2, 4.5, 0.5}, // X taken, Y scaled
      {0, 7, -1, -4, 0},              // nothing taken: angle kept too
      {0x00090009, 1, -1, -4, 0},     // unknown modes keep
  };
  const MarkPointSut source = Rule(2, 3, 0.5);
  for (const Case& c : cases) {
    MarkPointSut target = Rule(-1, -4, 0);
    target.Paste(&source, c.options, c.factor);
    EXPECT_DOUBLE_EQ(target.GetDataX()->GetValue(), c.x) << std::hex << c.options;
    EXPECT_DOUBLE_EQ(target.GetDataY()->GetValue(), c.y) << std::hex << c.options;
    EXPECT_DOUBLE_EQ(target.GetAngle(), c.angle) << std::hex << c.options;
    EXPECT_EQ(target.GetDataX()->GetName(), CString("dx"));
  }
}

TEST(MarkPointSut, PasteKeepsFormulasTakenAsTheyAreAndPastesTablesPerComponent) {
  MarkPointSut source = Rule(0, 3, 0);
  source.GetDataX()->SetData("1+1");
  SetTable(source, {{1, 2}, {3, 4}});
  MarkPointSut target;
  target.Paste(&source, 0x00020001, 0);  // X as it is, Y mirrored
  EXPECT_TRUE(target.GetDataX()->IsFormula());
  EXPECT_DOUBLE_EQ(target.GetDataX()->GetValue(), 2);
  EXPECT_DOUBLE_EQ(target.GetDataY()->GetValue(), -3);
  const GData2Array* table = target.GetDataX()->GetRelData();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetSize(), 2);
  EXPECT_DOUBLE_EQ(table->GetAt(1).GetValue(0), 3);
  EXPECT_DOUBLE_EQ(table->GetAt(1).GetValue(1), -4);
}

TEST(MarkPointSut, PasteFromItselfUsesItsValuesBeforeThePaste) {
  MarkPointSut rule = Rule(2, 3, 0.25);
  rule.Paste(&rule, 0x00020002, 0);
  EXPECT_DOUBLE_EQ(rule.GetDataX()->GetValue(), -2);
  EXPECT_DOUBLE_EQ(rule.GetDataY()->GetValue(), -3);
  EXPECT_DOUBLE_EQ(rule.GetAngle(), 0.25);
}
