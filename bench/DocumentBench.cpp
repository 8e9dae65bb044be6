// The document engine's hot paths: a full evaluation, the start of a drag (the dependency
// graph built), the first move of a drag after the structure changed, the drag path (one point
// moved, only its dependents evaluated) and the hit test under the pointer.
#include <benchmark/benchmark.h>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"

namespace {
void AutoCreateAll(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  int evaluated = 0;
  for (auto _ : state) evaluated = document.RebuildAll().evaluated;
  if (evaluated != pattern.RecordCount()) state.SkipWithError("not every record was evaluated");
  state.counters["records"] = pattern.RecordCount();
  state.counters["pieces"] = pattern.PieceCount();
  state.counters["outline_points"] = pattern.OutlinePointCount();
}
BENCHMARK(AutoCreateAll)->Apply(AtEverySize);

void InitProcessCreateAll(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  for (auto _ : state) {
    pattern.Document().GetEngine().MarkStructureChanged();
    pattern.Document().InitProcessCreateAll();
  }
  pattern.Document().RebuildAll();
}
BENCHMARK(InitProcessCreateAll)->Apply(AtEverySize);

// The point moved to x and its dependents evaluated; returns how many were.
int MoveAndEvaluate(GDocument& document, GPoint* point, double x) {
  point->x = x;
  return document.ProcessCreateAll(point).evaluated;
}

// The first move of a drag after the graph was dropped (an undo, a load): the
// graph built, then the move.
void FirstDragMove(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  GPoint* point = pattern.DragPoint();
  const double home = point->x;
  int evaluated = 0;
  for (auto _ : state) {
    document.GetEngine().MarkStructureChanged();
    document.InitProcessCreateAll();
    evaluated = MoveAndEvaluate(document, point, point->x == home ? home + 0.1 : home);
  }
  MoveAndEvaluate(document, point, home);
  document.RebuildAll();
  if (evaluated == 0) state.SkipWithError("the move reached no record");
}
BENCHMARK(FirstDragMove)->Apply(AtEverySize);

void ProcessCreateAllAfterPointMove(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  GPoint* point = pattern.DragPoint();
  document.InitProcessCreateAll();
  const double home = point->x;
  int evaluated = 0;
  for (auto _ : state) {
    evaluated = MoveAndEvaluate(document, point, point->x == home ? home + 0.1 : home);
  }
  MoveAndEvaluate(document, point, home);
  if (evaluated == 0) state.SkipWithError("the move reached no record");
  state.counters["evaluated"] = evaluated;
}
BENCHMARK(ProcessCreateAllAfterPointMove)->Apply(AtEverySize);

void FindObjectOnLargestPiece(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GPattern* piece = pattern.LargestPiece();
  GDC* gdc = pattern.Session().View().GetGDC(nullptr);
  // Just off the middle of an outline edge: no point there, so every kind is weighed.
  const std::vector<GPoint*> points = GSyntheticPattern::OutlinePoints(piece);
  GPoint pointer((points[1]->x + points[2]->x) / 2, (points[1]->y + points[2]->y) / 2 + gdc->HitTolerance() / 2);
  piece->LToG(gdc, pointer.x, pointer.y);
  const long kinds = GKind::Point | GKind::Line | GKind::Curve;
  GObject* found = nullptr;
  for (auto _ : state) {
    found = piece->FindObject(gdc, pointer.x, pointer.y, kinds, nullptr, nullptr);
    benchmark::DoNotOptimize(found);
  }
  if (!found) state.SkipWithError("nothing under the pointer");
  state.counters["objects"] = static_cast<double>(piece->GetObjects().size());
}
BENCHMARK(FindObjectOnLargestPiece)->Apply(AtEverySize);
}  // namespace
