// The mouse cursor the tools asked for last: an icon id, or a part code to be shown.
#pragma once
#include "platform/Types.h"

class GCursorState {
 public:
  static void SetIcon(UINT id);
  static UINT GetIcon();
  static void SetPart(long part);
  static long GetPart();
  static void Reset();
};
