/*
 * Finds a pattern in 8-bit text, comparing bytes through an optional fold table. The constructor
 * collects each byte that folds to the pattern's first byte. find() either memchr-scans for each
 * of up to four such bytes, or checks every position against a table when there are more, and
 * compares the whole pattern only where a first byte stands. Between calls find() keeps where each
 * first byte was next seen, and reuses it while calls on one text move forward.
 */
#include "sequence/TextSearch.h"

#include <algorithm>
#include <cstring>

namespace bxl {

BytePattern::BytePattern(std::string_view pattern, const ByteFold* fold) : pattern_(pattern), fold_(fold) {
  for (unsigned char c : pattern_) inPattern_[this->fold(c)] = true;
  if (pattern_.empty()) return;
  const unsigned char first = this->fold(static_cast<unsigned char>(pattern_.front()));
  for (int b = 0; b < 256; ++b) {
    if (this->fold(static_cast<unsigned char>(b)) != first) continue;
    isFirst_[std::size_t(b)] = true;
    if (firstCount_ < firsts_.size()) firsts_[firstCount_] = static_cast<unsigned char>(b);
    ++firstCount_;
  }
  // Past four cases the count is reset to 0, which sends find() to the table scan. An exact search
  // has exactly one case, the byte itself.
  if (firstCount_ > firsts_.size()) firstCount_ = 0;
}

bool BytePattern::matchesAt(const char* at) const {
  for (std::size_t i = 0; i < pattern_.size(); ++i)
    if (fold(static_cast<unsigned char>(at[i])) != fold(static_cast<unsigned char>(pattern_[i]))) return false;
  return true;
}

std::size_t BytePattern::find(std::string_view text, std::size_t from) const {
  // An empty pattern, or one longer than the text, finds nothing; this also keeps `last` from
  // wrapping below zero.
  if (pattern_.empty() || pattern_.size() > text.size()) return std::string_view::npos;
  const std::size_t last = text.size() - pattern_.size();  // the last place a match can start
  const char* const data = text.data();
  if (firstCount_ == 0) {
    // A first byte with many cases: every byte is looked at.
    for (std::size_t at = from; at <= last; ++at)
      if (isFirst_[static_cast<unsigned char>(data[at])] && matchesAt(data + at)) return at;
    return std::string_view::npos;
  }
  // The next place of each case of the first byte, each searched again only
  // once the search has passed it.
  const auto nextOf = [&](std::size_t i, std::size_t at) -> std::size_t {
    if (at > last) return std::string_view::npos;
    const void* found = std::memchr(data + at, firsts_[i], last + 1 - at);
    return found ? std::size_t(static_cast<const char*>(found) - data) : std::string_view::npos;
  };
  // Remembered places hold only for the same text searched from no earlier place. A place before
  // `from` is looked for again, while npos stays npos, since a case absent from lastFrom_ on is
  // absent from any later start too.
  const bool onward = lastText_ == data && lastSize_ == text.size() && from >= lastFrom_;
  for (std::size_t i = 0; i < firstCount_; ++i)
    if (!onward || next_[i] < from) next_[i] = nextOf(i, from);
  lastText_ = data;
  lastSize_ = text.size();
  lastFrom_ = from;
  for (;;) {
    std::size_t at = std::string_view::npos;
    for (std::size_t i = 0; i < firstCount_; ++i) at = std::min(at, next_[i]);
    if (at == std::string_view::npos || matchesAt(data + at)) return at;
    for (std::size_t i = 0; i < firstCount_; ++i)
      if (next_[i] == at) next_[i] = nextOf(i, at + 1);
    lastFrom_ = at + 1;
  }
}

}  // namespace bxl
