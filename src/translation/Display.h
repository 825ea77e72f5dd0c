#pragma once
// The translation display: blocks of 80 positions, each a number line, a slice
// of the ruler, a slice of the nucleotide line, slices of the frame strings and
// a line holding one blank.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translation/Translation.h"

namespace bxl {

inline constexpr std::size_t kBlockWidth = 80;
inline constexpr std::size_t kNumberStep = 10;

// Which positions of a block get a number: o + 10 always and then every tenth
// position up to the length, or only the tenth positions below the length.
enum class Numbering { FirstAndUpToLength, BelowLength };

// The all-frames display and the three one-frame displays.
enum class DisplayKind { AllFrames, Frame1Only, Frame2Only, Frame3Only };

// How a kind of display numbers its blocks.
Numbering numberingOf(DisplayKind kind);

struct Display {
  std::string text;                    // lines joined by '\n', none after the last
  std::size_t blocks = 0;              // at least one
  std::size_t linesPerBlock = 0;       // 7 for all frames, 5 for one frame
  std::vector<std::size_t> lineStarts; // offset in text of every line, block by block

  // Offset of line `line` (0 = number line) of block `block`.
  std::size_t lineStart(std::size_t block, std::size_t line) const {
    return lineStarts[block * linesPerBlock + line];
  }
};

using FrameTexts = std::array<std::string_view, 3>;

// The display of `nucleotides` (the nucleotide line: the caller filters the
// sequence with FiltrarNucleotidos first) with the frames the kind shows; a
// one-frame display reads only its own frame. Frame text beyond the last block
// is not shown.
Display writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameTexts& frames);
Display writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameStrings& frames);
// The same into `display`, reusing its storage.
void writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameTexts& frames, Display& display);

// Blocks of a display written a range at a time, so a display of any length
// goes out in pieces of bounded size.
struct DisplayBlocks {
  std::size_t length = 0;  // of the whole nucleotide line
  Numbering numbering = Numbering::FirstAndUpToLength;
  // The nucleotide line and the frame lines, in display order, each holding
  // the columns from the first block written on (shorter when its text ends).
  std::string_view nucleotides;
  std::span<const std::string_view> frames;
};

// How many blocks the display of a nucleotide line of `length` bases has: at
// least one.
std::size_t displayBlockCount(std::size_t length);

// Appends blocks [firstBlock, endBlock), every line followed by '\n'; with
// `lineStarts`, the offset in `out` of every line appended.
void appendDisplayBlocks(const DisplayBlocks& blocks, std::size_t firstBlock, std::size_t endBlock,
                         std::string& out, std::vector<std::size_t>* lineStarts = nullptr);
// The same written at `at`, which has room for displayBlocksRoom bytes;
// returns the end. Line starts are offsets from `base`.
std::size_t displayBlocksRoom(const DisplayBlocks& blocks, std::size_t firstBlock, std::size_t endBlock);
char* writeDisplayBlocks(const DisplayBlocks& blocks, std::size_t firstBlock, std::size_t endBlock, char* at,
                         const char* base = nullptr, std::vector<std::size_t>* lineStarts = nullptr);

// The number line of the block starting after `offset` positions of a nucleotide
// line of `length` bases. Each number ends in the column of its position; from ten
// digits on, a field widens to keep one blank before its number.
std::string numberLine(std::size_t offset, std::size_t length, Numbering numbering);

}  // namespace bxl
