// A rich edit that is never shown: plain text kept between commands, either
// its own (Unicode) or an 8-bit text kept elsewhere that it reads and writes.
#include <QObject>
#include <algorithm>

#include "platform/RichEdit.h"
#include "platform/Text8.h"
#include "platform/richtext/LineSource.h"

namespace bxl::platform {
namespace {

// The holder's own text.
class OwnText {
 public:
  // OwnText and AnsiText offer the same members, so TextHolder can use either one as its Text.
  // Here the QString is the text itself, and bytes() converts it with toAnsi on every call.
  const QString& get() const { return text_; }
  void set(QString text) { text_ = std::move(text); }
  std::string bytes() const { return toAnsi(text_); }
  void setBytes(std::string bytes) { text_ = fromAnsi(bytes); }
  qsizetype size() const { return text_.size(); }

 private:
  QString text_;
};

// An 8-bit text owned by someone else, one byte per character: what the holder
// shows is that text, so a genome's frames exist once.
class AnsiText {
 public:
  // The holder reads and writes through this pointer on every call, so the string must outlive the
  // holder. set() goes through setBytes(), so each write calls beforeWrite first. size() counts
  // bytes, which are the characters here.
  AnsiText(std::string* text, std::function<void()> beforeWrite) : text_(text), beforeWrite_(std::move(beforeWrite)) {}
  QString get() const { return fromAnsi(*text_); }
  void set(const QString& text) { setBytes(toAnsi(text)); }
  std::string bytes() const { return *text_; }
  void setBytes(std::string bytes) {
    // The callback runs while the old bytes are still in place, before they are replaced.
    if (beforeWrite_) beforeWrite_();
    *text_ = std::move(bytes);
  }
  qsizetype size() const { return qsizetype(text_->size()); }

 private:
  std::string* text_;
  std::function<void()> beforeWrite_;
};

// "\r\n" and "\r" become "\n".
std::string withSingleLineEnds(std::string text) {
  // With no '\r' the text is returned as it came, without building a copy.
  if (text.find('\r') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i] == '\r' ? '\n' : text[i];
    // Skips the '\n' of a "\r\n" pair, so the pair yields one '\n'. For example, "a\r\nb\rc"
    // becomes "a\nb\nc".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

template <class Text>
class TextHolder : public QObject, public RichEdit {
 public:
  // Text is OwnText or AnsiText, as the two factories below choose. There is no widget, so view()
  // is null, and formatting calls are accepted and dropped.
  TextHolder(QObject* parent, Text text) : QObject(parent), text_(std::move(text)) {}
  using RichEdit::setAnsiText;

  QObject* object() override { return this; }
  QWidget* view() override { return nullptr; }
  QString plainText() const override { return text_.get(); }
  // A whole new text resets the selection to 0,0 through replaced(), which then reports the
  // change.
  void setText(const QString& text) override {
    text_.set(normalizeLineEnds(text));
    replaced();
  }
  std::string ansiPlainText() const override { return text_.bytes(); }
  void setAnsiText(std::string text) override {
    text_.setBytes(withSingleLineEnds(std::move(text)));
    replaced();
  }
  // The shared text is copied into a string of its own, so the holder keeps no reference to it.
  void setAnsiText(std::shared_ptr<const std::string> text) override { setAnsiText(std::string(*text)); }
  void setLines(std::shared_ptr<const LineSource> lines) override {
    std::string all;
    // Takes the whole line source at once, from position 0 over its full length.
    lines->append(0, lines->length(), all);
    setAnsiText(std::move(all));
  }
  QStringList lines() const override {
    const QString text = text_.get();
    // An empty text gives no lines rather than one empty line. "a\n" gives "a" and "".
    return text.isEmpty() ? QStringList() : text.split('\n');
  }
  qsizetype length() const override { return text_.size(); }
  // Kept inside the text, which its owner may have changed since the selection was made.
  qsizetype selStart() const override { return std::min(selStart_, length()); }
  // For example, with text length 10, selStart_ 8 and selLength_ 5, this gives 2. If the owner
  // shrinks the text to 6, it gives 0.
  qsizetype selLength() const override { return std::min(selLength_, length() - selStart()); }
  void setSelection(qsizetype start, qsizetype length) override {
    // Clamped when set, so a start past the end becomes the end and a negative length becomes 0.
    selStart_ = std::clamp<qsizetype>(start, 0, text_.size());
    selLength_ = std::clamp<qsizetype>(length, 0, text_.size() - selStart_);
  }
  QString selectionText() const override { return text_.get().mid(selStart(), selLength()); }
  // The caret ends after the inserted text with nothing selected. For example, "abcdef" with
  // selection 2,2 and "XYZ" gives "abXYZef" and selStart_ 5. It calls changed() rather than
  // replaced() so this caret is kept.
  void replaceSelection(const QString& text) override {
    const QString inserted = normalizeLineEnds(text);
    const qsizetype start = selStart();
    QString all = text_.get();
    all.replace(start, selLength(), inserted);
    text_.set(std::move(all));
    selStart_ = start + inserted.size();
    selLength_ = 0;
    changed();
  }
  CharFormat formatAt(qsizetype) const override { return {}; }
  void setSelectionFormat(const CharFormat&) override {}
  void applyFormats(std::span<const FormatRun>) override {}
  std::vector<FormatRun> formatRuns() const override { return {}; }
  qsizetype findText(const QString& what, qsizetype start, qsizetype length, int options) const override {
    return findInText(text_.get(), what, start, length, options);
  }
  // The font is only stored and returned, since nothing is drawn.
  QFont textFont() const override { return font_; }
  void setTextFont(const QFont& font) override { font_ = font; }
  void setWordWrap(bool) override {}
  void setScrollBars(ScrollBars) override {}
  void setKeepSelectionVisible(bool) override {}
  void setWantReturns(bool) override {}
  void setPopupMenu(QMenu*) override {}

 private:
  // Used by whole-text setters: the old selection means nothing in the new text.
  void replaced() {
    selStart_ = selLength_ = 0;
    changed();
  }

  Text text_;
  qsizetype selStart_ = 0;
  qsizetype selLength_ = 0;
  QFont font_;
};

}  // namespace

// The holder keeps its own Unicode text.
RichEdit* createTextHolder(QObject* parent) { return new TextHolder<OwnText>(parent, OwnText()); }

// The holder reads and writes the caller's 8-bit string, calling beforeWrite before each write.
RichEdit* createTextHolder(QObject* parent, std::string* ansiText, std::function<void()> beforeWrite) {
  return new TextHolder<AnsiText>(parent, AnsiText(ansiText, std::move(beforeWrite)));
}

}  // namespace bxl::platform
