// The tools from events: one complete command of each tool (picks, the new piece and the
// evaluation; the undo step is measured on its own in StorageBench), the host's copy commands,
// the delete tool's preview click, and a mouse move of the mirror tool between its two axis
// picks (hit test, cursor, rubber band drawn) and of the placket tool after its first point
// (hit test, cursor, the outline stretch drawn), of the full pleat after its apex and of the
// ply after its first point (hit test of points and of the piece's parts, the preview drawn).
#include <benchmark/benchmark.h>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"
#include "tools/piece/GToolDelete.h"
#include "tools/piece/PToolPatternCut.h"

namespace {
// Plays the command once per iteration; the piece it made is deleted between iterations,
// untimed, so that every iteration meets the same document.
void PlayCommand(benchmark::State& state, GToolCommand (GSyntheticPattern::*command)()) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  const GToolCommand played = (pattern.*command)();
  document.AutoCreateAll();
  for (auto _ : state) {
    GPattern* made = played.PlayForPiece(pattern.Session());
    state.PauseTiming();
    if (!made) {
      state.SkipWithError("the command made no piece");
      break;
    }
    document.DeleteWithDependents(made);
    document.AutoCreateAll();  // the deletion's own evaluation
    state.ResumeTiming();
  }
}

void MirrorCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::FirstMirror); }
BENCHMARK(MirrorCommand)->Apply(AtEverySize);

void DartTransferCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::DartTransfer); }
BENCHMARK(DartTransferCommand)->Apply(AtEverySize);

void SpreadCommand(benchmark::State& state) { PlayCommand(state, &GSyntheticPattern::Spread); }
BENCHMARK(SpreadCommand)->Apply(AtEverySize);

// A copy command of the host on the largest piece, once per iteration: the new piece built,
// placed beside it and the whole document evaluated (undo steps off); the copy is deleted
// between iterations, untimed.
void PlayCopy(benchmark::State& state, GPattern* (*copy)(GDocument*, GLayer*, GPattern*)) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GDocument& document = pattern.Document();
  GPattern* piece = pattern.LargestPiece();
  for (auto _ : state) {
    GPattern* made = copy(&document, document.GetTopLayer(), piece);
    state.PauseTiming();
    if (!made) {
      state.SkipWithError("the command made no piece");
      break;
    }
    document.DeleteWithDependents(made);
    state.ResumeTiming();
  }
}

void CopyPieceCommand(benchmark::State& state) { PlayCopy(state, &PToolPatternCut::CopyPattern); }
BENCHMARK(CopyPieceCommand)->Apply(AtEverySize);

GPattern* MirrorCopy(GDocument* document, GLayer* layer, GPattern* piece) {
  return PToolPatternCut::MirrorPattern(document, layer, piece, nullptr);
}
void MirrorCopyCommand(benchmark::State& state) { PlayCopy(state, &MirrorCopy); }
BENCHMARK(MirrorCopyCommand)->Apply(AtEverySize);

// The delete tool's first click on the point whose deletion reaches furthest (an axis point
// of a mirror chain): the hit test and the list of everything its deletion takes along, which
// the preview draws. Two right clicks, untimed, drop the preview and the selection again.
void DeletePreview(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  GBenchSession& session = pattern.Session();
  session.ActivateWithoutUndo();
  GPoint* point = pattern.DragPoint();
  auto* piece = dynamic_cast<GPattern*>(point->GetOwnerLayer());
  pattern.Document().SetCurrPattern(piece, 2);
  GToolDelete tool(&pattern.Document(), &session.View());
  tool.Enter();
  int victims = 0;
  for (auto _ : state) {
    session.ClickLocal(tool, point->x, point->y);
    state.PauseTiming();
    victims = tool.GetVictims().GetSize();
    session.RightClickLocal(tool, point->x, point->y);
    session.RightClickLocal(tool, point->x, point->y);
    state.ResumeTiming();
  }
  if (victims == 0) state.SkipWithError("the click prepared no deletion");
  state.counters["victims"] = victims;
  tool.Exit();
  pattern.Document().SetCurrPattern(nullptr, 2);
}
BENCHMARK(DeletePreview)->Apply(AtEverySize);

// Mouse moves of a tool after its first pick, an outline point of the largest piece: back and
// forth between another outline point and the inside of the piece, each move followed by the
// tool's OnDraw (the feedback a repaint draws).
void MouseMoveAfterFirstPick(benchmark::State& state, const char* command) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  GBenchSession& session = pattern.Session();
  session.ActivateWithoutUndo();
  GPattern* piece = pattern.LargestPiece();
  pattern.Document().SetCurrPattern(piece, 2);
  std::unique_ptr<GTool> tool = GToolRegistry::Create(command, &pattern.Document(), &session.View());
  tool->Enter();
  const std::vector<GPoint*> points = GSyntheticPattern::OutlinePoints(piece);
  session.ClickLocal(*tool, points[0]->x, points[0]->y);
  if (tool->IsIdeal()) state.SkipWithError("the first pick was not taken");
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
void MirrorMouseMove(benchmark::State& state) { MouseMoveAfterFirstPick(state, "mirror"); }
BENCHMARK(MirrorMouseMove)->Apply(AtEverySize);

// The placket tool draws the outline stretch from its first point to the pointer.
void PlacketMouseMove(benchmark::State& state) { MouseMoveAfterFirstPick(state, "placket"); }
BENCHMARK(PlacketMouseMove)->Apply(AtEverySize);

// The full pleat draws its first line as the curve through the apex and the pointer, and looks
// for a flag, pleat or ply of the piece under the pointer where no point lies.
void FullPleatMouseMove(benchmark::State& state) { MouseMoveAfterFirstPick(state, "full-pleat"); }
BENCHMARK(FullPleatMouseMove)->Apply(AtEverySize);

// The ply tool draws the line from its first point to the pointer, with the same search.
void PlyMouseMove(benchmark::State& state) { MouseMoveAfterFirstPick(state, "ply"); }
BENCHMARK(PlyMouseMove)->Apply(AtEverySize);
}  // namespace
