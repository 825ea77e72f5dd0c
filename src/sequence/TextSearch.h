#pragma once
// Searching 8-bit texts of genome size: a pattern's first byte is looked for
// at memchr speed (in each of its cases), and only there is the rest compared.
#include <array>
#include <cstddef>
#include <string_view>

namespace bxl {

// What each byte compares as: itself for an exact search, its case-folded
// form for a search that ignores case. The windows build theirs from the
// toolkit's case folding, so a search in 8-bit text finds what the same
// search in the toolkit's own text would find.
using ByteFold = std::array<unsigned char, 256>;

// A pattern compiled for searching: its bytes folded, and every byte that
// folds to its first byte.
class BytePattern {
 public:
  // fold: nullptr for an exact search.
  BytePattern(std::string_view pattern, const ByteFold* fold);

  std::size_t size() const { return pattern_.size(); }
  // Whether the pattern matches the text at `at` (the text holds at least size() bytes there).
  bool matchesAt(const char* at) const;
  // Whether a byte compares equal to some byte of the pattern.
  bool holds(unsigned char byte) const { return inPattern_[fold(byte)]; }

  // The first match inside [from, text.size()), or npos. Searches that move
  // forward through the same text (a match, then the next) reuse where the
  // search before found each case of the first byte, so a case the text never
  // holds is looked for once, not at every match.
  std::size_t find(std::string_view text, std::size_t from) const;

 private:
  unsigned char fold(unsigned char byte) const { return fold_ ? (*fold_)[byte] : byte; }

  std::string_view pattern_;
  const ByteFold* fold_;
  std::array<unsigned char, 4> firsts_{};  // bytes that fold to the first byte, when few
  std::size_t firstCount_ = 0;             // 0: too many, look through a table
  std::array<bool, 256> isFirst_{};
  std::array<bool, 256> inPattern_{};      // by folded byte
  // What the last search found: in which text, from where, and the next place
  // of each case of the first byte at or after that.
  mutable const char* lastText_ = nullptr;
  mutable std::size_t lastSize_ = 0;
  mutable std::size_t lastFrom_ = 0;
  mutable std::array<std::size_t, 4> next_{};
};

// The first occurrence of a pattern at or after a position that only moves
// forward. The scans ask again after every step; remembering the answer until
// the scan passes it keeps a long stretch without the pattern from being read
// again at every step, so each scan stays linear.
class NextOccurrence {
 public:
  NextOccurrence(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

  // 0-based index, or std::string_view::npos when there is none from `from` on.
  std::size_t from(std::size_t start) {
    if (!known_ || (found_ != std::string_view::npos && found_ < start)) {
      found_ = text_.find(pattern_, start);
      known_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_, pattern_;
  std::size_t found_ = std::string_view::npos;
  bool known_ = false;
};

}  // namespace bxl
