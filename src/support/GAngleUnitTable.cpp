/*
 * Fills the angle table with factors in degrees: 2 radians are stored as about 114.59.
 */
#include "support/GAngleUnitTable.h"

GAngleUnitTable::GAngleUnitTable() { Empty(); }

void GAngleUnitTable::Empty() { Rebuild({GAngleUnit(1, "度", 1.0), GAngleUnit(1, "弧度", 57.29577951308232)}, 0); }

GAngleUnitTable* GetAngleUnitTable() {
  static GAngleUnitTable table;
  return &table;
}
