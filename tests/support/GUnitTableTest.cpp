// Unit tables: built-in units, reset, lookup, conversion, and the application's current unit.
#include <gtest/gtest.h>

#include "host/objects/GData.h"
#include "host/objects/GUnitSettings.h"
#include "host/toolbase/GApplicationState.h"
#include "support/GAngleUnitTable.h"
#include "support/GLenUnitTable.h"

namespace {
struct ExpectedUnit {
  UINT id;
  const char* name;
  double factor;
};

// The factor is the number of centimetres in one unit, so the centimetre itself has 1. The order
// matters too, as ExpectBuiltIn compares row i with the table's entry at index i.
const ExpectedUnit kLengths[] = {{1, "毫米", 0.1}, {2, "厘米", 1.0}, {3, "米", 100.0}, {4, "英寸", 2.54}, {5, "英尺", 30.48}};
// Both angle units carry id 1, so a search by id stops at the degree and the tests reach the
// radian by index. Its factor is 180 / pi, the degrees in one radian.
const ExpectedUnit kAngles[] = {{1, "度", 1.0}, {1, "弧度", 57.29577951308232}};

// N is deduced from the array, so a table with one unit more or less fails the size check. That
// check is an ASSERT: it leaves this helper before GetAt could be called past the end, but the
// calling test carries on.
template <class Table, size_t N>
void ExpectBuiltIn(Table& table, const ExpectedUnit (&expected)[N]) {
  ASSERT_EQ(table.GetSize(), static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    const auto* unit = table.GetAt(static_cast<int>(i));
    EXPECT_EQ(unit->m_nId, expected[i].id) << "index " << i;
    EXPECT_EQ(unit->m_strName, CString(expected[i].name)) << "index " << i;
    EXPECT_EQ(unit->m_fFactor, expected[i].factor) << "index " << i;
  }
}

// The application's current unit is shared by the whole process, so it is reset on both sides of
// each test; a unit chosen in one test then cannot change the lengths read in the next.
class UnitTableTest : public testing::Test {
 protected:
  UnitTableTest() { GApplicationState::Reset(); }
  ~UnitTableTest() override { GApplicationState::Reset(); }
};

TEST_F(UnitTableTest, FreshAndEmptiedTablesHoldTheBuiltInUnits) {
  GLenUnitTable lengths;
  ExpectBuiltIn(lengths, kLengths);
  EXPECT_EQ(lengths.GetCurrLenUnit(), lengths.GetAt(1));
  GAngleUnitTable angles;
  ExpectBuiltIn(angles, kAngles);
  EXPECT_EQ(angles.GetCurrAngUnit(), angles.GetAt(0));

  // Both tables are first moved off their default unit; otherwise the checks after Empty would
  // pass even if it left the current unit as it was.
  lengths.SetCurrLenUnit(lengths.GetAt(4));
  angles.SetCurrAngUnit(angles.GetAt(1));
  lengths.Empty();
  angles.Empty();
  ExpectBuiltIn(lengths, kLengths);
  ExpectBuiltIn(angles, kAngles);
  EXPECT_EQ(lengths.GetCurrLenUnit()->m_strName, CString("厘米"));
  EXPECT_EQ(angles.GetCurrAngUnit()->m_strName, CString("度"));
}

TEST_F(UnitTableTest, LookupByIdFindsTheFirstUnitWithIt) {
  GAngleUnitTable angles;
  EXPECT_EQ(angles.FindUnit(1)->m_strName, CString("度"));
  EXPECT_EQ(angles.FindUnit(2), nullptr);
  GLenUnitTable lengths;
  EXPECT_EQ(lengths.FindUnit(4)->m_strName, CString("英寸"));
}

// ToUnit divides the stored value by the factor and FromUnit multiplies the shown one by it: 1 cm
// / 0.1 shows as 10 mm, and 10 * 0.1 gives back 1 cm.
TEST_F(UnitTableTest, ValuesConvertByTheUnitFactor) {
  GLenUnitTable lengths;
  GAngleUnitTable angles;
  struct Case {
    const GUnit* unit;
    double stored;
    double shown;
  };
  const Case cases[] = {
      {lengths.FindUnit(4), 2.54, 1.0},     // 2.54 cm is one inch
      {lengths.FindUnit(1), 1.0, 10.0},     // 1 cm is ten millimetres
      {lengths.FindUnit(5), 30.48, 1.0},    // one foot
      {angles.GetAt(1), 57.29577951308232, 1.0},  // one radian
      {angles.GetAt(0), 90.0, 90.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.unit->ToUnit(c.stored), c.shown) << c.unit->m_strName.str();
    EXPECT_DOUBLE_EQ(c.unit->FromUnit(c.shown), c.stored) << c.unit->m_strName.str();
  }
}

TEST_F(UnitTableTest, UnitsCopyAllThreeFields) {
  const GLenUnit inch(4, "英寸", 2.54);
  GLenUnit copy(inch);
  GLenUnit assigned;
  // A default unit has the largest 32-bit id, no name and factor 1, which differs from the inch in
  // all three fields, so the assignment below has to change each of them.
  EXPECT_EQ(assigned.m_nId, 0xFFFFFFFFu);
  EXPECT_TRUE(assigned.m_strName.IsEmpty());
  EXPECT_EQ(assigned.m_fFactor, 1.0);
  assigned = inch;
  for (const GLenUnit* u : {&copy, &assigned}) {
    EXPECT_EQ(u->m_nId, 4u);
    EXPECT_EQ(u->m_strName, CString("英寸"));
    EXPECT_EQ(u->m_fFactor, 2.54);
  }
}

TEST_F(UnitTableTest, ApplicationTableSetsTheUnitOfLabelsAndTypedValues) {
  GLenUnitTable* table = GetLenUnitTable();
  EXPECT_EQ(GLenUnit::GetLengthUnitName(), CString("厘米"));
  table->SetCurrLenUnit(table->FindUnit(4));
  EXPECT_EQ(GLenUnit::GetLengthUnitName(), CString("英寸"));
  GData length("len", DATA_LENGTH);
  // The typed 2 is taken in the current unit, inches, and held in centimetres: 2 * 2.54 = 5.08.
  length.SetUserValue(2.0);
  EXPECT_DOUBLE_EQ(length.GetValue(), 5.08);

  // Another table leaves the application's unit alone.
  GLenUnitTable other;
  other.SetCurrLenUnit(other.FindUnit(3));
  EXPECT_EQ(GLenUnit::GetLengthUnitName(), CString("英寸"));
  EXPECT_EQ(GUnitSettings::CurrentLengthFactor(), 2.54);

  // Resetting the application goes back to centimetres in both places.
  GApplicationState::Reset();
  EXPECT_EQ(GLenUnit::GetLengthUnitName(), CString("厘米"));
  EXPECT_EQ(GUnitSettings::CurrentLengthFactor(), 1.0);
  // The table is fetched again instead of using the earlier pointer, so the check does not depend
  // on Reset keeping the same table object.
  EXPECT_EQ(GetLenUnitTable()->GetCurrLenUnit(), GetLenUnitTable()->GetAt(1));
}
}  // namespace
