#include <gtest/gtest.h>

#include <random>

#include "Frames.h"
#include "orf/OrfFinder.h"
#include "orf/OrfSearch.h"

namespace bxl::orf {
namespace {

std::vector<FrameOrf> find(std::string_view sequence, const CodonTable& table, int frame, OrfMode mode,
                           std::size_t minAminoAcids = 0) {
  std::vector<FrameOrf> orfs;
  findOrfs(sequence, table, frame, mode, minAminoAcids, orfs);
  return orfs;
}

// Positions in the window's frame texts are bases: the ORF's start codon and
// the first base of its stop codon.
Orf asWindowOrf(const FrameOrf& orf, std::size_t length, int frame) {
  return {Position(codonLeftBase(length, frame, orf.startCodon)) + 1, Position(codonLeftBase(length, frame, orf.stopCodon)) + 1};
}

// Over the nucleotides with the methionine codons as starts, the finder gives
// the window's ORFs in frames 1 to 3: the whole listing and the largest.
TEST(OrfFinder, FindsTheWindowsOrfsInTheForwardFrames) {
  const auto code = findCode("standard");
  const CodonTable table = resolvingTable(code->symbols, code->starts);
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    // Rich in starts and stops, so frames hold nested ORFs, runs of stops and
    // starts after the last stop.
    std::string sequence;
    const std::size_t codons = random() % 300;
    for (std::size_t i = 0; i < codons; ++i) {
      static const char* pieces[] = {"ATG", "TAA", "TGA", "GCC", "AAA", "T", "GC", "CAT"};
      sequence += pieces[random() % 8];
    }
    const FrameStrings frames = threeLetterFrames(sequence);
    for (int frame = 1; frame <= 3; ++frame) {
      const std::string& text = frames[std::size_t(frame - 1)];
      std::vector<Orf> all;
      for (const FrameOrf& orf : find(sequence, table, frame, OrfMode::All)) all.push_back(asWindowOrf(orf, sequence.size(), frame));
      EXPECT_EQ(all, listAllOrfs(text, frame).orfs) << sequence << " frame " << frame;

      const LargestOrf window = largestOrf(text);
      const std::vector<FrameOrf> largest = find(sequence, table, frame, OrfMode::Largest);
      ASSERT_EQ(largest.size(), window.outcome == FrameOutcome::Found ? 1u : 0u) << sequence << " frame " << frame;
      if (!largest.empty()) {
        EXPECT_EQ(asWindowOrf(largest[0], sequence.size(), frame), window.orf) << sequence;
      }
    }
  }
}

TEST(OrfFinder, ReadsBothStrandsWithAnyStartsAndAMinimumLength) {
  const struct {
    std::string sequence;
    std::string_view code;
    std::string_view starts;  // empty: the code's own
    int frame;
    OrfMode mode;
    std::size_t minAminoAcids;
    std::vector<std::pair<std::size_t, std::size_t>> extents;  // 1-based, inclusive, lowest base first
  } cases[] = {
      // CTATTTCAT is ATGAAATAG read backwards on the other strand.
      {"CTATTTCAT", "standard", "", -1, OrfMode::All, 0, {{1, 9}}},
      {"CTATTTCAT", "standard", "", 1, OrfMode::All, 0, {}},
      {"GCTATTTCAT", "standard", "", -1, OrfMode::All, 0, {{2, 10}}},
      {"CTATTTCATG", "standard", "", -2, OrfMode::All, 0, {{1, 9}}},
      {"CTATTTCATGG", "standard", "", -3, OrfMode::All, 0, {{1, 9}}},
      // Nested starts share the stop; the minimum drops the short one.
      {"ATGATGAAATAA", "standard", "", 1, OrfMode::All, 0, {{1, 12}, {4, 12}}},
      {"ATGATGAAATAA", "standard", "", 1, OrfMode::All, 3, {{1, 12}}},
      {"ATGATGAAATAA", "standard", "", 1, OrfMode::All, 4, {}},
      {"TTATTTCATCAT", "standard", "", -1, OrfMode::All, 0, {{1, 12}, {1, 9}}},
      // The largest: the leftmost of equals, the longer later one wins.
      {"ATGAAATAAATGCCCTAA", "standard", "", 1, OrfMode::Largest, 0, {{1, 9}}},
      {"ATGAAATAAATGCCCGGGTAA", "standard", "", 1, OrfMode::Largest, 0, {{10, 21}}},
      {"ATGAAATAAATGCCCGGGTAA", "standard", "", 1, OrfMode::Largest, 4, {}},
      // Alternative starts: a code's own, or any given.
      {"GTGAAATAA", "standard", "", 1, OrfMode::All, 0, {}},
      {"GTGAAATAA", "11", "", 1, OrfMode::All, 0, {{1, 9}}},
      {"GTGAAATAA", "standard", "GTG", 1, OrfMode::All, 0, {{1, 9}}},
      // An ORF needs its stop; IUPAC codes start and stop when all their bases do.
      {"ATGAAAAAA", "standard", "", 1, OrfMode::All, 0, {}},
      {"ATGAAATRA", "standard", "", 1, OrfMode::All, 0, {{1, 9}}},
      {"ATGAAATNA", "standard", "", 1, OrfMode::All, 0, {}},
      {"YTGAAATAA", "1", "", 1, OrfMode::All, 0, {{1, 9}}},
      // The mitochondrial codes: TGA is Trp, AGA a stop; vertebrate starts at ATT.
      {"ATTAAATGAAGA", "vertebrate", "", 1, OrfMode::All, 0, {{1, 12}}},
      {"ATTAAATGAAGA", "mus", "", 1, OrfMode::All, 0, {}},
  };
  for (const auto& c : cases) {
    const auto code = findCode(c.code);
    CodonSet starts = code->starts;
    if (!c.starts.empty()) starts = codonBit(codonIndex(c.starts));
    const CodonTable table = resolvingTable(code->symbols, starts);
    std::vector<std::pair<std::size_t, std::size_t>> extents;
    for (const FrameOrf& orf : find(c.sequence, table, c.frame, c.mode, c.minAminoAcids)) {
      const OrfExtent extent = extentOf(orf, c.sequence.size(), c.frame);
      extents.emplace_back(extent.first, extent.last);
    }
    EXPECT_EQ(extents, c.extents) << c.sequence << " code " << c.code << " frame " << c.frame;
  }
}

// The byte lookup of a table finds the same ORFs, in every frame and mode.
TEST(OrfFinder, FindsTheSameOrfsThroughTheByteLookup) {
  const auto code = findCode("11");
  const CodonTable table = resolvingTable(code->symbols, code->starts);
  const CodonTable fast = withByteCodons(table);
  std::mt19937 random(4);
  const std::string_view letters = "ATGCATGCTAGNRYatgcu-";
  for (int round = 0; round < 100; ++round) {
    std::string sequence(random() % 400, 'A');
    for (char& c : sequence) c = letters[random() % letters.size()];
    for (int frame : kAllFrames)
      for (OrfMode mode : {OrfMode::All, OrfMode::Largest})
        EXPECT_EQ(find(sequence, fast, frame, mode, 2), find(sequence, table, frame, mode, 2)) << sequence << ' ' << frame;
  }
}

}  // namespace
}  // namespace bxl::orf
