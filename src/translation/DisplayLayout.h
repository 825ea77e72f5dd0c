#pragma once
// The translation display made on demand: the same lines writeDisplay writes
// (blocks of 80 positions: number line, ruler, nucleotides, frames, a line
// holding one blank), computed line by line from the nucleotide line and the
// frames, so that a chromosome's display costs no more than its nucleotide
// line and a small table of where each block starts.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sequence/TextSearch.h"
#include "translation/Display.h"
#include "translation/Translation.h"

namespace bxl {

class DisplayLayout {
 public:
  // The display of `nucleotides` (filtered as for writeDisplay) with the
  // frames its kind shows. The frames are read where they are, from the
  // strings themselves, every time a line is made: they must outlive the
  // layout, or keepOwnFrames() must be called before any of them changes.
  DisplayLayout(DisplayKind kind, std::string nucleotides, const FrameStrings& frames);
  DisplayLayout(DisplayLayout&&) noexcept = default;
  DisplayLayout& operator=(DisplayLayout&&) noexcept = default;

  // From now on the layout reads copies of the frames it shows.
  void keepOwnFrames();
  // The frames it reads were moved, whole and unchanged, into `frames`: it
  // reads them there from now on.
  void framesMovedTo(const FrameStrings& frames) noexcept;
  bool readsFrames() const { return !ownFrames_; }

  std::size_t blocks() const { return blocks_; }
  std::size_t linesPerBlock() const { return linesPerBlock_; }
  std::size_t lineCount() const { return blocks_ * linesPerBlock_; }
  // Characters, with one '\n' between two lines.
  std::size_t length() const { return blockStarts_.back() - 1; }
  std::size_t lineStart(std::size_t line) const;
  std::size_t lineLength(std::size_t line) const;
  // The line a position is on; a line's '\n' belongs to it.
  std::size_t lineOf(std::size_t position) const;
  std::size_t longestLine() const { return longest_; }
  const std::string& nucleotides() const { return nucleotides_; }

  // Appends the characters [position, position + count), '\n' between lines.
  void append(std::size_t position, std::size_t count, std::string& out) const;
  std::string text() const;

  // Every match of `pattern` from `from` on, as a search from `from` and then
  // from the end of each match finds them one after the other; found(at)
  // returns false to stop. fold: nullptr for an exact search.
  void forEachMatch(std::string_view pattern, const ByteFold* fold, std::size_t from,
                    const std::function<bool(std::size_t)>& found) const;

 private:
  enum class LineKind { Numbers, Ruler, Nucleotides, Frame, Blank };
  struct Line {
    LineKind kind;
    std::size_t frame;  // for LineKind::Frame: 0, 1 or 2
  };
  Line lineKind(std::size_t lineInBlock) const;
  std::string_view frame(std::size_t index) const;
  // The text a line of a block is a slice of, from the block's first column
  // (empty for the lines made anew: numbers and blank).
  std::string_view source(const Line& line) const;
  std::size_t lengthOf(std::size_t block, const Line& line) const;
  void appendLine(std::size_t block, const Line& line, std::size_t from, std::size_t count, std::string& out) const;

  DisplayKind kind_ = DisplayKind::AllFrames;
  Numbering numbering_ = Numbering::FirstAndUpToLength;
  std::array<std::size_t, 3> shown_{};  // frame numbers in display order
  std::size_t frameCount_ = 0;
  std::string nucleotides_;
  std::array<const std::string*, 3> frames_{};  // read where they are...
  std::array<std::string, 3> ownCopies_;        // ...or from these copies
  bool ownFrames_ = true;
  std::array<std::size_t, 3> frameSizes_{};  // as the block starts were measured
  std::string ruler_;                        // the end of the ruler; every slice before it is the same
  std::size_t rulerShift_ = 0;               // where ruler_ starts in the whole ruler
  std::size_t blocks_ = 1;
  std::size_t linesPerBlock_ = 1;
  std::vector<std::size_t> blockStarts_{0, 1};  // and the length + 1 after the last
  std::size_t longest_ = 0;
};

}  // namespace bxl
