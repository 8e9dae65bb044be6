// A dialog service for unattended runs: every dialog is confirmed with its initial values.
#pragma once
#include "host/dialogs/GDialogService.h"

class GBatchDialogs : public GDialogService {
 public:
  int Show(const GDialogRequest&) override { return IDOK; }
};
