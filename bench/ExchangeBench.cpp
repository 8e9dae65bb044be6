// The cutting-room DXF export of the whole document: the pieces collected in mm (every size
// of the graded ones), the AAMA rules numbered, and the file written by the DXF library.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "exchange/GAamaRuleFile.h"
#include "exchange/GDxfExport.h"
#include "exchange/GExchangePiece.h"

namespace {

void DxfExport(benchmark::State& state, GDxfLayout layout) {
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  std::string dxf, error;
  for (auto _ : state) {
    GExchangeDocument pieces = GExchangePieces::Collect(pattern.Document());
    GAamaRuleFile rules;
    if (layout == GDxfLayout::Aama && !rules.Number(pieces, error)) break;
    if (!GDxfExport::Write(pieces, layout, GDxfHeader{"bench", "bench.rul"}, dxf, error)) break;
  }
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.counters["bytes"] = static_cast<double>(dxf.size());
}

void DxfExportAama(benchmark::State& state) { DxfExport(state, GDxfLayout::Aama); }
void DxfExportAstm(benchmark::State& state) { DxfExport(state, GDxfLayout::Astm); }
BENCHMARK(DxfExportAama)->Apply(AtEverySize);
BENCHMARK(DxfExportAstm)->Apply(AtEverySize);

}  // namespace
