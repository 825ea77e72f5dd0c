// The main of the Google Benchmark programs. The workbench keeps large buffers
// mapped (see keepLargeBuffersMapped); so do its benchmarks.
#include <benchmark/benchmark.h>

#include "sequence/Allocator.h"

int main(int argc, char** argv) {
  bxl::keepLargeBuffersMapped();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
