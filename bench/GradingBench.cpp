// Grading: the nest of a graded piece (five sizes) regenerated from its rules, and the mouse
// move of the chain-grading tools, whose search for the point under the pointer runs over
// every piece of the document.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/toolbase/GTool.h"
#include "tools/grading/GMarkChainTool.h"

namespace {
void CreateMark(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GPattern* piece = pattern.GradedPiece();
  for (auto _ : state) piece->CreateMark();
  if (piece->GetMarkNest().GetCount() != 5) state.SkipWithError("the nest does not hold five sizes");
}
BENCHMARK(CreateMark)->Apply(AtEverySize);

// Mouse moves of the point-length tool on the graded piece, back and forth between an outline
// point of the last piece of the top layer (found after every piece's rules and the points of
// every piece before it were searched) and empty space beside the graded piece (every piece
// searched twice, nothing found), each followed by the tool's OnDraw (the piece under the
// pointer drawn red with the axes of its rules).
void ChainGradingMouseMove(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  GBenchSession& session = pattern.Session();
  session.ActivateWithoutUndo();
  GPattern* piece = pattern.GradedPiece();
  pattern.Document().SetCurrPattern(piece, 2);
  std::unique_ptr<GTool> tool =
      GToolRegistry::Create("point-length-grading", &pattern.Document(), &session.View());
  tool->Enter();
  GPattern* last = pattern.Document().GetTopLayer()->GetPatterns().back();
  GPoint target = *GSyntheticPattern::OutlinePoints(last).front();
  last->LToG(nullptr, target.x, target.y);
  piece->GToL(nullptr, target.x, target.y);
  const GPoint targets[2] = {target, GPoint(0, -GSyntheticPattern::kCellSize / 2)};
  session.MoveLocal(*tool, target.x, target.y);
  if (static_cast<GMarkChainTool*>(tool.get())->GetHotPattern() != last) {
    state.SkipWithError("the last piece's point was not found");
  }
  GDC screen;
  int k = 0;
  for (auto _ : state) {
    session.MoveLocal(*tool, targets[k].x, targets[k].y);
    k = 1 - k;
    tool->OnDraw(&screen);
  }
  state.counters["pieces"] = static_cast<double>(pattern.PieceCount());
  tool->Exit();
  pattern.Document().SetCurrPattern(nullptr, 2);
}
BENCHMARK(ChainGradingMouseMove)->Apply(AtEverySize);
}  // namespace
