/*
 * Supplies the parts of RichEdit that rest only on its virtual members: clipboard commands through
 * the desktop, and two restyling passes that gather format runs and hand them to applyFormats in
 * one call. It also holds the free text helpers: line-end normalisation, CRLF expansion for
 * QString and 8-bit text, and findInText, a search with case and whole-word options.
 */
#include "platform/RichEdit.h"

#include <algorithm>

#include <QObject>

#include "platform/Desktop.h"

namespace bxl::platform {

void RichEdit::copyToClipboard() const {
  // The clipboard of this desktop takes "\n" line ends.
  if (selLength() > 0) desktop().setClipboardText(selectionText());
}

void RichEdit::cutToClipboard() {
  if (selLength() == 0) return;
  // Copies before replacing, while the selected text still exists; an empty selection has already
  // returned, so nothing is cleared.
  copyToClipboard();
  replaceSelection(QString());
}

void RichEdit::pasteFromClipboard() { replaceSelection(desktop().clipboardText()); }

std::string RichEdit::ansiText() const {
  std::string plain = ansiPlainText();
  // Without any "\n" the text is returned as it is, sparing a copy.
  if (plain.find('\n') == std::string::npos) return plain;
  return withCrLf(plain);
}

std::string withCrLf(std::string_view plain) {
  // Counting first lets one reserve fit the result: "ab\n\nc" (5 chars, 2 ends) reserves 7 and
  // gives "ab\r\n\r\nc".
  const auto ends = std::count(plain.begin(), plain.end(), '\n');
  std::string out;
  out.reserve(plain.size() + std::size_t(ends));
  for (char c : plain) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void RichEdit::setAnsiText(std::shared_ptr<const std::string> text, std::span<const FormatRun> formats) {
  setAnsiText(std::move(text));
  applyFormats(formats);
}

std::size_t RichEdit::restyleMatches(const QString& what, int options, const std::function<void(CharFormat&)>& restyle) {
  std::vector<FormatRun> marks;
  std::size_t found = 0;
  // Each search resumes at the end of the last match, so matches never overlap: "aa" in "aaaa" is
  // found at 0 and 2, not 1.
  for (qsizetype at = findText(what, 0, length(), options); at >= 0;
       at = findText(what, at + what.size(), length() - at - what.size(), options)) {
    ++found;
    CharFormat format = formatAt(at);
    restyle(format);
    marks.push_back({at, what.size(), format});
  }
  applyFormats(marks);
  return found;
}

void RichEdit::restyleAll(const std::function<void(CharFormat&)>& restyle) {
  // The runs and the plain stretches between them, each restyled.
  CharFormat plain;
  restyle(plain);
  std::vector<FormatRun> all;
  qsizetype at = 0;
  for (FormatRun run : formatRuns()) {
    // A gap before a run gets the restyled plain format: runs {2,3} in a 10-position text give
    // [0,2) plain, [2,5) restyled, [5,10) plain.
    if (run.start > at) all.push_back({at, run.start - at, plain});
    restyle(run.format);
    all.push_back(run);
    at = run.start + run.length;
  }
  if (at < length()) all.push_back({at, length() - at, plain});
  applyFormats(all);
}

RichEdit* asRichEdit(QObject* object) { return dynamic_cast<RichEdit*>(object); }

// Both run in one pass: QString::replace with many matches is quadratic-ish and
// takes most of a second on a genome-scale display.
QString normalizeLineEnds(QString text) {
  if (!text.contains(QLatin1Char('\r'))) return text;
  // Each "\r\n" shrinks to one character, so the output never outgrows the input; truncate drops
  // the unused tail, e.g. "a\r\nb\rc" writes 5 of 6.
  QString out(text.size(), Qt::Uninitialized);
  QChar* to = out.data();
  const QChar* from = text.constData();
  const QChar* end = from + text.size();
  qsizetype written = 0;
  for (; from < end; ++from) {
    if (*from == QLatin1Char('\r')) {
      to[written++] = QLatin1Char('\n');
      if (from + 1 < end && from[1] == QLatin1Char('\n')) ++from;
    } else {
      to[written++] = *from;
    }
  }
  out.truncate(written);
  return out;
}

QString withCrLf(const QString& text) {
  const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* end = from + text.size();
  const auto ends = std::count(from, end, u'\n');
  if (ends == 0) return text;
  QString out(text.size() + ends, Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(out.data());
  for (; from < end; ++from) {
    if (*from == u'\n') *to++ = u'\r';
    *to++ = *from;
  }
  return out;
}

namespace {
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == '_'; }
}  // namespace

qsizetype findInText(const QString& text, const QString& what, qsizetype start, qsizetype length, int options) {
  if (what.isEmpty() || start < 0 || start >= text.size()) return -1;
  // A negative length makes end equal start, so no match fits; a match must end by end, not just
  // start before it.
  const qsizetype end = std::min(text.size(), start + std::max<qsizetype>(0, length));
  const Qt::CaseSensitivity cs = (options & FindMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype at = text.indexOf(what, start, cs); at >= 0 && at + what.size() <= end;
       at = text.indexOf(what, at + 1, cs)) {
    if (options & FindWholeWord) {
      const bool startsWord = at == 0 || !isWordCharacter(text[at - 1]);
      const bool endsWord = at + what.size() >= text.size() || !isWordCharacter(text[at + what.size()]);
      if (!startsWord || !endsWord) continue;
    }
    return at;
  }
  return -1;
}

}  // namespace bxl::platform
