#pragma once
// Translation of a sequence in its three forward reading frames into frame
// strings: one three-character cell under every codon, so that character i of
// each frame string stands under base i of the sequence.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "translation/CodeTables.h"
#include "translation/GeneticCode.h"

namespace bxl {

// Frames 1, 2 and 3, in that order.
using FrameStrings = std::array<std::string, 3>;

// Translates with a codon table in a style of cells: one routine for every
// code and every caller, the windows' exact tables and the batch mode's IUPAC
// ones alike. A codon the table reads as no codon (symbol 0) gets the style's
// notACodon cell. The table must outlive the translator.
class FrameTranslator {
 public:
  FrameTranslator(const CodonTable& table, const CellStyle& style);
  FrameStrings translate(std::string_view sequence) const;
  // Reuses the storage of `frames`.
  void translate(std::string_view sequence, FrameStrings& frames) const;
  const CellStyle& style() const { return style_; }
  // The cell of an entry of the table (CodonTable::forward, reverse).
  std::string_view cell(std::size_t index) const { return {cells_[index].data(), 3}; }

 private:
  const CodonTable& table_;
  CellStyle style_;
  std::vector<std::array<char, 4>> cells_;  // one per entry of the table, the fourth byte spare
};

// Frame f (0-based) starts with f filler characters; the codon starting at base p
// (0-based) gets the cell at characters p to p + 2 of its frame. A complete codon
// gives its symbol and two middle dots, or the style's notACodon cell; a frame's
// last piece of two letters gives twoLetterEnd; a single letter left gives nothing.
// Bases are read in either case; only A, C, G, T (and U when the style reads
// it as T) make codons.
FrameStrings translateFrames(std::string_view sequence, const GeneticCode& code,
                             const CellStyle& style);
// The same into `frames`, reusing their storage: on long sequences the first
// writes to fresh memory cost more than the translation itself.
void translateFrames(std::string_view sequence, const GeneticCode& code, const CellStyle& style,
                     FrameStrings& frames);

// ---- Frames of either strand -----------------------------------------------

// Frames 1, 2 and 3 read the sequence from its first, second and third base;
// -1, -2 and -3 read its reverse complement from the complement's first,
// second and third base, which pair with the sequence's last, last but one and
// last but two bases.
inline constexpr std::array<int, 6> kAllFrames = {1, 2, 3, -1, -2, -3};

// How many whole codons a frame holds.
constexpr std::size_t codonsInFrame(std::size_t length, int frame) {
  const std::size_t skip = std::size_t(frame < 0 ? -frame : frame) - 1;
  return length > skip ? (length - skip) / 3 : 0;
}
// The leftmost base (0-based, in the sequence) of codon `codon` of a frame.
constexpr std::size_t codonLeftBase(std::size_t length, int frame, std::size_t codon) {
  return frame > 0 ? std::size_t(frame - 1) + 3 * codon : length - std::size_t(-frame) - 3 * codon - 2;
}

// Which codons of a frame the byte lookup (ByteCodons::key reads the byte after
// a codon too) may read: in a forward frame those before the index returned,
// in a reverse frame those from it on. The others end at the sequence's last
// base. The frame must hold a codon.
constexpr std::size_t byteLookupBoundary(std::size_t length, int frame) {
  const std::size_t room = length - codonLeftBase(length, frame, 0);  // bytes from codon 0's left base on
  if (frame > 0) return room >= 4 ? (room - 4) / 3 + 1 : 0;  // codon i needs 3i + 4 <= room
  return room >= 4 ? 0 : 1;                                   // codon i needs room - 3i >= 4
}

// The amino acid of every codon [first, first + count) of a frame, into `out`:
// the table's symbol (0 for no codon in an exact table).
void translateCodons(std::string_view sequence, const CodonTable& table, int frame, std::size_t first,
                     std::size_t count, char* out);

// What the translate commands put into the working sequence before translating:
// the text cleaned of layout (LimpiarTexto), "U" turned into "T" and "u" into "t".
std::string prepareWorkingSequence(std::string_view text);

// The standard translation of a prepared sequence (cleaned of layout, U already
// turned into T): middle-dot fillers, "NO=" for other letters, a single middle dot
// for a last codon of two letters.
FrameStrings translateStandard(std::string_view sequence);

// The hidden translate command on the main window's working sequence: the
// standard frames, and the working sequence left upper-case, or lower-case when
// the last classification found an all-lower-case text (caso == 'm').
FrameStrings translateWorkingSequence(std::string& workingSequence, char caso);
// The same into `frames`, reusing their storage.
void translateWorkingSequence(std::string& workingSequence, char caso, FrameStrings& frames);

// The mitochondrial translation of a sequence cleaned of layout (LimpiarTexto):
// U reads as T, blanks as fillers, "---" for other letters, nothing for an
// incomplete last codon. `code` is one of the two mitochondrial codes.
FrameStrings translateMitochondrial(std::string_view sequence, const GeneticCode& code);

// The three-letter mode's rewrite of a frame string: every upper-case symbol
// followed by two middle dots becomes its name ("Met", "***"); fillers, a lone
// middle dot, "NO=" and lower-case letters stay. The length does not change.
std::string threeLetterFrame(std::string_view frame);
void convertToThreeLetter(std::string& frame);  // the same, in place

}  // namespace bxl
