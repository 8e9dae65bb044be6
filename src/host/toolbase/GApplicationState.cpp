/*
 * Clears the process-wide services one after another through their own functions, holding no state
 * itself. A dialog service set before is dropped by passing null, so a caller with its own must
 * set it again afterwards.
 */
#include "host/toolbase/GApplicationState.h"

#include "host/dialogs/GDialogService.h"
#include "host/document/GLayerMessages.h"
#include "host/objects/GClipBoard.h"
#include "host/objects/GSysSetting.h"
#include "host/objects/GUnitSettings.h"
#include "host/toolbase/GCursorState.h"
#include "platform/CWaitCursor.h"
#include "support/CUndoManage.h"
#include "support/GAngleUnitTable.h"
#include "support/GLenUnitTable.h"

void GApplicationState::Reset() {
  ResetSysSetting();
  ResetClipBoard();
  GetUndoManage()->Reset();
  SetDialogService(nullptr);
  GCursorState::Reset();
  CWaitCursor::Reset();
  GLayerMessages::ResetCounts();
  GUnitSettings::Reset();
  GetLenUnitTable()->Empty();
  GetAngleUnitTable()->Empty();
}
