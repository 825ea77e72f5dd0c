#pragma once
// The lines of a text kept compactly: their characters one after the other in
// one buffer, each line's length in a byte (a longer one noted aside) and the
// start of every 64th line, so a file of millions of lines costs little more
// than its own size. One stretch of whole
// lines can be read from a text shared with someone else instead, so that the
// lines of an opened genome and the sequence the editor shows are one copy.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bxl {

class LineList {
 public:
  LineList() = default;
  // The lines of a text: each ends at CR LF, LF or a lone CR; a line end at
  // the very end opens no further line.
  explicit LineList(std::string_view text);
  // The same, keeping the lines where the text was: the line ends are taken
  // out of its buffer in place, so a genome read from a file is not copied.
  static LineList inPlace(std::string&& text);

  std::size_t size() const { return lengths_.size(); }
  bool empty() const { return lengths_.empty(); }
  std::string_view operator[](std::size_t line) const;
  void push_back(std::string_view line);
  void pop_back();

  // The characters of lines [first, end), one after the other.
  std::string joined(std::size_t first, std::size_t end) const;

  // Reads the lines whose characters, one after the other, are exactly `text`
  // from `text` from now on, and lets go of their own copy. Only whole lines
  // are shared, one stretch per list; returns whether a stretch was found.
  bool share(std::shared_ptr<const std::string> text);
  // Bytes the list keeps itself (its shared stretch not counted).
  std::size_t ownBytes() const;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    const_iterator() = default;
    const_iterator(const LineList* list, std::size_t line) : list_(list), line_(line) {}
    std::string_view operator*() const { return (*list_)[line_]; }
    std::string_view operator[](difference_type n) const { return (*list_)[std::size_t(difference_type(line_) + n)]; }
    const_iterator& operator++() { return ++line_, *this; }
    const_iterator operator++(int) { return {list_, line_++}; }
    const_iterator& operator--() { return --line_, *this; }
    const_iterator operator--(int) { return {list_, line_--}; }
    const_iterator& operator+=(difference_type n) { return line_ = std::size_t(difference_type(line_) + n), *this; }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return difference_type(a.line_) - difference_type(b.line_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.line_ == b.line_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.line_ <=> b.line_; }

   private:
    const LineList* list_ = nullptr;
    std::size_t line_ = 0;
  };
  using iterator = const_iterator;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  friend bool operator==(const LineList& a, const LineList& b);
  friend bool operator==(const LineList& a, const std::vector<std::string>& b);

 private:
  // Positions count the characters of all lines one after the other.
  std::size_t start(std::size_t line) const;
  std::size_t length(std::size_t line) const;
  // The characters at [from, to), which lie on one side of the shared stretch.
  std::string_view at(std::size_t from, std::size_t to) const;
  void unshare();
  // Finds the lines of `text` and moves each line's characters to `to`
  // (which may be the text itself, as lines only ever move towards its start).
  void split(std::string_view text, char* to);
  void addLine(std::size_t length);

  static constexpr std::size_t kAnchorEvery = 64;
  static constexpr std::uint8_t kLong = 255;

  std::string own_;                            // every character outside the shared stretch
  std::shared_ptr<const std::string> shared_;  // the characters at [sharedAt_, sharedAt_ + its size)
  std::size_t sharedAt_ = 0;
  std::vector<std::uint8_t> lengths_;          // each line's length, or kLong
  std::vector<std::pair<std::size_t, std::size_t>> longLengths_;  // line and length of each kLong line, in order
  std::vector<std::size_t> anchors_;           // the start of every kAnchorEvery-th line
  std::size_t total_ = 0;
};

}  // namespace bxl
