#include "support/GLenUnit.h"

#include "host/objects/GUnitSettings.h"
#include "support/GLenUnitTable.h"

CString GLenUnit::GetLengthUnitName() {
  const GLenUnit* unit = GetLenUnitTable()->GetCurrLenUnit();
  // While the table is rebuilt it has no current unit; values still convert with the last one.
  return unit ? unit->m_strName : GUnitSettings::CurrentLengthName();
}
