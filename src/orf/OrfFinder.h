#pragma once
// ORFs found over the nucleotides themselves, in any frame of either strand,
// with any codon table and any set of start codons: what the batch mode
// searches genomes with.
//
// It finds the ORFs the window's searches find in a frame text (OrfSearch.h)
// when the starts are the codons the code reads as methionine: an ORF runs
// from a start codon to the first stop codon after it in its frame. Listing
// every ORF gives one for every start followed by a stop, so a start inside a
// longer ORF gives a nested one ending at the same stop; the largest ORF of a
// frame is the longest of those that begin at the first start after the
// frame's beginning or after a stop, the leftmost among equals. The window
// searches its texts for "Met" and "*"; this reads every codon once through
// the table's start and stop flags, so it needs no frame text at all.
#include <cstddef>
#include <string_view>
#include <vector>

#include "translation/CodeTables.h"

namespace bxl::orf {

enum class OrfMode { All, Largest };

// An ORF as codon numbers of its frame (0-based, in reading order).
struct FrameOrf {
  std::size_t startCodon = 0;
  std::size_t stopCodon = 0;  // the first stop after the start

  std::size_t aminoAcids() const { return stopCodon - startCodon; }  // the start counted, the stop not
  bool operator==(const FrameOrf&) const = default;
};

// The ORFs of one frame (1, 2, 3, -1, -2, -3; Translation.h) of at least
// `minAminoAcids` amino acids, by increasing start codon, appended to `out`.
// Starts and stops are the codons the table flags as such.
void findOrfs(std::string_view sequence, const CodonTable& table, int frame, OrfMode mode,
              std::size_t minAminoAcids, std::vector<FrameOrf>& out);
// The same over codons [firstCodon, endCodon) of the frame. No ORF crosses a
// stop, so pieces cut just after stop codons hold whole ORFs and together give
// every ORF of the frame (the largest of each piece, for OrfMode::Largest).
void findOrfs(std::string_view sequence, const CodonTable& table, int frame, OrfMode mode,
              std::size_t minAminoAcids, std::size_t firstCodon, std::size_t endCodon, std::vector<FrameOrf>& out);
// The first stop codon of a frame at or after codon `from`; the frame's
// number of codons when there is none.
std::size_t nextStop(std::string_view sequence, const CodonTable& table, int frame, std::size_t from);

// An ORF on the sequence: 1-based, inclusive, lowest base first whatever the
// strand; the stop codon included.
struct OrfExtent {
  std::size_t first = 0;
  std::size_t last = 0;
};
OrfExtent extentOf(const FrameOrf& orf, std::size_t length, int frame);

}  // namespace bxl::orf
