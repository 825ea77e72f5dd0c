#pragma once
// The text behind a rich edit, built for whole genomes: the characters, where
// each line starts, character formats kept as runs over positions, and the
// rows a fixed-pitch view lays the lines out in. Positions are 0-based and a
// line end is one character ("\n").
//
// The characters are kept as one byte each in the 8-bit code page, shared
// with their owner until the first edit when they come from elsewhere; a text
// holding a character the code page lacks (a Greek letter) is kept as Unicode
// instead, so it shows as itself. A text made on demand (a LineSource) is read
// where it is made until it is edited.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/RichEdit.h"
#include "platform/richtext/LineSource.h"

namespace bxl::platform {

class TextModel {
 public:
  qsizetype length() const;
  QChar at(qsizetype position) const;
  QString mid(qsizetype position, qsizetype count) const;
  QString text() const { return mid(0, length()); }
  // The text in the code page ("\n" line ends); a character it lacks is one '?'.
  std::string ansiText() const;
  // Whether the text is kept as Unicode, as it holds characters the code page lacks.
  bool isWide() const { return storage_ == Storage::Wide; }

  // Replaces everything; line ends are normalised and every format is cleared.
  void setText(const QString& text);
  void setAnsiText(std::string text);
  // Read where it is until the first edit.
  void setAnsiText(std::shared_ptr<const std::string> text);
  // The text with its formats (sorted ranges, not overlapping), as one change.
  void setAnsiText(std::shared_ptr<const std::string> text, std::span<const FormatRun> formats);
  void setLines(std::shared_ptr<const LineSource> lines);
  // Replaces [start, start + length) by text, which takes the format of the
  // character before it (of the one after it at the very start).
  void replace(qsizetype start, qsizetype length, const QString& text);

  // Position of the first match inside [start, start + length), or -1.
  qsizetype find(const QString& what, qsizetype start, qsizetype length, int options) const;

  qsizetype lineCount() const;
  qsizetype lineStart(qsizetype line) const;
  qsizetype lineLength(qsizetype line) const;
  qsizetype lineOf(qsizetype position) const;
  qsizetype longestLine() const;

  CharFormat formatAt(qsizetype position) const;
  void setFormat(qsizetype start, qsizetype length, const CharFormat& format);
  // Many ranges at once, in one pass; ranges are sorted and do not overlap.
  void setFormats(std::span<const FormatRun> runs);
  // Gives every match of `what`, searched from the start one after the other,
  // the format restyle makes of the format at its first character; returns
  // how many there were.
  std::size_t restyleMatches(const QString& what, int options, const std::function<void(CharFormat&)>& restyle);
  // Changes every format of the text as restyle says.
  void restyleAll(const std::function<void(CharFormat&)>& restyle);
  // Runs several format changes as one: when one of them throws (memory ran
  // out), the formats are put back as they were before the first.
  void changeFormats(const std::function<void()>& change);
  // The maximal runs whose format is not plain black.
  std::vector<FormatRun> formatRuns() const;
  // Calls paint(start, length, format) for each stretch of one format inside [from, to).
  template <class Paint>
  void forEachStretch(qsizetype from, qsizetype to, Paint paint) const;

  // Rows of a view that wraps lines at `columns` characters (0: no wrap).
  void setColumns(int columns);
  int columns() const { return columns_; }
  qsizetype rowCount() const;
  struct RowColumn {
    qsizetype row;
    qsizetype column;
  };
  RowColumn rowColumnOf(qsizetype position) const;
  // The position shown at a row and column, kept inside the row's line.
  qsizetype positionAt(qsizetype row, qsizetype column) const;
  // The first position and the length of a row.
  qsizetype rowStart(qsizetype row) const;
  qsizetype rowLength(qsizetype row) const;

 private:
  enum class Storage { Bytes, Wide, Lines };

  // Where a format starts: the position and an index into formats_, packed
  // in eight bytes, as a labelled chromosome has millions of them.
  class Boundary {
   public:
    Boundary(qsizetype start, std::uint32_t format) : bits_(std::uint64_t(start) << kFormatBits | format) {}
    qsizetype start() const { return qsizetype(bits_ >> kFormatBits); }
    std::uint32_t format() const { return std::uint32_t(bits_ & ((1u << kFormatBits) - 1)); }
    void move(qsizetype by) { *this = Boundary(start() + by, format()); }
    void setFormat(std::uint32_t format) { *this = Boundary(start(), format); }
    static constexpr int kFormatBits = 20;

   private:
    std::uint64_t bits_;
  };

  const std::string& bytes() const { return shared_ ? *shared_ : own_; }
  // The text as bytes of its own, ready to be edited.
  std::string& ownBytes();
  void becomeWide();
  void setStorage(Storage storage);
  // Becomes `next`, a model holding a whole new text, keeping this one's columns.
  void takeTextOf(TextModel& next);
  void findLineStarts();
  static std::vector<qsizetype> lineStartsOf(const std::string& text);
  static std::vector<qsizetype> lineStartsOf(const QString& text);
  void textReplaced();
  // Calls found(position) for every match from the start, one after the other.
  void forEachMatch(const QString& what, int options, const std::function<bool(qsizetype)>& found) const;

  std::uint32_t formatIndexAt(qsizetype position) const;
  std::uint32_t intern(const CharFormat& format);
  // Merges marks into the runs in one pass: count marks in order, mark(i)
  // gives its [start, end), formatOf(i, old) the format index it takes where
  // the format at its start is `old`.
  template <class Mark, class FormatOf>
  void mergeMarks(std::size_t count, Mark mark, FormatOf formatOf);
  // Drops repeated and out-of-range boundaries and keeps one at 0.
  void normalizeRuns();
  void invalidateRows() { rowsValid_ = false; }
  void computeRows() const;
  qsizetype rowsOfLine(qsizetype line) const;

  Storage storage_ = Storage::Bytes;
  std::string own_;
  std::shared_ptr<const std::string> shared_;  // instead of own_ until the first edit
  QString wide_;
  std::shared_ptr<const LineSource> lines_;
  std::vector<qsizetype> lineStarts_{0};  // of bytes or wide text
  std::vector<Boundary> runs_;            // sorted; each run lasts until the next boundary
  std::vector<CharFormat> formats_{CharFormat{}};  // index 0 is plain black
  int columns_ = 0;
  mutable bool rowsValid_ = false;
  mutable std::vector<qsizetype> firstRow_;  // first row of each line when wrapping
  mutable qsizetype longest_ = -1;
};

template <class Paint>
void TextModel::forEachStretch(qsizetype from, qsizetype to, Paint paint) const {
  if (from >= to) return;
  auto it = std::upper_bound(runs_.begin(), runs_.end(), from, [](qsizetype p, const Boundary& b) { return p < b.start(); });
  if (it != runs_.begin()) --it;
  qsizetype at = from;
  while (at < to) {
    const std::uint32_t format = it == runs_.end() ? 0 : it->format();
    const auto next = it == runs_.end() ? runs_.end() : std::next(it);
    const qsizetype end = next == runs_.end() ? to : std::min(to, next->start());
    paint(at, end - at, formats_[format]);
    at = end;
    it = next;
  }
}

}  // namespace bxl::platform
