/*
 * Holds an edit's text in one of three storages: 8-bit bytes (own_, or shared_ until the first
 * edit), Unicode (wide_), or a LineSource read on demand (lines_). Alongside the text it keeps the
 * start of each line, format runs as sorted Boundary entries that index an interned table
 * formats_, a cached longest line length, and the first wrapped row of each line for a column
 * width. replace() is the one edit path: it copies shared or on-demand text into own bytes, or
 * switches to Unicode when the inserted text has no exact 8-bit form. It then shifts line starts
 * and runs by the size change. Whole-text setters build a separate model and move it in, carrying
 * columns_. Text changes clear longest_ and the row cache.
 */
#include "platform/richtext/TextModel.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/Text8.h"

namespace bxl::platform {
namespace {

// "\r\n" and "\r" become "\n", in place.
void normalizeLineEnds(std::string& text) {
  // With no '\r' there is nothing to do and the string is left untouched.
  if (text.find('\r') == std::string::npos) return;
  // The write index `to` never passes the read index `i`, so compacting in place is sound. For
  // example, "a\r\nb" leaves to at 3 and becomes "a\nb".
  std::size_t to = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      text[to++] = '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      text[to++] = text[i];
    }
  }
  text.resize(to);
}

}  // namespace

// --- The characters ----------------------------------------------------------------

qsizetype TextModel::length() const {
  switch (storage_) {
    case Storage::Bytes: return qsizetype(bytes().size());
    case Storage::Wide: return wide_.size();
    case Storage::Lines: return lines_->length();
  }
  return 0;
}

QChar TextModel::at(qsizetype position) const {
  switch (storage_) {
    // The position is not clamped here, so callers pass one inside [0, length()).
    case Storage::Bytes: return ansiChar(static_cast<unsigned char>(bytes()[std::size_t(position)]));
    case Storage::Wide: return wide_[position];
    case Storage::Lines: {
      std::string one;
      // Reads one character through the line source; an empty result gives a null QChar.
      lines_->append(position, 1, one);
      return one.empty() ? QChar() : ansiChar(static_cast<unsigned char>(one.front()));
    }
  }
  return {};
}

QString TextModel::mid(qsizetype position, qsizetype count) const {
  // Both values are clamped first. For example, with length 10, mid(8, 5) reads positions 8 and 9.
  position = std::clamp<qsizetype>(position, 0, length());
  count = std::clamp<qsizetype>(count, 0, length() - position);
  switch (storage_) {
    case Storage::Bytes: return fromAnsi(std::string_view(bytes()).substr(std::size_t(position), std::size_t(count)));
    case Storage::Wide: return wide_.mid(position, count);
    case Storage::Lines: {
      std::string part;
      lines_->append(position, count, part);
      return fromAnsi(part);
    }
  }
  return {};
}

std::string TextModel::ansiText() const {
  switch (storage_) {
    case Storage::Bytes: return bytes();
    case Storage::Wide: return toAnsi(wide_);
    case Storage::Lines: {
      std::string all;
      lines_->append(0, lines_->length(), all);
      return all;
    }
  }
  return {};
}

void TextModel::setText(const QString& text) {
  QString normalized = normalizeLineEnds(text);
  // Text that the code page holds exactly is kept as bytes; any other text is kept as Unicode.
  if (std::optional<std::string> bytes = exactAnsi(normalized))
    setAnsiText(std::move(*bytes));
  else {
    wide_ = std::move(normalized);
    setStorage(Storage::Wide);
    // Must follow setStorage(Wide), because findLineStarts() picks its source by storage_.
    findLineStarts();
    textReplaced();
  }
}

// A whole new text is made in a model of its own and then moved in, so that
// running out of memory on the way leaves this one as it was.
void TextModel::setAnsiText(std::string text) {
  normalizeLineEnds(text);
  TextModel next;
  next.own_ = std::move(text);
  next.findLineStarts();
  // takeTextOf() keeps this model's wrap width and makes the runs fit the new length.
  takeTextOf(next);
}

void TextModel::setAnsiText(std::shared_ptr<const std::string> text) {
  // A text with '\r' needs its line ends changed, so it is copied; otherwise only the pointer is
  // kept and the string is not copied.
  if (text->find('\r') != std::string::npos) return setAnsiText(std::string(*text));
  TextModel next;
  next.shared_ = std::move(text);
  next.findLineStarts();
  takeTextOf(next);
}

// The formats are applied in the new model too, so a failure leaves this one as it was.
void TextModel::setAnsiText(std::shared_ptr<const std::string> text, std::span<const FormatRun> formats) {
  TextModel next;
  next.setAnsiText(std::move(text));
  next.setFormats(formats);
  next.columns_ = columns_;
  *this = std::move(next);
}

void TextModel::takeTextOf(TextModel& next) {
  // The wrap width belongs to the view, not the text, so it survives a text swap.
  next.columns_ = columns_;
  next.normalizeRuns();
  *this = std::move(next);
}

// Runs and the format table are saved first and put back if change() throws. intern() may have
// appended formats before throwing, for example on too many formats.
void TextModel::changeFormats(const std::function<void()>& change) {
  std::vector<Boundary> runs = runs_;
  std::vector<CharFormat> formats = formats_;
  try {
    change();
  } catch (...) {
    runs_.swap(runs);
    formats_.swap(formats);
    throw;
  }
}

void TextModel::setLines(std::shared_ptr<const LineSource> lines) {
  lines_ = std::move(lines);
  setStorage(Storage::Lines);
  // With on-demand text, line queries go to lines_, and lineStarts_ only keeps the single start 0.
  lineStarts_.assign(1, 0);
  textReplaced();
}

void TextModel::setStorage(Storage storage) {
  storage_ = storage;
  // Only the storage in use keeps its characters.
  if (storage != Storage::Bytes) {
    own_ = std::string();
    shared_.reset();
  }
  if (storage != Storage::Wide) wide_ = QString();
  if (storage != Storage::Lines) lines_.reset();
}

void TextModel::textReplaced() {
  // The new text starts in the default format at index 0. normalizeRuns() adds the boundary at 0
  // when the text is not empty.
  runs_.clear();
  formats_.assign(1, CharFormat{});
  normalizeRuns();
  // -1 marks the longest line as unknown until longestLine() measures it.
  longest_ = -1;
  invalidateRows();
}

void TextModel::findLineStarts() { lineStarts_ = storage_ == Storage::Wide ? lineStartsOf(wide_) : lineStartsOf(bytes()); }

// Each start is the position after a '\n'. For example, "ab\ncd\n" gives 0, 3, 6: a trailing '\n'
// opens an empty last line.
std::vector<qsizetype> TextModel::lineStartsOf(const std::string& text) {
  std::vector<qsizetype> starts{0};
  for (const char* at = static_cast<const char*>(std::memchr(text.data(), '\n', text.size())); at;) {
    const auto next = std::size_t(at - text.data()) + 1;
    starts.push_back(qsizetype(next));
    at = static_cast<const char*>(std::memchr(text.data() + next, '\n', text.size() - next));
  }
  return starts;
}

std::vector<qsizetype> TextModel::lineStartsOf(const QString& text) {
  std::vector<qsizetype> starts{0};
  const QChar* data = text.constData();
  for (qsizetype i = 0; i < text.size(); ++i)
    if (data[i] == QLatin1Char('\n')) starts.push_back(i + 1);
  return starts;
}

// Both the characters and their line starts are made before either is
// changed: running out of memory leaves the text as it was.
std::string& TextModel::ownBytes() {
  if (storage_ == Storage::Lines) {
    // A text made on demand becomes the edit's own at its first edit; its formats stay.
    std::string text = ansiText();
    std::vector<qsizetype> starts = lineStartsOf(text);
    own_ = std::move(text);
    setStorage(Storage::Bytes);
    lineStarts_ = std::move(starts);
  }
  // The shared string is copied before any edit, so it is never changed. shared_ is then dropped,
  // so the copy happens once.
  if (shared_) {
    own_ = *shared_;
    shared_.reset();
  }
  return own_;
}

void TextModel::becomeWide() {
  QString wide = fromAnsi(storage_ == Storage::Bytes ? bytes() : ansiText());
  // Byte positions serve as character positions after the conversion, so Bytes storage keeps its
  // starts. On-demand text only had the start 0, so its starts are found anew.
  std::vector<qsizetype> starts = storage_ == Storage::Lines ? lineStartsOf(wide) : lineStarts_;
  wide_ = std::move(wide);
  setStorage(Storage::Wide);
  lineStarts_ = std::move(starts);
}

void TextModel::replace(qsizetype start, qsizetype length, const QString& inserted) {
  start = std::clamp<qsizetype>(start, 0, this->length());
  length = std::clamp<qsizetype>(length, 0, this->length() - start);
  const QString with = normalizeLineEnds(inserted);
  const qsizetype end = start + length;
  const qsizetype delta = with.size() - length;
  // The inserted text takes the format of the character before it, or of the first character when
  // start is 0. The text after it keeps the format it had at end.
  const std::uint32_t insertedFormat = formatIndexAt(start > 0 ? start - 1 : start);
  const std::uint32_t afterFormat = formatIndexAt(end);
  // Everything that needs memory comes before the first change, so that
  // running out of it leaves the text as it was.
  std::vector<qsizetype> added;
  for (qsizetype i = 0; i < with.size(); ++i)
    if (with[i] == QLatin1Char('\n')) added.push_back(start + i + 1);
  lineStarts_.reserve(lineStarts_.size() + added.size());
  // At most two boundaries are added after the erase below, so this room makes the later insert
  // need no memory.
  runs_.reserve(runs_.size() + 2);
  std::optional<std::string> encoded;
  // Unicode storage stays Unicode; the others try to keep bytes.
  if (storage_ != Storage::Wide) encoded = exactAnsi(with);
  if (encoded) {
    ownBytes().replace(std::size_t(start), std::size_t(length), *encoded);
  } else {
    if (storage_ != Storage::Wide) becomeWide();
    wide_.replace(start, length, with);
  }

  // Line starts: those inside the replaced stretch go, later ones move, new ones come.
  const auto firstGone = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), start);
  const auto firstKept = std::upper_bound(firstGone, lineStarts_.end(), end);
  for (auto it = firstKept; it != lineStarts_.end(); ++it) *it += delta;
  const auto at = lineStarts_.erase(firstGone, firstKept);
  lineStarts_.insert(at, added.begin(), added.end());

  // Formats: the replaced stretch collapses, later runs move, the new text gets its format.
  const auto firstRun = std::lower_bound(runs_.begin(), runs_.end(), start, [](const Boundary& b, qsizetype p) { return b.start() < p; });
  const auto lastRun = std::upper_bound(firstRun, runs_.end(), end, [](qsizetype p, const Boundary& b) { return p < b.start(); });
  for (auto it = lastRun; it != runs_.end(); ++it) it->move(delta);
  const auto where = runs_.erase(firstRun, lastRun);
  const Boundary fresh[] = {Boundary(start, insertedFormat), Boundary(start + with.size(), afterFormat)};
  // When nothing is inserted, only the boundary restoring the following format is added, at start.
  runs_.insert(where, fresh + (with.isEmpty() ? 1 : 0), fresh + 2);
  // Drops boundaries that repeat the format before them or lie past the new end.
  normalizeRuns();

  longest_ = -1;
  invalidateRows();
}

// --- Find ------------------------------------------------------------------------------

qsizetype TextModel::find(const QString& what, qsizetype start, qsizetype length, int options) const {
  // Gives -1 for an empty pattern or a start outside the text. A negative length counts as 0.
  if (what.isEmpty() || start < 0 || start >= this->length()) return -1;
  const qsizetype end = std::min(this->length(), start + std::max<qsizetype>(0, length));
  const std::optional<std::string> pattern = storage_ == Storage::Wide ? std::nullopt : exactAnsi(what);
  // Unicode text, or a pattern the code page cannot hold (it may still match
  // by its case folding), or a whole-word search in a text made on demand.
  if (!pattern || (storage_ == Storage::Lines && (options & FindWholeWord)))
    return findInText(storage_ == Storage::Wide ? wide_ : text(), what, start, length, options);
  // Without FindMatchCase, matching goes through the code page's case-folding table.
  const ByteFold* fold = (options & FindMatchCase) ? nullptr : &ansiCaseFold();
  const auto size = qsizetype(pattern->size());
  if (storage_ == Storage::Lines) {
    qsizetype found = -1;
    // Returning false stops at the first match from start. A first match that ends past end means
    // there is none, and found stays -1.
    lines_->forEachMatch(*pattern, fold, start, [&](qsizetype at) {
      if (at + size <= end) found = at;
      return false;
    });
    return found;
  }
  const std::string_view text = bytes();
  // Only the end of the match is limited to end. The word checks still look at the characters
  // after it.
  const std::string_view within = text.substr(0, std::size_t(end));
  const BytePattern compiled(*pattern, fold);
  for (std::size_t at = compiled.find(within, std::size_t(start)); at != std::string_view::npos; at = compiled.find(within, at + 1)) {
    if (options & FindWholeWord) {
      const bool startsWord = at == 0 || !isAnsiWordCharacter(static_cast<unsigned char>(text[at - 1]));
      // A match reaching the end of the text ends a word there.
      const bool endsWord = at + pattern->size() >= text.size() || !isAnsiWordCharacter(static_cast<unsigned char>(text[at + pattern->size()]));
      if (!startsWord || !endsWord) continue;
    }
    return qsizetype(at);
  }
  return -1;
}

void TextModel::forEachMatch(const QString& what, int options, const std::function<bool(qsizetype)>& found) const {
  if (what.isEmpty()) return;
  const std::optional<std::string> pattern = storage_ == Storage::Wide ? std::nullopt : exactAnsi(what);
  // These cases reuse find(), restarting after each match, so matches never overlap.
  if (!pattern || (options & FindWholeWord)) {
    for (qsizetype at = find(what, 0, length(), options); at >= 0; at = find(what, at + what.size(), length(), options))
      if (!found(at)) return;
    return;
  }
  const ByteFold* fold = (options & FindMatchCase) ? nullptr : &ansiCaseFold();
  // The callback returns false to stop the search.
  if (storage_ == Storage::Lines) return lines_->forEachMatch(*pattern, fold, 0, found);
  const BytePattern compiled(*pattern, fold);
  // The next search starts after the match. For example, "aa" in "aaaa" is found at 0 and 2.
  for (std::size_t at = compiled.find(bytes(), 0); at != std::string_view::npos; at = compiled.find(bytes(), at + pattern->size()))
    if (!found(qsizetype(at))) return;
}

// --- Lines -----------------------------------------------------------------------------

qsizetype TextModel::lineCount() const {
  // An empty text still has one line, since lineStarts_ always holds 0.
  return storage_ == Storage::Lines ? lines_->lineCount() : qsizetype(lineStarts_.size());
}

qsizetype TextModel::lineStart(qsizetype line) const {
  return storage_ == Storage::Lines ? lines_->lineStart(line) : lineStarts_[std::size_t(line)];
}

qsizetype TextModel::lineLength(qsizetype line) const {
  if (storage_ == Storage::Lines) return lines_->lineLength(line);
  const qsizetype next = line + 1 < lineCount() ? lineStart(line + 1) - 1 : length();
  return next - lineStart(line);
}

qsizetype TextModel::lineOf(qsizetype position) const {
  if (storage_ == Storage::Lines) return lines_->lineOf(position);
  // The last start not after position. A position at a line start belongs to that line, and one on
  // a '\n' to the line the '\n' ends.
  const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  return qsizetype(it - lineStarts_.begin()) - 1;
}

qsizetype TextModel::longestLine() const {
  if (storage_ == Storage::Lines) return lines_->longestLine();
  // Cached in longest_ until an edit sets it back to -1.
  if (longest_ < 0) {
    longest_ = 0;
    for (qsizetype line = 0; line < lineCount(); ++line) longest_ = std::max(longest_, lineLength(line));
  }
  return longest_;
}

// --- Formats ---------------------------------------------------------------------------

std::uint32_t TextModel::formatIndexAt(qsizetype position) const {
  // The last boundary starting at or before position. Before any boundary, the default format 0
  // applies.
  const auto it = std::upper_bound(runs_.begin(), runs_.end(), position, [](qsizetype p, const Boundary& b) { return p < b.start(); });
  return it == runs_.begin() ? 0 : std::prev(it)->format();
}

CharFormat TextModel::formatAt(qsizetype position) const { return formats_[formatIndexAt(position)]; }

// Equal formats share one index. The table is limited because a Boundary keeps the index in
// kFormatBits bits.
std::uint32_t TextModel::intern(const CharFormat& format) {
  const auto it = std::find(formats_.begin(), formats_.end(), format);
  if (it != formats_.end()) return std::uint32_t(it - formats_.begin());
  if (formats_.size() >= (std::size_t(1) << Boundary::kFormatBits)) throw std::length_error("too many character formats");
  formats_.push_back(format);
  return std::uint32_t(formats_.size() - 1);
}

// Builds the new runs apart from runs_ and assigns them at the end. Each mark's start is raised to
// where the previous mark ended, so an earlier mark keeps an overlap and out-of-order marks are
// dropped. For example, runs (0,0),(10,1) with mark 5..15 in format f give (0,0),(5,f),(15,1).
template <class Mark, class FormatOf>
void TextModel::mergeMarks(std::size_t count, Mark mark, FormatOf formatOf) {
  std::vector<Boundary> merged;
  merged.reserve(runs_.size() + 2 * count);
  auto old = runs_.begin();
  std::uint32_t current = 0;  // the old format in force where the merge has got to
  const auto copyOldBefore = [&](qsizetype position) {
    for (; old != runs_.end() && old->start() < position; ++old) {
      merged.push_back(*old);
      current = old->format();
    }
  };
  const qsizetype size = length();
  qsizetype done = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto [from, to] = mark(i);
    const qsizetype start = std::clamp<qsizetype>(std::max(from, done), 0, size);
    const qsizetype end = std::clamp<qsizetype>(to, start, size);
    if (start >= end) continue;
    copyOldBefore(start);
    // A boundary exactly at start has not been copied yet, and its format is the one in force
    // there.
    const std::uint32_t atStart = old != runs_.end() && old->start() == start ? old->format() : current;
    merged.emplace_back(start, formatOf(i, atStart));
    // Old boundaries inside the mark, including one at end, are dropped. They are tracked so the
    // format in force at end is restored.
    for (; old != runs_.end() && old->start() <= end; ++old) current = old->format();
    merged.emplace_back(end, current);
    done = end;
  }
  // size+1 copies every remaining boundary; normalizeRuns() then drops those at or past the end.
  copyOldBefore(size + 1);
  runs_ = std::move(merged);
  normalizeRuns();
}

void TextModel::setFormat(qsizetype start, qsizetype length, const CharFormat& format) {
  if (length <= 0) return;
  const FormatRun run{start, length, format};
  setFormats(std::span<const FormatRun>(&run, 1));
}

// The given format replaces the old one, which formatOf ignores. Runs are taken in ascending
// order.
void TextModel::setFormats(std::span<const FormatRun> runs) {
  mergeMarks(
      runs.size(), [&](std::size_t i) { return std::pair(runs[i].start, runs[i].start + runs[i].length); },
      [&](std::size_t i, std::uint32_t) { return intern(runs[i].format); });
}

// Matches are collected before any run changes. restyled maps an old format index to its restyled
// index, and kNone means not yet made. It returns the number of matches.
std::size_t TextModel::restyleMatches(const QString& what, int options, const std::function<void(CharFormat&)>& restyle) {
  std::vector<qsizetype> found;
  forEachMatch(what, options, [&](qsizetype at) {
    found.push_back(at);
    return true;
  });
  // Each format restyled once, whatever the number of matches it is under.
  std::vector<std::uint32_t> restyled;
  constexpr std::uint32_t kNone = ~std::uint32_t(0);
  mergeMarks(
      found.size(), [&](std::size_t i) { return std::pair(found[i], found[i] + what.size()); },
      [&](std::size_t, std::uint32_t old) {
        if (old >= restyled.size()) restyled.resize(old + 1, kNone);
        if (restyled[old] == kNone) {
          CharFormat format = formats_[old];
          restyle(format);
          restyled[old] = intern(format);
        }
        return restyled[old];
      });
  return found.size();
}

void TextModel::restyleAll(const std::function<void(CharFormat&)>& restyle) {
  // intern() may append to formats_ in the loop, so only the formats present beforehand are
  // mapped. Every boundary refers to one of them.
  const std::size_t known = formats_.size();
  std::vector<std::uint32_t> to(known);
  for (std::size_t i = 0; i < known; ++i) {
    CharFormat format = formats_[i];
    restyle(format);
    to[i] = intern(format);
  }
  for (Boundary& b : runs_) b.setFormat(to[b.format()]);
  normalizeRuns();
}

void TextModel::normalizeRuns() {
  const qsizetype size = length();
  if (size == 0) {
    runs_.clear();
    return;
  }
  // A non-empty text always has a boundary at 0, in the default format unless one is given.
  if (runs_.empty() || runs_.front().start() > 0) runs_.insert(runs_.begin(), Boundary(0, 0));
  // In place: where several boundaries share a start the last one holds, and
  // a boundary repeating the format before it goes.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const Boundary b = runs_[i];
    if (b.start() >= size) break;
    // For example, with size 10, runs (0,0),(3,2),(3,5),(7,5),(12,1) become (0,0),(3,5).
    if (i + 1 < runs_.size() && runs_[i + 1].start() <= b.start()) continue;
    if (kept > 0 && runs_[kept - 1].format() == b.format()) continue;
    runs_[kept++] = b;
  }
  runs_.erase(runs_.begin() + std::ptrdiff_t(kept), runs_.end());
  if (runs_.empty()) runs_.emplace_back(0, 0);
  // A labelled chromosome's runs, once cleared, do not keep their room.
  if (runs_.capacity() > 2 * runs_.size() + 64) runs_.shrink_to_fit();
}

std::vector<FormatRun> TextModel::formatRuns() const {
  std::vector<FormatRun> out;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    // Stretches in the default format 0 are not reported. Each run ends where the next boundary
    // starts, or at the end of the text.
    if (runs_[i].format() == 0) continue;
    const qsizetype end = i + 1 < runs_.size() ? runs_[i + 1].start() : length();
    out.push_back({runs_[i].start(), end - runs_[i].start(), formats_[runs_[i].format()]});
  }
  return out;
}

// --- Rows --------------------------------------------------------------------------------

void TextModel::setColumns(int columns) {
  if (columns == columns_) return;
  // A width of 0 or less means no wrapping: each line is one row.
  columns_ = std::max(0, columns);
  invalidateRows();
}

qsizetype TextModel::rowsOfLine(qsizetype line) const {
  if (columns_ <= 0) return 1;
  // Rounds up, and an empty line still takes one row. For example, 25 characters at 10 columns
  // take 3 rows.
  return std::max<qsizetype>(1, (lineLength(line) + columns_ - 1) / columns_);
}

void TextModel::computeRows() const {
  if (rowsValid_) return;
  // firstRow_ holds each line's first row plus one final entry, the total row count. It stays
  // valid until invalidateRows().
  firstRow_.clear();
  if (columns_ > 0) {
    firstRow_.reserve(std::size_t(lineCount()) + 1);
    qsizetype row = 0;
    for (qsizetype line = 0; line < lineCount(); ++line) {
      firstRow_.push_back(row);
      row += rowsOfLine(line);
    }
    firstRow_.push_back(row);
  }
  rowsValid_ = true;
}

qsizetype TextModel::rowCount() const {
  if (columns_ <= 0) return lineCount();
  computeRows();
  return firstRow_.back();
}

TextModel::RowColumn TextModel::rowColumnOf(qsizetype position) const {
  position = std::clamp<qsizetype>(position, 0, length());
  const qsizetype line = lineOf(position);
  const qsizetype offset = position - lineStart(line);
  if (columns_ <= 0) return {line, offset};
  computeRows();
  // The end of a full row stays on that row rather than opening an empty one.
  const qsizetype sub = std::min(offset / columns_, rowsOfLine(line) - 1);
  // For example, at 10 columns, position 20 at the end of a 20-character line gives sub 1 and
  // column 10.
  return {firstRow_[std::size_t(line)] + sub, offset - sub * columns_};
}

qsizetype TextModel::rowStart(qsizetype row) const {
  if (columns_ <= 0) return lineStart(std::clamp<qsizetype>(row, 0, lineCount() - 1));
  computeRows();
  row = std::clamp<qsizetype>(row, 0, rowCount() - 1);
  const auto it = std::upper_bound(firstRow_.begin(), firstRow_.end() - 1, row);
  const qsizetype line = qsizetype(it - firstRow_.begin()) - 1;
  return lineStart(line) + (row - firstRow_[std::size_t(line)]) * columns_;
}

qsizetype TextModel::rowLength(qsizetype row) const {
  const qsizetype start = rowStart(row);
  const qsizetype line = lineOf(start);
  // What is left of the line from the row's start, capped at the width when wrapping.
  const qsizetype rest = lineStart(line) + lineLength(line) - start;
  return columns_ <= 0 ? rest : std::min<qsizetype>(rest, columns_);
}

qsizetype TextModel::positionAt(qsizetype row, qsizetype column) const {
  // A column past the row's end gives the row's end.
  return rowStart(row) + std::clamp<qsizetype>(column, 0, rowLength(row));
}

}  // namespace bxl::platform
