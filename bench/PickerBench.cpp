// One step of a picker's Shift-drag: the mouse moves, the point moves through its record and
// only what depends on it is evaluated (the document's drag path, reached through the tool).
#include <benchmark/benchmark.h>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "host/document/GPattern.h"
#include "tools/annotate/DToolPicker.h"

namespace {
constexpr UINT kShift = 4;

void PickerDragStep(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  GBenchSession& session = pattern.Session();
  session.ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  GPoint* point = pattern.DragPoint();
  auto* piece = static_cast<GPattern*>(point->GetOwnerLayer());
  document.SetCurrPattern(piece, 2);
  const GPoint home(point->x, point->y);
  DToolPicker tool(&document, &session.View());
  session.PressLocal(tool, home.x, home.y, kShift);
  if (tool.GetDragged() != point) state.SkipWithError("the press did not take the point");
  bool away = false;
  for (auto _ : state) {
    away = !away;
    session.MoveLocal(tool, home.x + (away ? 0.1 : 0.0), home.y);
  }
  session.ReleaseLocal(tool, home.x, home.y, kShift);
  if (point->x != home.x) state.SkipWithError("the point did not come back");
  document.RebuildAll();
}
BENCHMARK(PickerDragStep)->Apply(AtEverySize);
}  // namespace
