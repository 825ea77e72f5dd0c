#include "translation/Display.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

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

void appendNumber(std::string& line, std::size_t number) {
  char digits[24];
  const std::size_t count = std::size_t(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  // Up to nine digits the number ends in its own column; a longer one keeps one blank before it.
  line.append(count < kNumberStep ? kNumberStep - count : 1, ' ');
  line.append(digits, count);
}

void appendNumberLine(std::string& line, std::size_t offset, std::size_t length, Numbering numbering) {
  const auto numbered = [&](std::size_t position, std::size_t count) {
    if (count == kNumbersPerLine) return false;
    if (numbering == Numbering::BelowLength) return position < length;
    return count == 0 || position <= length;
  };
  std::size_t position = offset + kNumberStep;
  for (std::size_t count = 0; numbered(position, count); ++count, position += kNumberStep)
    appendNumber(line, position);
}

std::string_view blockSlice(std::string_view text, std::size_t offset) {
  return offset < text.size() ? text.substr(offset, kBlockWidth) : std::string_view();
}

}  // namespace

std::string numberLine(std::size_t offset, std::size_t length, Numbering numbering) {
  std::string line;
  appendNumberLine(line, offset, length, numbering);
  return line;
}

std::size_t displayBlockCount(std::size_t length) {
  return std::max<std::size_t>(1, (length + kBlockWidth - 1) / kBlockWidth);
}

void appendDisplayBlocks(const DisplayBlocks& d, std::size_t firstBlock, std::size_t endBlock, std::string& out,
                         std::vector<std::size_t>* lineStarts) {
  const std::size_t blocks = displayBlockCount(d.length);
  endBlock = std::min(endBlock, blocks);
  if (firstBlock >= endBlock) return;
  // The ruler of the whole line, Regla(length + 1), repeats every ten columns: the
  // ruler of the last two blocks alone has the same end and gives every slice.
  const std::size_t rulerShift = blocks > 2 ? (blocks - 2) * kBlockWidth : 0;
  const std::string ruler = ClaseSecuencia().Regla(std::int32_t(d.length + 1 - rulerShift));
  const std::size_t linesPerBlock = 4 + d.frames.size();
  out.reserve(out.size() + (endBlock - firstBlock) * linesPerBlock * (kBlockWidth + 1));
  if (lineStarts) lineStarts->reserve(lineStarts->size() + (endBlock - firstBlock) * linesPerBlock);

  const auto line = [&] {
    if (lineStarts) lineStarts->push_back(out.size());
  };
  const std::size_t first = firstBlock * kBlockWidth;
  for (std::size_t block = firstBlock; block < endBlock; ++block) {
    const std::size_t offset = block * kBlockWidth;
    line();
    appendNumberLine(out, offset, d.length, d.numbering);
    out += '\n';
    line();
    (out += blockSlice(ruler, offset > rulerShift ? offset - rulerShift : 0)) += '\n';
    line();
    (out += blockSlice(d.nucleotides, offset - first)) += '\n';
    for (std::string_view frame : d.frames) {
      line();
      (out += blockSlice(frame, offset - first)) += '\n';
    }
    line();
    out += " \n";
  }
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
