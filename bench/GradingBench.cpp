// Grading: the nest of a graded piece (five sizes) regenerated from its rules.
#include <benchmark/benchmark.h>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"

namespace {
void CreateMark(benchmark::State& state) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GPattern* piece = pattern.GradedPiece();
  for (auto _ : state) piece->CreateMark();
  if (piece->GetMarkNest().GetCount() != 5) state.SkipWithError("the nest does not hold five sizes");
}
BENCHMARK(CreateMark)->Apply(AtEverySize);
}  // namespace
