#include "translation/Translation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sequence/ClaseSecuencia.h"

namespace bxl {
namespace {

// A cell is stored as four bytes so that it goes out in one store; the fourth
// byte lands where the next cell (or the spare byte of the frame) will be written.
using Cell = std::array<char, 4>;

std::size_t frameLength(std::size_t length, std::size_t frame, const CellStyle& style) {
  if (length <= frame) return frame;
  const std::size_t rest = length - frame;
  return frame + 3 * (rest / 3) + (rest % 3 == 2 ? style.twoLetterEnd.size() : 0);
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }
char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c; }

// Name of each symbol by byte, for the three-letter rewrite.
constexpr std::array<const char*, 256> makeNamesByByte() {
  std::array<const char*, 256> names{};
  for (const AminoAcidName& entry : kThreeLetterNames)
    names[static_cast<unsigned char>(entry.symbol)] = entry.name.data();
  return names;
}

constexpr std::array<const char*, 256> kNamesByByte = makeNamesByByte();

}  // namespace

FrameTranslator::FrameTranslator(const CodonTable& table, const CellStyle& style)
    : table_(table), style_(style), cells_(kSetCodons) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    Cell& cell = cells_[i];
    if (const char symbol = table.symbols[i]; symbol == 0) {
      std::memcpy(cell.data(), style.notACodon.data(), 3);
    } else {
      cell[0] = symbol;
      cell[1] = cell[2] = kMiddleDot;
    }
  }
}

FrameStrings FrameTranslator::translate(std::string_view sequence) const {
  FrameStrings frames;
  translate(sequence, frames);
  return frames;
}

void FrameTranslator::translate(std::string_view sequence, FrameStrings& frames) const {
  const std::size_t length = sequence.size();
  const auto* in = reinterpret_cast<const unsigned char*>(sequence.data());
  const auto& bases = table_.bases;
  const Cell* cells = cells_.data();

  std::array<char*, 3> out{};
  for (std::size_t f = 0; f < 3; ++f) {
    frames[f].resize(frameLength(length, f, style_) + 1);  // one spare byte
    std::fill_n(frames[f].begin(), f, style_.filler);
    out[f] = frames[f].data();
  }

  // The three frames side by side: the codons starting at p, p + 1, p + 2.
  std::size_t p = 0;
  if (length >= 5) {
    std::size_t b0 = bases[in[0]], b1 = bases[in[1]];
    for (; p + 5 <= length; p += 3) {
      const std::size_t b2 = bases[in[p + 2]], b3 = bases[in[p + 3]], b4 = bases[in[p + 4]];
      std::memcpy(out[0] + p, cells[b0 << 8 | b1 << 4 | b2].data(), 4);
      std::memcpy(out[1] + p + 1, cells[b1 << 8 | b2 << 4 | b3].data(), 4);
      std::memcpy(out[2] + p + 2, cells[b2 << 8 | b3 << 4 | b4].data(), 4);
      b0 = b3;
      b1 = b4;
    }
  }
  for (std::size_t q = p; q + 3 <= length; ++q)
    std::memcpy(out[q % 3] + q, cells[table_.forward(in + q)].data(), 4);

  for (std::size_t f = 0; f < 3; ++f) {
    const std::size_t size = frameLength(length, f, style_);
    if (!style_.twoLetterEnd.empty() && length > f && (length - f) % 3 == 2)
      std::memcpy(out[f] + size - style_.twoLetterEnd.size(), style_.twoLetterEnd.data(),
                  style_.twoLetterEnd.size());
    frames[f].resize(size);
  }
}

FrameStrings translateFrames(std::string_view sequence, const GeneticCode& code,
                             const CellStyle& style) {
  FrameStrings frames;
  translateFrames(sequence, code, style, frames);
  return frames;
}

void translateFrames(std::string_view sequence, const GeneticCode& code, const CellStyle& style,
                     FrameStrings& frames) {
  const CodonTable table = exactTable(code.symbols, style.readsUAsT);
  FrameTranslator(table, style).translate(sequence, frames);
}

void translateCodons(std::string_view sequence, const CodonTable& table, int frame, std::size_t first,
                     std::size_t count, char* out) {
  if (count == 0) return;
  const auto* in = reinterpret_cast<const unsigned char*>(sequence.data());
  const auto& symbols = table.symbols;
  const std::size_t base = codonLeftBase(sequence.size(), frame, first);
  // With the table's byte lookup, a codon's amino acid is one step away; the
  // codons at the sequence's end take the plain table.
  const ByteCodons* bytes = table.byteCodons.get();
  const std::size_t boundary =
      bytes ? std::clamp(byteLookupBoundary(sequence.size(), frame), first, first + count) - first : 0;
  if (frame > 0) {
    std::size_t i = 0;
    for (const unsigned char* p = in + base; i < boundary; ++i, p += 3)
      out[i] = ByteCodons::symbol(bytes->forward[ByteCodons::key(p)]);
    for (; i < count; ++i) out[i] = symbols[table.forward(in + base + 3 * i)];
  } else {
    // Leftwards along the sequence: every codon three bases before the last.
    const std::size_t plain = bytes ? boundary : count;
    std::size_t i = 0;
    for (; i < plain; ++i) out[i] = symbols[table.reverse(in + base - 3 * i)];
    for (; i < count; ++i) out[i] = ByteCodons::symbol(bytes->reverse[ByteCodons::key(in + base - 3 * i)]);
  }
}

std::string prepareWorkingSequence(std::string_view text) {
  std::string sequence = ClaseSecuencia().LimpiarTexto(text);
  for (char& c : sequence) {
    if (c == 'U') c = 'T';
    else if (c == 'u') c = 't';
  }
  return sequence;
}

FrameStrings translateStandard(std::string_view sequence) {
  return translateFrames(sequence, kStandardCode, kStandardCells);
}

FrameStrings translateWorkingSequence(std::string& workingSequence, char caso) {
  FrameStrings frames;
  translateWorkingSequence(workingSequence, caso, frames);
  return frames;
}

void translateWorkingSequence(std::string& workingSequence, char caso, FrameStrings& frames) {
  translateFrames(workingSequence, kStandardCode, kStandardCells, frames);
  // The translation reads either case; only the case the working sequence is left in matters.
  if (caso == 'm') {
    for (char& c : workingSequence) c = asciiLower(c);
  } else {
    for (char& c : workingSequence) c = asciiUpper(c);
  }
}

FrameStrings translateMitochondrial(std::string_view sequence, const GeneticCode& code) {
  return translateFrames(sequence, code, kMitochondrialCells);
}

std::string threeLetterFrame(std::string_view frame) {
  std::string text(frame);
  convertToThreeLetter(text);
  return text;
}

void convertToThreeLetter(std::string& text) {
  // A cell is a letter and two middle dots; cells cannot overlap and the names hold
  // no middle dot, so one pass gives what replacing each name in turn would give.
  for (std::size_t i = 0; i + 2 < text.size();) {
    const char* name = kNamesByByte[static_cast<unsigned char>(text[i])];
    if (name != nullptr && text[i + 1] == kMiddleDot && text[i + 2] == kMiddleDot) {
      std::memcpy(text.data() + i, name, 3);
      i += 3;
    } else {
      ++i;
    }
  }
}

}  // namespace bxl
