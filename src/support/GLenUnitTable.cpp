/*
 * Fills the length units and hands the application table's current unit on to GUnitSettings.
 */
#include "support/GLenUnitTable.h"

#include "host/objects/GUnitSettings.h"

// Calls Fill, not Empty: publishing would call GetLenUnitTable again while its static table is
// still under construction.
GLenUnitTable::GLenUnitTable() { Fill(); }

void GLenUnitTable::Fill() {
  Rebuild({GLenUnit(1, "毫米", 0.1), GLenUnit(2, "厘米", 1.0), GLenUnit(3, "米", 100.0), GLenUnit(4, "英寸", 2.54),
           GLenUnit(5, "英尺", 30.48)},
          1);
}

void GLenUnitTable::Empty() {
  Fill();
  PublishIfApplication();
}

void GLenUnitTable::SetCurrLenUnit(GLenUnit* unit) {
  m_pCurrUnit = unit;
  PublishIfApplication();
}

void GLenUnitTable::PublishIfApplication() const {
  if (this == GetLenUnitTable() && m_pCurrUnit) {
    GUnitSettings::SetCurrentLength(m_pCurrUnit->m_strName, m_pCurrUnit->m_fFactor);
  }
}

GLenUnitTable* GetLenUnitTable() {
  static GLenUnitTable table;
  return &table;
}
