// The names of the entry roles in the document file.
#pragma once
#include <string>

#include "host/document/GLayerEntries.h"

class GJsonRoles {
 public:
  static const char* Name(GEntryRole role);
  // False when the name is no role.
  static bool FromName(const std::string& name, GEntryRole& role);
};
