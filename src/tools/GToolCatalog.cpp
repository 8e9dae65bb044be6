#include "tools/GToolCatalog.h"

#include "framework/GToolRegistry.h"
#include "tools/piece/GToolMirrorPattern.h"

void GToolCatalog::RegisterAll() {
  GToolRegistry::Register<GToolMirrorPattern>("mirror");
}
