// Registers a benchmark at the four document sizes (units of about 1,000 records each).
#pragma once
#include <benchmark/benchmark.h>

inline void AtEverySize(benchmark::internal::Benchmark* bench) {
  bench->ArgName("scale")->Arg(1)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
}
