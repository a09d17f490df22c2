// Cost of reading script lines that name many objects: a `watch` of N distinct names, then the
// same names again (all duplicates). Both grow linearly with N.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/headless/ScriptRunner.h"

namespace {

void BM_WatchManyNames(benchmark::State& state) {
  std::string line = "watch";
  for (long i = 0; i < state.range(0); ++i) line += " n" + std::to_string(i);
  for (auto _ : state) {
    engine::Engine engine;
    std::ostringstream out, diagnostics;
    torreta::ScriptRunner runner(engine, out, diagnostics);
    runner.runLine(line, 1);
    runner.runLine(line, 2);
    benchmark::DoNotOptimize(runner.watched().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WatchManyNames)->RangeMultiplier(8)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
