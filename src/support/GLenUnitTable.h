// The length units: millimetre, centimetre, metre, inch and foot, and the current one. The
// application's table (GetLenUnitTable) is the user's choice of length unit; setting its
// current unit also sets the unit in which typed values are read (GUnitSettings).
#pragma once
#include "support/GLenUnit.h"
#include "support/GUnitTable.h"

class GLenUnitTable : public GUnitTable<GLenUnit> {
 public:
  // The five built-in units, the centimetre current.
  GLenUnitTable();
  // Back to the built-in state (the table is never left empty).
  void Empty();

  GLenUnit* GetCurrLenUnit() const { return m_pCurrUnit; }
  // Stores the pointer as it is given; it is expected to point into this table.
  void SetCurrLenUnit(GLenUnit* unit);

 private:
  void Fill();
  // The application's table passes its current unit on to GUnitSettings.
  void PublishIfApplication() const;
};

// The application's one length-unit table.
GLenUnitTable* GetLenUnitTable();
