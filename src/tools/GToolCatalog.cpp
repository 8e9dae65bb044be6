#include "tools/GToolCatalog.h"

#include "framework/GToolRegistry.h"
#include "tools/dart/GToolTransPattern.h"
#include "tools/piece/GToolMirrorPattern.h"
#include "tools/spread/GToolMutiSpreadPattern.h"

void GToolCatalog::RegisterAll() {
  GToolRegistry::Register<GToolMirrorPattern>("mirror");
  GToolRegistry::Register<GToolMutiSpreadPattern>("multi-spread");
  GToolRegistry::Register<GToolTransPattern>("dart-transfer");
}
