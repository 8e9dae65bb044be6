// The tools from events: one complete command of each tool (picks, the new piece and the
// evaluation; the undo step is measured on its own in StorageBench), and a mouse move of the mirror tool between its two axis
// picks (hit test, cursor, rubber band drawn).
#include <benchmark/benchmark.h>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "framework/GToolRegistry.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"

namespace {
// Plays the command once per iteration; the piece it made is deleted between iterations,
// untimed, so that every iteration meets the same document.
void PlayCommand(benchmark::State& state, GToolCommand (GSyntheticPattern::*command)()) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  const GToolCommand played = (pattern.*command)();
  for (auto _ : state) {
    GPattern* made = played.PlayForPiece(pattern.Session());
    state.PauseTiming();
    if (!made) {
      state.SkipWithError("the command made no piece");
      break;
    }
    document.DeleteWithDependents(made);
    state.ResumeTiming();
  }
}

void MirrorCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::FirstMirror); }
BENCHMARK(MirrorCommand)->Apply(AtEverySize);

void DartTransferCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::DartTransfer); }
BENCHMARK(DartTransferCommand)->Apply(AtEverySize);

void SpreadCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::Spread); }
BENCHMARK(SpreadCommand)->Apply(AtEverySize);

void MirrorMouseMove(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  GBenchSession& session = pattern.Session();
  session.ActivateWithoutUndo();
  GPattern* piece = pattern.LargestPiece();
  pattern.Document().SetCurrPattern(piece, 2);
  std::unique_ptr<GTool> tool = GToolRegistry::Create("mirror", &pattern.Document(), &session.View());
  tool->Enter();
  const std::vector<GPoint*> points = GSyntheticPattern::OutlinePoints(piece);
  session.ClickLocal(*tool, points[0]->x, points[0]->y);
  if (tool->IsIdeal()) state.SkipWithError("the first axis pick was not taken");
  // Back and forth between an outline point and the inside of the piece.
  const GPoint targets[2] = {*points[points.size() / 3], GPoint(0, 0)};
  GDC screen;
  int k = 0;
  for (auto _ : state) {
    const GPoint& target = targets[k];
    k = 1 - k;
    session.MoveLocal(*tool, target.x, target.y);
    tool->OnDraw(&screen);
  }
  tool->Exit();
  pattern.Document().SetCurrPattern(nullptr, 2);
}
BENCHMARK(MirrorMouseMove)->Apply(AtEverySize);
}  // namespace
