// A parsed event script: its name for messages ("demo.vxs") and its events in order.
#pragma once
#include <string>
#include <vector>

#include "app/GScriptEvent.h"

struct GEventScript {
  std::string name;
  std::vector<GScriptEvent> events;

  // "name:line: message", the form of every script error.
  std::string Where(int line, const std::string& message) const {
    return name + ":" + std::to_string(line) + ": " + message;
  }
};
