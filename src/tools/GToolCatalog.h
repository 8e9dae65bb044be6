// Registers every tool of the library with the tool registry, under its command name.
#pragma once

class GToolCatalog {
 public:
  // Safe to call more than once.
  static void RegisterAll();
};
