/*
 * Holds one settings object, built on first use; a reset assigns the defaults into it, so pointers
 * handed out earlier stay valid.
 */
#include "host/objects/GSysSetting.h"

namespace {
GSysSetting& Settings() {
  static GSysSetting settings;
  return settings;
}
}  // namespace

GSysSetting* GetSysSetting() { return &Settings(); }
void ResetSysSetting() { Settings() = GSysSetting(); }
