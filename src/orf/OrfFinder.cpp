#include "orf/OrfFinder.h"

#include <algorithm>

#include "translation/Translation.h"

namespace bxl::orf {
namespace {

// Walks codons [first, end) of a frame and reports each stop with the starts
// met since the previous one, `starts` carrying them on from a walk before.
// `flagsAt(i)` gives the flags of codon i.
template <typename FlagsAt, typename AtStop>
void scan(std::size_t first, std::size_t end, FlagsAt flagsAt, std::vector<std::size_t>& starts, AtStop atStop) {
  for (std::size_t i = first; i < end; ++i) {
    const std::uint8_t flags = flagsAt(i);
    if (flags == 0) continue;
    if (flags & CodonTable::kStop) {
      if (!starts.empty()) atStop(i);
      starts.clear();
    } else {
      starts.push_back(i);
    }
  }
}

}  // namespace

void findOrfs(std::string_view sequence, const CodonTable& table, int frame, OrfMode mode,
              std::size_t minAminoAcids, std::vector<FrameOrf>& out) {
  findOrfs(sequence, table, frame, mode, minAminoAcids, 0, codonsInFrame(sequence.size(), frame), out);
}

void findOrfs(std::string_view sequence, const CodonTable& table, int frame, OrfMode mode,
              std::size_t minAminoAcids, std::size_t firstCodon, std::size_t endCodon, std::vector<FrameOrf>& out) {
  const std::size_t length = sequence.size();
  endCodon = std::min(endCodon, codonsInFrame(length, frame));
  if (firstCodon >= endCodon) return;
  const auto* in = reinterpret_cast<const unsigned char*>(sequence.data()) + codonLeftBase(length, frame, 0);
  std::vector<std::size_t> starts;
  FrameOrf best;
  const auto atStop = [&](std::size_t stop) {
    if (mode == OrfMode::Largest) {
      // Only the first start since the last stop begins a candidate.
      const FrameOrf candidate{starts.front(), stop};
      if (candidate.aminoAcids() > best.aminoAcids()) best = candidate;
      return;
    }
    for (std::size_t start : starts)
      if (stop - start >= minAminoAcids) out.push_back({start, stop});
  };
  // With the table's byte lookup, a codon's flags are one step away; the few
  // codons at the sequence's end take the plain table, and the walk over the
  // others carries no test.
  const ByteCodons* bytes = table.byteCodons.get();
  const std::size_t boundary = std::clamp(byteLookupBoundary(length, frame), firstCodon, endCodon);
  starts.clear();
  if (frame > 0) {
    const std::size_t quick = bytes ? boundary : firstCodon;
    scan(firstCodon, quick, [&](std::size_t i) { return ByteCodons::flags(bytes->forward[ByteCodons::key(in + 3 * i)]); },
         starts, atStop);
    scan(quick, endCodon, [&](std::size_t i) { return table.flags[table.forward(in + 3 * i)]; }, starts, atStop);
  } else {
    const std::size_t plain = bytes ? boundary : endCodon;
    scan(firstCodon, plain, [&](std::size_t i) { return table.flags[table.reverse(in - 3 * i)]; }, starts, atStop);
    scan(plain, endCodon, [&](std::size_t i) { return ByteCodons::flags(bytes->reverse[ByteCodons::key(in - 3 * i)]); },
         starts, atStop);
  }
  if (mode == OrfMode::Largest && best.aminoAcids() > 0 && best.aminoAcids() >= minAminoAcids) out.push_back(best);
}

std::size_t nextStop(std::string_view sequence, const CodonTable& table, int frame, std::size_t from) {
  const std::size_t length = sequence.size(), codons = codonsInFrame(length, frame);
  const auto* in = reinterpret_cast<const unsigned char*>(sequence.data());
  for (std::size_t i = from; i < codons; ++i) {
    const unsigned char* p = in + codonLeftBase(length, frame, i);
    if (table.flags[frame > 0 ? table.forward(p) : table.reverse(p)] & CodonTable::kStop) return i;
  }
  return codons;
}

OrfExtent extentOf(const FrameOrf& orf, std::size_t length, int frame) {
  const std::size_t start = codonLeftBase(length, frame, orf.startCodon);
  const std::size_t stop = codonLeftBase(length, frame, orf.stopCodon);
  return frame > 0 ? OrfExtent{start + 1, stop + 3} : OrfExtent{stop + 1, start + 3};
}

}  // namespace bxl::orf
