// The names of the entry roles in the document file.
#pragma once
#include <string_view>

#include "host/document/GLayerEntries.h"

class GJsonRoles {
 public:
  static const char* Name(GEntryRole role);
  // False when the name is no role.
  static bool FromName(std::string_view name, GEntryRole& role);
};
