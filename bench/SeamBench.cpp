// Seam allowance: the cut line of one piece (the units' largest, 48 outline points and 24
// curves) rebuilt from its seam information. It does not depend on the document, so it runs
// at one size, on a document of that piece alone.
#include <benchmark/benchmark.h>

#include "GBenchSession.h"
#include "GSyntheticPattern.h"
#include "host/document/GPattern.h"

namespace {
void SeamCutLine(benchmark::State& state) {
  GBenchSession session;
  GPattern* piece = GSyntheticPattern::BuildEllipsePiece(session.Document(), "seam", 48);
  session.Document().AutoCreateAll();
  piece->CreateSewStruct();
  for (auto _ : state) piece->CreateSewOutline();
  if (!piece->HasSewStruct()) state.SkipWithError("the piece has no seam structure");
  state.counters["outline_samples"] = piece->GetSize();
}
BENCHMARK(SeamCutLine)->ArgName("scale")->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
