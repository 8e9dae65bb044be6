// Qt key codes to the virtual key codes the tools receive (the keys event scripts name).
#pragma once
#include "platform/Types.h"

class GStudioKeys {
 public:
  // False for a key the tools know no code of.
  static bool VirtualKey(int qtKey, UINT& key);
};
