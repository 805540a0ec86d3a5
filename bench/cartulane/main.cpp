// The table program's benchmarks, then the comparison with Miller.
#include <benchmark/benchmark.h>

#include "session_bench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  cartulane_bench::PrintComparison();
  return 0;
}
