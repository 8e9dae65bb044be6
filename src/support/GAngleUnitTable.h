// The angle units, degree and radian (both with id 1), and the current one.
#pragma once
#include "support/GAngleUnit.h"
#include "support/GUnitTable.h"

class GAngleUnitTable : public GUnitTable<GAngleUnit> {
 public:
  // The two built-in units, the degree current.
  GAngleUnitTable();
  // Back to the built-in state (the table is never left empty).
  void Empty();

  GAngleUnit* GetCurrAngUnit() const { return m_pCurrUnit; }
  // Stores the pointer as it is given; it is expected to point into this table.
  void SetCurrAngUnit(GAngleUnit* unit) { m_pCurrUnit = unit; }
};

// The application's one angle-unit table.
GAngleUnitTable* GetAngleUnitTable();
