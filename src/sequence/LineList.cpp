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

void LineList::split(std::string_view text, char* to) {
  // Room for the starts up front: a file of millions of short lines must not
  // pass through twice its size while its list grows.
  starts_.reserve(countLines(text));
  LineEnds lineEnds(text);
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t lineEnd = lineEnds.next(begin);
    if ((total_ >> 32) > wraps_.size()) wraps_.push_back(size());
    starts_.push_back(std::uint32_t(total_));
    std::memmove(to + total_, text.data() + begin, lineEnd - begin);
    total_ += lineEnd - begin;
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

std::size_t LineList::start(std::size_t line) const {
  const auto high = std::size_t(std::upper_bound(wraps_.begin(), wraps_.end(), line) - wraps_.begin());
  return (high << 32) | starts_[line];
}

std::string_view LineList::at(std::size_t from, std::size_t to) const {
  if (shared_) {
    const std::size_t sharedEnd = sharedAt_ + shared_->size();
    if (from >= sharedAt_ && to <= sharedEnd && from < sharedEnd) return std::string_view(*shared_).substr(from - sharedAt_, to - from);
    if (from >= sharedEnd) return std::string_view(own_).substr(from - shared_->size(), to - from);
  }
  return std::string_view(own_).substr(from, to - from);
}

std::string_view LineList::operator[](std::size_t line) const { return at(start(line), end(line)); }

void LineList::push_back(std::string_view line) {
  const std::size_t at = total_;
  if ((at >> 32) > wraps_.size()) wraps_.push_back(size());
  starts_.push_back(std::uint32_t(at));
  own_.append(line);
  total_ += line.size();
}

void LineList::pop_back() {
  if (empty()) return;
  const std::size_t from = start(size() - 1);
  if (shared_ && from < sharedAt_ + shared_->size()) unshare();
  own_.resize(own_.size() - (total_ - from));
  total_ = from;
  starts_.pop_back();
  while (!wraps_.empty() && wraps_.back() >= size()) wraps_.pop_back();
}

std::string LineList::joined(std::size_t first, std::size_t last) const {
  std::string text;
  if (first >= last) return text;
  text.reserve(end(last - 1) - start(first));
  for (std::size_t line = first; line < last; ++line) text += (*this)[line];
  return text;
}

bool LineList::share(std::shared_ptr<const std::string> text) {
  if (shared_ || !text || text->empty()) return false;
  const std::string_view wanted(*text);
  // The stretch starts with a line that starts the text; a line that merely
  // looks like it (a header that happens to read "ACGT") is passed over.
  constexpr int kTries = 16;
  int tries = 0;
  for (std::size_t first = 0; first < size() && tries < kTries; ++first) {
    const std::string_view line = (*this)[first];
    if (line.empty() || !wanted.starts_with(line)) continue;
    ++tries;
    const std::size_t from = start(first), to = from + wanted.size();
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
