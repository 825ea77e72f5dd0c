#include "translation/Display.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "sequence/ClaseSecuencia.h"

namespace bxl {
namespace {

struct Layout {
  std::array<std::size_t, 3> frames;  // 0-based frame numbers, in display order
  std::size_t frameCount;
  Numbering numbering;
};

// Indexed by DisplayKind. Frame 2 alone is numbered only below the length.
constexpr std::array<Layout, 4> kLayouts = {{
    {{0, 1, 2}, 3, Numbering::FirstAndUpToLength},
    {{0, 0, 0}, 1, Numbering::FirstAndUpToLength},
    {{1, 0, 0}, 1, Numbering::BelowLength},
    {{2, 0, 0}, 1, Numbering::FirstAndUpToLength},
}};

constexpr std::size_t kNumbersPerLine = kBlockWidth / kNumberStep;

// The widest number line of blocks up to `position`: eight numbers in fields
// of ten, or of one blank and their digits once they have ten or more.
std::size_t widestNumberLine(std::size_t position) {
  std::size_t digits = 1;
  for (; position >= 10; position /= 10) ++digits;
  return kNumbersPerLine * std::max(kNumberStep, digits + 1);
}

char* writeNumber(char* at, std::size_t number) {
  char digits[24];
  const std::size_t count = std::size_t(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  // Up to nine digits the number ends in its own column; a longer one keeps one blank before it.
  const std::size_t blanks = count < kNumberStep ? kNumberStep - count : 1;
  at = std::fill_n(at, blanks, ' ');
  return std::copy_n(digits, count, at);
}

char* writeNumberLine(char* at, std::size_t offset, std::size_t length, Numbering numbering) {
  const auto numbered = [&](std::size_t position, std::size_t count) {
    if (count == kNumbersPerLine) return false;
    if (numbering == Numbering::BelowLength) return position < length;
    return count == 0 || position <= length;
  };
  std::size_t position = offset + kNumberStep;
  for (std::size_t count = 0; numbered(position, count); ++count, position += kNumberStep)
    at = writeNumber(at, position);
  return at;
}

std::string_view blockSlice(std::string_view text, std::size_t offset) {
  return offset < text.size() ? text.substr(offset, kBlockWidth) : std::string_view();
}

}  // namespace

std::string numberLine(std::size_t offset, std::size_t length, Numbering numbering) {
  std::string line(widestNumberLine(offset + kBlockWidth), ' ');
  line.resize(std::size_t(writeNumberLine(line.data(), offset, length, numbering) - line.data()));
  return line;
}

Numbering numberingOf(DisplayKind kind) { return kLayouts[std::size_t(kind)].numbering; }

std::size_t displayBlockCount(std::size_t length) {
  return std::max<std::size_t>(1, (length + kBlockWidth - 1) / kBlockWidth);
}

std::size_t displayBlocksRoom(const DisplayBlocks& d, std::size_t firstBlock, std::size_t endBlock) {
  endBlock = std::min(endBlock, displayBlockCount(d.length));
  if (firstBlock >= endBlock) return 0;
  const std::size_t linesPerBlock = 4 + d.frames.size();
  return (endBlock - firstBlock) * (widestNumberLine(endBlock * kBlockWidth) + 1 + (linesPerBlock - 1) * (kBlockWidth + 1));
}

char* writeDisplayBlocks(const DisplayBlocks& d, std::size_t firstBlock, std::size_t endBlock, char* at,
                         const char* base, std::vector<std::size_t>* lineStarts) {
  const std::size_t blocks = displayBlockCount(d.length);
  endBlock = std::min(endBlock, blocks);
  if (firstBlock >= endBlock) return at;
  // The ruler of the whole line, Regla(length + 1), repeats every ten columns: the
  // ruler of the last two blocks alone has the same end and gives every slice.
  const std::size_t rulerShift = blocks > 2 ? (blocks - 2) * kBlockWidth : 0;
  const std::string ruler = ClaseSecuencia().Regla(std::int32_t(d.length + 1 - rulerShift));
  if (lineStarts) lineStarts->reserve(lineStarts->size() + (endBlock - firstBlock) * (4 + d.frames.size()));

  // Written through a cursor: a genome's display is millions of short lines.
  const auto line = [&] {
    if (lineStarts) lineStarts->push_back(std::size_t(at - base));
  };
  const auto slice = [&](std::string_view text) {
    // Most slices are whole: a copy of known length is a few moves.
    if (text.size() == kBlockWidth)
      std::memcpy(at, text.data(), kBlockWidth);
    else
      std::copy(text.begin(), text.end(), at);
    at += text.size();
    *at++ = '\n';
  };
  const std::size_t first = firstBlock * kBlockWidth;
  for (std::size_t block = firstBlock; block < endBlock; ++block) {
    const std::size_t offset = block * kBlockWidth;
    line();
    at = writeNumberLine(at, offset, d.length, d.numbering);
    *at++ = '\n';
    line();
    slice(blockSlice(ruler, offset > rulerShift ? offset - rulerShift : 0));
    line();
    slice(blockSlice(d.nucleotides, offset - first));
    for (std::string_view frame : d.frames) {
      line();
      slice(blockSlice(frame, offset - first));
    }
    line();
    slice(" ");
  }
  return at;
}

void appendDisplayBlocks(const DisplayBlocks& d, std::size_t firstBlock, std::size_t endBlock, std::string& out,
                         std::vector<std::size_t>* lineStarts) {
  // Room for the widest blocks, then trimmed.
  const std::size_t begin = out.size();
  out.resize(begin + displayBlocksRoom(d, firstBlock, endBlock));
  const char* end = writeDisplayBlocks(d, firstBlock, endBlock, out.data() + begin, out.data(), lineStarts);
  out.resize(std::size_t(end - out.data()));
}

Display writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameTexts& frames) {
  Display display;
  writeDisplay(kind, nucleotides, frames, display);
  return display;
}

void writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameTexts& frames, Display& display) {
  const Layout& layout = kLayouts[std::size_t(kind)];
  std::array<std::string_view, 3> shown;
  for (std::size_t i = 0; i < layout.frameCount; ++i) shown[i] = frames[layout.frames[i]];
  const DisplayBlocks blocks{nucleotides.size(), layout.numbering, nucleotides,
                             std::span<const std::string_view>(shown.data(), layout.frameCount)};
  display.text.clear();
  display.lineStarts.clear();
  display.blocks = displayBlockCount(nucleotides.size());
  display.linesPerBlock = 4 + layout.frameCount;
  appendDisplayBlocks(blocks, 0, display.blocks, display.text, &display.lineStarts);
  display.text.pop_back();  // no line end after the last line
}

Display writeDisplay(DisplayKind kind, std::string_view nucleotides, const FrameStrings& frames) {
  return writeDisplay(kind, nucleotides, FrameTexts{frames[0], frames[1], frames[2]});
}

}  // namespace bxl
