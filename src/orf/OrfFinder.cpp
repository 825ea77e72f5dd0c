#include "orf/OrfFinder.h"

#include "translation/Translation.h"

namespace bxl::orf {
namespace {

// Walks the codons of a frame and reports each stop with the starts met since
// the previous one. `flagsAt(i)` gives the flags of codon i.
template <typename FlagsAt, typename AtStop>
void scan(std::size_t codons, FlagsAt flagsAt, std::vector<std::size_t>& starts, AtStop atStop) {
  starts.clear();
  for (std::size_t i = 0; i < codons; ++i) {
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
  const std::size_t length = sequence.size();
  const std::size_t codons = codonsInFrame(length, frame);
  if (codons == 0) return;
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
  if (frame > 0)
    scan(codons, [&](std::size_t i) { return table.flags[table.forward(in + 3 * i)]; }, starts, atStop);
  else
    scan(codons, [&](std::size_t i) { return table.flags[table.reverse(in - 3 * i)]; }, starts, atStop);
  if (mode == OrfMode::Largest && best.aminoAcids() > 0 && best.aminoAcids() >= minAminoAcids) out.push_back(best);
}

OrfExtent extentOf(const FrameOrf& orf, std::size_t length, int frame) {
  const std::size_t start = codonLeftBase(length, frame, orf.startCodon);
  const std::size_t stop = codonLeftBase(length, frame, orf.stopCodon);
  return frame > 0 ? OrfExtent{start + 1, stop + 3} : OrfExtent{stop + 1, start + 3};
}

}  // namespace bxl::orf
