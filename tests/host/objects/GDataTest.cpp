/*
 * Checks a value that can be typed as a number or as a formula. SetData takes the text, Evaluate
 * computes it with names supplied by a resolver, and input that is refused leaves an error beside
 * the last good value. The same magnitude limit applies to typed, computed and tabulated values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "host/objects/GData.h"

namespace {
class MapResolver : public GDataResolver {
 public:
  std::map<std::string, double> values;
  bool FindValue(const CString& name, double& value) const override {
    auto it = values.find(name.str());
    if (it == values.end()) return false;
    value = it->second;
    return true;
  }
};

TEST(GDataTest, FormulaWithBoundNames) {
  MapResolver names;
  names.values["a"] = 3;
  names.values["长度"] = 10;
  GData d("x", DATA_LENGTH);
  ASSERT_TRUE(d.SetData("2*(a+1)"));
  EXPECT_TRUE(d.Evaluate(&names));
  EXPECT_DOUBLE_EQ(d.GetValue(), 8);
  EXPECT_FALSE(d.HasError());
  ASSERT_TRUE(d.SetData("长度/4"));
  EXPECT_TRUE(d.Evaluate(&names));
  EXPECT_DOUBLE_EQ(d.GetValue(), 2.5);
}

TEST(GDataTest, BadFormulasLeaveAnErrorAndTheLastGoodValue) {
  MapResolver names;
  names.values["a"] = 3;
  // With a = 3, a/(a-3) is well formed and fails only when its divisor becomes 0. The others fail
  // through syntax, an unknown name, or a result that is not a finite real number.
  const char* bad[] = {"2*(a+", "b+1", "1/0", "a/(a-3)", "sqrt(-1)", ")("};
  for (const char* text : bad) {
    GData d("x", DATA_NUMBER);
    d.SetValue(5);
    d.SetData(text);
    EXPECT_FALSE(d.Evaluate(&names)) << text;
    EXPECT_TRUE(d.HasError()) << text;
    EXPECT_FALSE(d.GetError().IsEmpty()) << text;
    EXPECT_EQ(d.GetValue(), 5) << text;
    EXPECT_TRUE(std::isfinite(d.GetValue())) << text;
  }
}

TEST(GDataTest, NumbersAndNonFiniteValues) {
  GData d("w", DATA_LENGTH);
  EXPECT_TRUE(d.SetData(" 1.5 "));
  EXPECT_FALSE(d.IsFormula());
  EXPECT_DOUBLE_EQ(d.GetValue(), 1.5);
  d.SetValue(std::nan(""));
  EXPECT_TRUE(d.HasError());
  EXPECT_DOUBLE_EQ(d.GetValue(), 1.5);
  EXPECT_FALSE(d.SetData("   "));
  GData copy = d;
  EXPECT_DOUBLE_EQ(copy.GetValue(), 1.5);
  // A copy takes over the value but has an id of its own.
  EXPECT_NE(copy.GetId(), d.GetId());
}
// Values stop at ±kMaxMagnitude, typed, computed or stored, so that no geometry built from them
// overflows; the last good value stays.
TEST(GDataTest, ValuesBeyondTheMaximumMagnitudeAreRefused) {
  const std::string beyond = "beyond \u00b11e+09";
  for (const char* text : {"1e308", "-1.5e9", "1e9*2", "10^10"}) {
    GData d("w", DATA_LENGTH);
    d.SetValue(2);
    d.SetData(text);
    EXPECT_EQ(d.GetError().str(), beyond) << text;
    EXPECT_EQ(d.GetValue(), 2) << text;
  }
  // The limit itself is still allowed: -1e9 passes, while -1.5e9 is refused above.
  GData edge("w", DATA_LENGTH);
  edge.SetData("-1e9");
  EXPECT_FALSE(edge.HasError());
  EXPECT_TRUE(edge.Validate().IsEmpty());
  // Writing straight into a table entry bypasses SetValue of the data object, so it is Validate
  // that reports it.
  edge.CreateRelData(2)->ElementAt(1).SetValue(1, 1e308);
  EXPECT_EQ(edge.Validate().str(), "table: " + beyond);
}
}  // namespace
