// Throughput of the translation engine on random DNA, in bases per second.
// Each operation runs twice: into fresh outputs, as a single command does, and
// into outputs kept from the last run, which leaves out the first writes to new
// memory pages (costly on virtual machines) and shows the work itself.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "translation/Display.h"
#include "translation/Translation.h"

namespace {

std::string randomBases(std::size_t length) {
  // With the fixed seed, a shorter sequence is the start of a longer one: the 10,000 bases of the
  // smallest size are the first 10,000 of the 1,000,000-base run.
  std::mt19937 random(42);
  std::string sequence(length, 'A');
  for (char& c : sequence) c = "ACGT"[random() % 4];
  return sequence;
}

void countBases(benchmark::State& state) {
  // Bytes processed is iterations times the base count, so the reported rate is bases per second;
  // for example, 200 iterations of 1,000,000 bases report 200,000,000.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void StandardTranslation(benchmark::State& state) {
  // The sequence is built before the loop, so generation is never timed.
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  // Each iteration returns new frames, so fresh outputs are allocated and written, as a single
  // command does.
  for (auto _ : state) benchmark::DoNotOptimize(bxl::translateStandard(sequence));
  countBases(state);
}

void StandardTranslationReused(benchmark::State& state) {
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  bxl::FrameStrings frames;
  // This call before the loop sizes and writes the frames once, so the timed calls write into
  // memory already touched.
  bxl::translateFrames(sequence, bxl::kStandardCode, bxl::kStandardCells, frames);
  for (auto _ : state) {
    bxl::translateFrames(sequence, bxl::kStandardCode, bxl::kStandardCells, frames);
    // Marking the first frame's data keeps the translation from being dropped as unused.
    benchmark::DoNotOptimize(frames[0].data());
  }
  countBases(state);
}

void MitochondrialTranslation(benchmark::State& state) {
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bxl::translateMitochondrial(sequence, bxl::kMouseMitochondrialCode));
  countBases(state);
}

void MitochondrialTranslationReused(benchmark::State& state) {
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  bxl::FrameStrings frames;
  // The same warm-up as the standard case, with the mouse mitochondrial code and its cells.
  bxl::translateFrames(sequence, bxl::kMouseMitochondrialCode, bxl::kMitochondrialCells, frames);
  for (auto _ : state) {
    bxl::translateFrames(sequence, bxl::kMouseMitochondrialCode, bxl::kMitochondrialCells, frames);
    benchmark::DoNotOptimize(frames[0].data());
  }
  countBases(state);
}

// All three frames of the sequence.
void ThreeLetterConversion(benchmark::State& state) {
  // The frames are translated before the loop, so only the conversion of all three is timed; the
  // rate still counts DNA bases, not frame characters.
  const bxl::FrameStrings frames = bxl::translateStandard(randomBases(std::size_t(state.range(0))));
  for (auto _ : state)
    for (const std::string& frame : frames) benchmark::DoNotOptimize(bxl::threeLetterFrame(frame));
  countBases(state);
}

// Copies the one-letter frames into kept strings and converts them in place.
void ThreeLetterConversionReused(benchmark::State& state) {
  const bxl::FrameStrings frames = bxl::translateStandard(randomBases(std::size_t(state.range(0))));
  bxl::FrameStrings work = frames;
  for (auto _ : state)
    for (std::size_t f = 0; f < 3; ++f) {
      // Each pass restores the one-letter text, because the conversion rewrites work[f]; without
      // it the next pass would convert text that is already three-letter. The copy is timed with
      // the conversion.
      work[f].assign(frames[f]);
      bxl::convertToThreeLetter(work[f]);
      benchmark::DoNotOptimize(work[f].data());
    }
  countBases(state);
}

void DisplayWriting(benchmark::State& state) {
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  const bxl::FrameStrings frames = bxl::translateStandard(sequence);
  // The display is written for all frames into a fresh result on each iteration.
  for (auto _ : state) benchmark::DoNotOptimize(bxl::writeDisplay(bxl::DisplayKind::AllFrames, sequence, frames));
  countBases(state);
}

void DisplayWritingReused(benchmark::State& state) {
  const std::string sequence = randomBases(std::size_t(state.range(0)));
  const bxl::FrameStrings frames = bxl::translateStandard(sequence);
  bxl::Display display;
  // The warm-up writes into the kept display before the loop.
  bxl::writeDisplay(bxl::DisplayKind::AllFrames, sequence, {frames[0], frames[1], frames[2]}, display);
  for (auto _ : state) {
    bxl::writeDisplay(bxl::DisplayKind::AllFrames, sequence, {frames[0], frames[1], frames[2]}, display);
    benchmark::DoNotOptimize(display.text.data());
  }
  countBases(state);
}

void sizes(benchmark::internal::Benchmark* b) {
  // Three sizes, from 10,000 to 10,000,000 bases, reported in microseconds.
  b->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(StandardTranslation)->Apply(sizes);
BENCHMARK(StandardTranslationReused)->Apply(sizes);
BENCHMARK(ThreeLetterConversion)->Apply(sizes);
BENCHMARK(ThreeLetterConversionReused)->Apply(sizes);
BENCHMARK(MitochondrialTranslation)->Apply(sizes);
BENCHMARK(MitochondrialTranslationReused)->Apply(sizes);
BENCHMARK(DisplayWriting)->Apply(sizes);
BENCHMARK(DisplayWritingReused)->Apply(sizes);

}  // namespace
