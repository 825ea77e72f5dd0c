#include "sequence/LineList.h"

#include <algorithm>
#include <cstring>

#include "sequence/LineEnds.h"

namespace bxl {

namespace {

// Lines of a text: a line end at the very end opens no further line.
std::size_t countLines(std::string_view text) {
  std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n'));
  for (const char* cr = static_cast<const char*>(std::memchr(text.data(), '\r', text.size())); cr;) {
    const std::size_t at = std::size_t(cr - text.data());
    if (at + 1 == text.size() || text[at + 1] != '\n') ++lines;
    cr = at + 1 < text.size() ? static_cast<const char*>(std::memchr(cr + 1, '\r', text.size() - at - 1)) : nullptr;
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
  return lines;
}

}  // namespace

void LineList::addLine(std::size_t length) {
  if (size() % kAnchorEvery == 0) anchors_.push_back(total_);
  if (length < kLong) {
    lengths_.push_back(std::uint8_t(length));
  } else {
    lengths_.push_back(kLong);
    longLengths_.emplace_back(size() - 1, length);
  }
  total_ += length;
}

void LineList::split(std::string_view text, char* to) {
  // Room for the lengths up front: a file of millions of short lines must not
  // pass through twice its size while its list grows.
  const std::size_t lines = countLines(text);
  lengths_.reserve(lines);
  anchors_.reserve(lines / kAnchorEvery + 1);
  LineEnds lineEnds(text);
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t lineEnd = lineEnds.next(begin);
    std::memmove(to + total_, text.data() + begin, lineEnd - begin);
    addLine(lineEnd - begin);
    if (lineEnd == text.size()) break;
    begin = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
  }
}

LineList::LineList(std::string_view text) {
  own_.resize(text.size());
  split(text, own_.data());
  own_.resize(total_);
  own_.shrink_to_fit();
}

LineList LineList::inPlace(std::string&& text) {
  LineList lines;
  lines.split(text, text.data());
  text.resize(lines.total_);
  lines.own_ = std::move(text);
  return lines;
}

std::size_t LineList::ownBytes() const {
  return own_.capacity() + lengths_.capacity() + anchors_.capacity() * sizeof(std::size_t) +
         longLengths_.capacity() * sizeof(longLengths_[0]);
}

std::size_t LineList::length(std::size_t line) const {
  if (lengths_[line] != kLong) return lengths_[line];
  const auto it = std::lower_bound(longLengths_.begin(), longLengths_.end(), std::pair(line, std::size_t(0)));
  return it->second;
}

std::size_t LineList::start(std::size_t line) const {
  std::size_t at = anchors_[line / kAnchorEvery];
  for (std::size_t before = line - line % kAnchorEvery; before < line; ++before) at += length(before);
  return at;
}

std::string_view LineList::at(std::size_t from, std::size_t to) const {
  if (shared_) {
    const std::size_t sharedEnd = sharedAt_ + shared_->size();
    if (from >= sharedAt_ && to <= sharedEnd && from < sharedEnd) return std::string_view(*shared_).substr(from - sharedAt_, to - from);
    if (from >= sharedEnd) return std::string_view(own_).substr(from - shared_->size(), to - from);
  }
  return std::string_view(own_).substr(from, to - from);
}

std::string_view LineList::operator[](std::size_t line) const {
  const std::size_t from = start(line);
  return at(from, from + length(line));
}

void LineList::push_back(std::string_view line) {
  own_.append(line);
  addLine(line.size());
}

void LineList::pop_back() {
  if (empty()) return;
  const std::size_t last = size() - 1;
  const std::size_t from = start(last);
  if (shared_ && from < sharedAt_ + shared_->size()) unshare();
  own_.resize(own_.size() - (total_ - from));
  total_ = from;
  if (lengths_.back() == kLong) longLengths_.pop_back();
  lengths_.pop_back();
  if (size() % kAnchorEvery == 0) anchors_.pop_back();
}

std::string LineList::joined(std::size_t first, std::size_t last) const {
  std::string text;
  if (first >= last) return text;
  // One walk from the first line's start.
  std::size_t from = start(first);
  for (std::size_t line = first; line < last; ++line) {
    const std::size_t to = from + length(line);
    text += at(from, to);
    from = to;
  }
  return text;
}

bool LineList::share(std::shared_ptr<const std::string> text) {
  if (shared_ || !text || text->empty()) return false;
  const std::string_view wanted(*text);
  // The stretch starts with a line that starts the text; a line that merely
  // looks like it (a header that happens to read "ACGT") is passed over.
  constexpr int kTries = 16;
  int tries = 0;
  std::size_t from = 0;  // where the line looked at starts, walked along
  for (std::size_t first = 0; first < size() && tries < kTries; from += length(first), ++first) {
    if (length(first) == 0 || !wanted.starts_with(at(from, from + length(first)))) continue;
    ++tries;
    const std::size_t to = from + wanted.size();
    if (to > total_ || std::string_view(own_).substr(from, wanted.size()) != wanted) continue;
    // It must end where a line ends: at the start of the first line starting
    // at or after it, or at the very end.
    std::size_t low = first, high = size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (start(middle) < to) low = middle + 1; else high = middle;
    }
    if ((low < size() ? start(low) : total_) != to) continue;
    own_.erase(from, wanted.size());
    own_.shrink_to_fit();
    shared_ = std::move(text);
    sharedAt_ = from;
    return true;
  }
  return false;
}

void LineList::unshare() {
  own_.insert(sharedAt_, *shared_);
  shared_.reset();
}

bool operator==(const LineList& a, const LineList& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const LineList& a, const std::vector<std::string>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace bxl
