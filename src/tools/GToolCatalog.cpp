#include "tools/GToolCatalog.h"

#include "framework/GToolRegistry.h"
#include "tools/annotate/GToolOutSew.h"
#include "tools/annotate/GToolSiLiuLine.h"
#include "tools/dart/GToolTransPattern.h"
#include "tools/grading/GToolPointMark.h"
#include "tools/piece/GToolDelete.h"
#include "tools/piece/GToolMirrorPattern.h"
#include "tools/piece/PToolPatternCut.h"
#include "tools/spread/GToolMutiSpreadPattern.h"

void GToolCatalog::RegisterAll() {
  GToolRegistry::Register<GToolMirrorPattern>("mirror");
  GToolRegistry::Register<GToolPointMark>("point-grading");
  GToolRegistry::Register<GToolMutiSpreadPattern>("multi-spread");
  GToolRegistry::Register<GToolTransPattern>("dart-transfer");
  GToolRegistry::Register<GToolSiLiuLine>("grain-line");
  GToolRegistry::Register<GToolDelete>("delete");
  GToolRegistry::Register<PToolPatternCut>("cut");
  GToolRegistry::Register<GToolOutSew>("seam-allowance");
}
