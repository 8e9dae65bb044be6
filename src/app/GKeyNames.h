// Key names of event scripts and their virtual key codes: Return, Escape, Delete, Shift,
// Ctrl, Alt, Space, Tab, Backspace, arrows, Home, End, PageUp, PageDown, Insert, F1-F12,
// a single letter or digit, or a number (the code itself). Names ignore case.
#pragma once
#include <string>

#include "platform/Types.h"

class GKeyNames {
 public:
  // False when the name is no key.
  static bool Lookup(const std::string& name, UINT& code);
};
