/*
 * Lays out the translation display as a virtual text that is never stored whole: the constructor
 * measures every line of every block and records each block's byte offset, and the other methods
 * rebuild any line on demand from the nucleotide line, the shown frame strings, a shortened ruler,
 * and number lines made afresh. lineKind, lengthOf and appendLine share one per-block line order,
 * so lineStart, lineOf and append can map between text offsets and (block, line, column) without
 * building the text. Frame strings are read through pointers into the caller's FrameStrings until
 * keepOwnFrames copies them, and framesMovedTo must follow any move of those strings. forEachMatch
 * searches the same virtual text, reporting offsets as they would stand in it.
 */
#include "translation/DisplayLayout.h"

#include <algorithm>
#include <cstdint>

#include "sequence/ClaseSecuencia.h"

namespace bxl {
namespace {

// Indexed by DisplayKind: the frames shown, in display order.
struct Shown {
  std::array<std::size_t, 3> frames;
  std::size_t count;
};
// Frame indices are 0-based; unused slots of a one-frame kind stay 0 and are never read past
// count.
constexpr std::array<Shown, 4> kShown = {{{{0, 1, 2}, 3}, {{0, 0, 0}, 1}, {{1, 0, 0}, 1}, {{2, 0, 0}, 1}}};
constexpr std::array<Numbering, 4> kNumbering = {Numbering::FirstAndUpToLength, Numbering::FirstAndUpToLength,
                                                 Numbering::BelowLength, Numbering::FirstAndUpToLength};

// Computes a block's number-line length, building the line only when the shortcut below cannot
// prove its size.
std::size_t numberLineLength(std::size_t offset, std::size_t length, Numbering numbering) {
  // Almost every block: eight numbers of at most nine digits, each ending in its column.
  if (offset + kBlockWidth < length && offset + kBlockWidth < 1'000'000'000) return kBlockWidth;
  return numberLine(offset, length, numbering).size();
}

// Returns a block's 80 columns of `text`, fewer at its end, and an empty view past it, so substr
// never throws.
std::string_view slice(std::string_view text, std::size_t offset) {
  return offset < text.size() ? text.substr(offset, kBlockWidth) : std::string_view();
}

}  // namespace

DisplayLayout::DisplayLayout(DisplayKind kind, std::string nucleotides, const FrameStrings& frames)
    : kind_(kind),
      numbering_(kNumbering[std::size_t(kind)]),
      shown_(kShown[std::size_t(kind)].frames),
      frameCount_(kShown[std::size_t(kind)].count),
      nucleotides_(std::move(nucleotides)),
      frames_{&frames[0], &frames[1], &frames[2]},
      ownFrames_(false) {
  const std::size_t length = nucleotides_.size();
  // The sizes are fixed now: every later line length and block offset depends on them, whatever
  // the strings hold afterwards.
  for (std::size_t f = 0; f < 3; ++f) frameSizes_[f] = frames[f].size();
  blocks_ = std::max<std::size_t>(1, (length + kBlockWidth - 1) / kBlockWidth);
  linesPerBlock_ = 4 + frameCount_;
  // The whole ruler, Regla(length + 1), repeats every ten columns: its end
  // from the last two blocks on gives every slice.
  rulerShift_ = blocks_ > 2 ? (blocks_ - 2) * kBlockWidth : 0;
  // For example, length 1000 gives 13 blocks and a shift of 880, so the ruler is Regla(121), and
  // block 12 at offset 960 reads it from column 80. Because 880 is a multiple of ten, the slice at
  // 0 serves every earlier block too.
  ruler_ = ClaseSecuencia().Regla(std::int32_t(length + 1 - rulerShift_));
  // blockStarts_[b] is the offset of block b in the virtual text; the extra last entry is the
  // whole size. Each line counts one more byte for its '\n', including the last one.
  blockStarts_.assign(blocks_ + 1, 0);
  for (std::size_t block = 0; block < blocks_; ++block) {
    std::size_t size = 0;
    for (std::size_t k = 0; k < linesPerBlock_; ++k) {
      const std::size_t line = lengthOf(block, lineKind(k));
      longest_ = std::max(longest_, line);
      size += line + 1;
    }
    blockStarts_[block + 1] = blockStarts_[block] + size;
  }
}

// Needed when the caller's FrameStrings is moved; pointing at the old location would read freed or
// stale strings. Own copies need no update.
void DisplayLayout::framesMovedTo(const FrameStrings& frames) noexcept {
  if (!ownFrames_) frames_ = {&frames[0], &frames[1], &frames[2]};
}

void DisplayLayout::keepOwnFrames() {
  if (ownFrames_) return;
  // Only the shown frames are copied; frame() on a frame that is not shown would then read an
  // empty copy.
  for (std::size_t i = 0; i < frameCount_; ++i) ownCopies_[shown_[i]] = *frames_[shown_[i]];
  ownFrames_ = true;
}

std::string_view DisplayLayout::frame(std::size_t index) const {
  // Never beyond what the block starts were measured with, whatever the string holds now.
  const std::string& text = ownFrames_ ? ownCopies_[index] : *frames_[index];
  return std::string_view(text).substr(0, frameSizes_[index]);
}

// With three frames: 0 numbers, 1 ruler, 2 nucleotides, 3 to 5 frames, 6 blank; with one frame the
// blank line is 4.
DisplayLayout::Line DisplayLayout::lineKind(std::size_t k) const {
  if (k == 0) return {LineKind::Numbers, 0};
  if (k == 1) return {LineKind::Ruler, 0};
  if (k == 2) return {LineKind::Nucleotides, 0};
  if (k < 3 + frameCount_) return {LineKind::Frame, shown_[k - 3]};
  return {LineKind::Blank, 0};
}

// Number and blank lines have no source text and give an empty view; they are made by appendLine.
std::string_view DisplayLayout::source(const Line& line) const {
  switch (line.kind) {
    case LineKind::Ruler: return ruler_;
    case LineKind::Nucleotides: return nucleotides_;
    case LineKind::Frame: return frame(line.frame);
    case LineKind::Numbers:
    case LineKind::Blank: break;
  }
  return {};
}

std::size_t DisplayLayout::lengthOf(std::size_t block, const Line& line) const {
  const std::size_t offset = block * kBlockWidth;
  switch (line.kind) {
    case LineKind::Numbers: return numberLineLength(offset, nucleotides_.size(), numbering_);
    case LineKind::Ruler: return slice(ruler_, offset > rulerShift_ ? offset - rulerShift_ : 0).size();
    case LineKind::Nucleotides: return slice(nucleotides_, offset).size();
    // Frame lines use the recorded sizes, not the strings, so measurements stay consistent with
    // blockStarts_.
    case LineKind::Frame: return offset < frameSizes_[line.frame] ? std::min(kBlockWidth, frameSizes_[line.frame] - offset) : 0;
    case LineKind::Blank: return 1;
  }
  return 0;
}

// Appends columns [from, from + count) of one line, without its '\n'; `from` past the line appends
// nothing.
void DisplayLayout::appendLine(std::size_t block, const Line& line, std::size_t from, std::size_t count,
                               std::string& out) const {
  const std::size_t offset = block * kBlockWidth;
  switch (line.kind) {
    case LineKind::Numbers:
      // The number line is rebuilt on every call, which is cheap next to storing one per block.
      out += std::string_view(numberLine(offset, nucleotides_.size(), numbering_)).substr(from, count);
      return;
    case LineKind::Ruler:
      out += slice(ruler_, offset > rulerShift_ ? offset - rulerShift_ : 0).substr(from, count);
      return;
    case LineKind::Nucleotides:
    case LineKind::Frame:
      // Clamping `from` keeps substr from throwing when a caller's column lies at or past the
      // slice's end.
      out += slice(source(line), offset).substr(std::min(from, slice(source(line), offset).size()), count);
      return;
    case LineKind::Blank:
      out += std::string_view(" ").substr(std::min<std::size_t>(from, 1), count);
      return;
  }
}

// Sums the lengths of the lines that come before it in its block, each plus one for its '\n'.
std::size_t DisplayLayout::lineStart(std::size_t line) const {
  const std::size_t block = line / linesPerBlock_;
  std::size_t start = blockStarts_[block];
  for (std::size_t k = 0; k < line % linesPerBlock_; ++k) start += lengthOf(block, lineKind(k)) + 1;
  return start;
}

std::size_t DisplayLayout::lineLength(std::size_t line) const {
  return lengthOf(line / linesPerBlock_, lineKind(line % linesPerBlock_));
}

// A position on a line's '\n' belongs to that line, which is why the test is <= end; only the last
// line of a block is left once the walk ends.
std::size_t DisplayLayout::lineOf(std::size_t position) const {
  // upper_bound finds the first block starting after the position; the one before it holds the
  // position.
  const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.begin() + std::ptrdiff_t(blocks_), position);
  const std::size_t block = std::size_t(after - blockStarts_.begin()) - 1;
  std::size_t start = blockStarts_[block];
  for (std::size_t k = 0; k + 1 < linesPerBlock_; ++k) {
    const std::size_t end = start + lengthOf(block, lineKind(k));
    if (position <= end) return block * linesPerBlock_ + k;
    start = end + 1;
  }
  return block * linesPerBlock_ + linesPerBlock_ - 1;
}

// Copies a span of the virtual text. The '\n' between lines counts toward `count`, so the bytes
// match text().substr(position, count).
void DisplayLayout::append(std::size_t position, std::size_t count, std::string& out) const {
  position = std::min(position, length());
  count = std::min(count, length() - position);
  if (count == 0) return;
  out.reserve(out.size() + count);
  std::size_t line = lineOf(position);
  std::size_t column = position - lineStart(line);
  while (count > 0) {
    const std::size_t block = line / linesPerBlock_;
    const Line kind = lineKind(line % linesPerBlock_);
    // A column already at the line's end takes nothing, and only the '\n' below is appended.
    const std::size_t take = std::min(count, lengthOf(block, kind) - std::min(column, lengthOf(block, kind)));
    appendLine(block, kind, column, take, out);
    count -= take;
    if (count == 0) break;
    out += '\n';
    --count;
    ++line;
    column = 0;
  }
}

std::string DisplayLayout::text() const {
  std::string out;
  append(0, length(), out);
  return out;
}

void DisplayLayout::forEachMatch(std::string_view pattern, const ByteFold* fold, std::size_t from,
                                 const std::function<bool(std::size_t)>& found) const {
  const BytePattern compiled(pattern, fold);
  // The pattern is compiled before the empty check, so an empty pattern still constructs a
  // BytePattern.
  if (pattern.empty() || from >= length()) return;
  // A pattern holding '\n' can span lines, which the per-line search below cannot see.
  if (compiled.holds('\n')) {
    // A match across lines: searched in the whole text, which such a search
    // (never one the windows make) may well afford.
    const std::string all = text();
    // Matches do not overlap: each search resumes after the whole previous match.
    for (std::size_t at = compiled.find(all, from); at != std::string::npos; at = compiled.find(all, at + pattern.size()))
      if (!found(at)) return;
    return;
  }
  // Lines made anew are searched only when the pattern could be in them.
  const auto within = [&](std::string_view alphabet) {
    return std::all_of(pattern.begin(), pattern.end(), [&](char c) {
      return std::any_of(alphabet.begin(), alphabet.end(), [&](char a) {
        // Each pattern character is tested against each alphabet character under `fold`. A pattern
        // is searched in made lines only if all its characters can occur there.
        return BytePattern(std::string_view(&c, 1), fold).matchesAt(&a);
      });
    });
  };
  // The blank line is one space, so only a one-character pattern can match it.
  const bool inNumbers = within(" 0123456789"), inRuler = within(" |"), inBlank = pattern.size() == 1 && within(" ");

  // Lines that are slices of a text (nucleotides, frames) are searched in the
  // text itself, a match cut by a block's end passed over: one cursor per line
  // of a block, each the next match of its text from the block on.
  // Each line of a block searches its text with a pattern of its own, which
  // remembers how far it has looked there.
  const std::size_t shownEnd = blocks_ * kBlockWidth;
  std::vector<BytePattern> searches(linesPerBlock_, compiled);
  const auto nextIn = [&](std::size_t k, std::size_t at) {
    const std::string_view whole = source(lineKind(k));
    const std::string_view text = whole.substr(0, std::min(whole.size(), shownEnd));
    const BytePattern& search = searches[k];
    for (at = search.find(text, at); at != std::string_view::npos; at = search.find(text, at + 1))
      if (at % kBlockWidth + pattern.size() <= kBlockWidth) return at;
    return std::string_view::npos;
  };
  const std::size_t firstLine = lineOf(from);
  const std::size_t firstBlock = firstLine / linesPerBlock_;
  std::array<std::size_t, 7> cursors{};
  cursors.fill(std::string_view::npos);
  for (std::size_t k = 0; k < linesPerBlock_; ++k) {
    const Line line = lineKind(k);
    if (line.kind != LineKind::Nucleotides && line.kind != LineKind::Frame) continue;
    const std::size_t offset = firstBlock * kBlockWidth;
    // In the first block, lines above the line holding `from` start at the next block, so earlier
    // matches are not reported.
    const std::size_t startColumn = k < firstLine % linesPerBlock_   ? kBlockWidth
                                    : k == firstLine % linesPerBlock_ ? from - lineStart(firstLine)
                                                                      : 0;
    cursors[k] = nextIn(k, offset + startColumn);
  }
  const bool anyMade = inNumbers || inRuler || inBlank;
  std::string made;
  for (std::size_t block = firstBlock; block < blocks_;) {
    const std::size_t offset = block * kBlockWidth;
    std::size_t start = blockStarts_[block];
    for (std::size_t k = 0; k < linesPerBlock_; ++k) {
      const Line line = lineKind(k);
      const std::size_t size = lengthOf(block, line);
      const bool first = block == firstBlock && k == firstLine % linesPerBlock_;
      if (line.kind == LineKind::Nucleotides || line.kind == LineKind::Frame) {
        // A cursor is a text offset; start + cursor - offset converts it to a position in the
        // virtual text. For example, cursor 165 in block 2 maps to the line's start + 5.
        for (; cursors[k] < offset + kBlockWidth; cursors[k] = nextIn(k, cursors[k] + pattern.size()))
          if (!found(start + cursors[k] - offset)) return;
      } else if ((line.kind == LineKind::Numbers && inNumbers) || (line.kind == LineKind::Ruler && inRuler) ||
                 (line.kind == LineKind::Blank && inBlank)) {
        // Made lines above the first line are skipped; the first line itself is searched from the
        // column of `from`.
        if (!(block == firstBlock && k < firstLine % linesPerBlock_)) {
          made.clear();
          appendLine(block, line, 0, size, made);
          for (std::size_t at = compiled.find(made, first ? from - start : 0); at != std::string::npos;
               at = compiled.find(made, at + pattern.size()))
            if (!found(start + at)) return;
        }
      }
      start += size + 1;
    }
    // With nothing to look for in the lines made anew, the next block that
    // holds a match is the nearest cursor's.
    std::size_t next = block + 1;
    if (!anyMade) {
      // Unused cursor slots stay npos and are left out by linesPerBlock_, so an exhausted set of
      // cursors ends the search.
      const std::size_t nearest = *std::min_element(cursors.begin(), cursors.begin() + std::ptrdiff_t(linesPerBlock_));
      next = nearest == std::string_view::npos ? blocks_ : std::max(next, nearest / kBlockWidth);
    }
    block = next;
  }
}

}  // namespace bxl
