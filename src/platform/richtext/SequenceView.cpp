// The rich edit shown on a window: a fixed-pitch view over a TextModel that
// paints only the rows in sight, so whole genomes scroll and edit at once.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QtMath>
#include <QKeyEvent>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "platform/RichEdit.h"
#include "platform/richtext/LineSource.h"
#include "platform/richtext/TextModel.h"

namespace bxl::platform {
namespace {

// Pixel gap kept before the first column and row, and counted on both sides when the usable width
// is worked out.
constexpr int kMargin = 3;

// The vertical scroll bar counts rows, not pixels, while the horizontal one counts pixels;
// paintEvent, positionAt and ensureCaretVisible all rely on this split.
class SequenceView : public QAbstractScrollArea, public RichEdit {
 public:
  explicit SequenceView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Input methods are turned off, so text arrives only through keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    // Sets the cell size from the font before any layout runs.
    updateMetrics();
  }

  // --- RichEdit -------------------------------------------------------------
  QObject* object() override { return this; }
  QWidget* view() override { return this; }

  QString plainText() const override { return model_.text(); }
  // Every whole-text replacement goes through textReplaced: caret and anchor return to position 0
  // and onChanged runs.
  void setText(const QString& text) override {
    model_.setText(text);
    textReplaced();
  }
  std::string ansiPlainText() const override { return model_.ansiText(); }
  void setAnsiText(std::string text) override {
    model_.setAnsiText(std::move(text));
    textReplaced();
  }
  void setAnsiText(std::shared_ptr<const std::string> text) override {
    model_.setAnsiText(std::move(text));
    textReplaced();
  }
  void setAnsiText(std::shared_ptr<const std::string> text, std::span<const FormatRun> formats) override {
    model_.setAnsiText(std::move(text), formats);
    textReplaced();
  }
  void setLines(std::shared_ptr<const LineSource> lines) override {
    model_.setLines(std::move(lines));
    textReplaced();
  }
  QStringList lines() const override {
    QStringList out;
    // An empty text gives no lines rather than one empty line.
    if (model_.length() == 0) return out;
    out.reserve(model_.lineCount());
    for (qsizetype line = 0; line < model_.lineCount(); ++line) out << model_.mid(model_.lineStart(line), model_.lineLength(line));
    return out;
  }
  qsizetype length() const override { return model_.length(); }

  // The caret may lie before the anchor after a backward drag or Shift move; the selection is the
  // span between them either way.
  qsizetype selStart() const override { return std::min(anchor_, caret_); }
  qsizetype selLength() const override { return std::abs(caret_ - anchor_); }
  void setSelection(qsizetype start, qsizetype length) override {
    // Both ends are clamped into the text: start 5 and length 10 in an 8-position text give anchor
    // 5, caret 8; a negative length gives an empty selection.
    anchor_ = std::clamp<qsizetype>(start, 0, model_.length());
    caret_ = std::clamp<qsizetype>(anchor_ + std::max<qsizetype>(0, length), anchor_, model_.length());
    typingFormat_.reset();
    ensureCaretVisible();
    viewport()->update();
  }
  QString selectionText() const override { return model_.mid(selStart(), selLength()); }
  void replaceSelection(const QString& text) override {
    const qsizetype start = selStart();
    // Pasted or typed "\r\n" and "\r" become "\n", so one line end stays one position.
    const QString inserted = normalizeLineEnds(text);
    model_.replace(start, selLength(), inserted);
    // A format chosen with nothing selected covers exactly the inserted characters, and stays for
    // further typing until the caret moves.
    if (typingFormat_) model_.setFormat(start, inserted.size(), *typingFormat_);
    anchor_ = caret_ = start + inserted.size();
    // Leaves an empty selection after the inserted text, scrolls to it and runs onChanged.
    afterEdit(true);
  }

  CharFormat formatAt(qsizetype position) const override { return model_.formatAt(position); }
  void setSelectionFormat(const CharFormat& format) override {
    // With nothing selected the format is the one the next typed text takes.
    if (selLength() == 0) typingFormat_ = format;
    model_.setFormat(selStart(), selLength(), format);
    viewport()->update();
  }
  void applyFormats(std::span<const FormatRun> runs) override {
    model_.setFormats(runs);
    viewport()->update();
  }
  std::vector<FormatRun> formatRuns() const override { return model_.formatRuns(); }
  std::size_t restyleMatches(const QString& what, int options, const std::function<void(CharFormat&)>& restyle) override {
    const std::size_t found = model_.restyleMatches(what, options, restyle);
    viewport()->update();
    return found;
  }
  void restyleAll(const std::function<void(CharFormat&)>& restyle) override {
    model_.restyleAll(restyle);
    viewport()->update();
  }
  void changeFormats(const std::function<void()>& change) override {
    model_.changeFormats(change);
    viewport()->update();
  }
  qsizetype findText(const QString& what, qsizetype start, qsizetype length, int options) const override {
    return model_.find(what, start, length, options);
  }

  QFont textFont() const override { return font(); }
  void setTextFont(const QFont& font) override { setFont(font); }
  void setWordWrap(bool wrap) override {
    wrap_ = wrap;
    relayout();
  }
  void setScrollBars(ScrollBars bars) override {
    // None hides both bars, Vertical shows a vertical bar as needed, Both shows both as needed,
    // VerticalAlways keeps the vertical bar and adds a horizontal one as needed.
    setVerticalScrollBarPolicy(bars == ScrollBars::None ? Qt::ScrollBarAlwaysOff
                               : bars == ScrollBars::VerticalAlways ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(bars == ScrollBars::Both || bars == ScrollBars::VerticalAlways ? Qt::ScrollBarAsNeeded
                                                                                                : Qt::ScrollBarAlwaysOff);
  }
  void setKeepSelectionVisible(bool keep) override { keepSelection_ = keep; }
  void setWantReturns(bool want) override { wantReturns_ = want; }
  void setPopupMenu(QMenu* menu) override { popup_ = menu; }

 protected:
  // --- Qt -------------------------------------------------------------------
  void changeEvent(QEvent* event) override {
    // A new font changes the cell size, so the layout and scroll ranges are rebuilt.
    if (event->type() == QEvent::FontChange) updateMetrics();
    QAbstractScrollArea::changeEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
  }
  // Scrolling only repaints: paintEvent reads the scroll bar values itself instead of shifting
  // pixels.
  void scrollContentsBy(int, int) override { viewport()->update(); }
  void focusInEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    const qsizetype firstRow = verticalScrollBar()->value();
    const qsizetype rows = model_.rowCount();
    const int xOffset = kMargin - horizontalScrollBar()->value();
    const bool showSelection = selLength() > 0 && (hasFocus() || keepSelection_);
    const QColor selectionColor = palette().color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    const QColor selectedText = palette().color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText);
    // Cells hidden left of the viewport are skipped: with cells 8 wide and the horizontal bar at
    // 83, xOffset is -80 and drawing starts at column 10.
    const qsizetype firstColumn = std::max(0, -xOffset / charWidth_);
    // Two extra columns cover the cells cut by the left and right edges.
    const qsizetype visibleColumns = area.width() / charWidth_ + 2;
    // Rows are drawn from the first visible one down until the viewport height runs out.
    for (qsizetype row = firstRow, y = kMargin; row < rows && y < area.height(); ++row, y += lineHeight_) {
      const qsizetype start = model_.rowStart(row);
      const qsizetype length = model_.rowLength(row);
      // Without wrap a row may be a whole genome: draw only the columns in sight.
      const qsizetype from = start + std::min(firstColumn, length);
      const qsizetype to = start + std::min(length, firstColumn + visibleColumns);
      const QString shown = model_.mid(from, to - from);
      // Called once per stretch of one format inside [from, to), so each stretch is painted with
      // its own font.
      model_.forEachStretch(from, to, [&](qsizetype at, qsizetype count, const CharFormat& format) {
        const int x = xOffset + int(at - start) * charWidth_;
        // When the selection is not shown, selFrom ends up past selTo, so nothing is highlighted.
        const qsizetype selFrom = std::max(at, showSelection ? selStart() : at + count);
        const qsizetype selTo = std::min(at + count, showSelection ? selStart() + selLength() : at);
        QFont f = font();
        f.setBold(format.bold);
        f.setItalic(format.italic);
        f.setUnderline(format.underline);
        f.setStrikeOut(format.strikeout);
        painter.setFont(f);
        if (selFrom < selTo)
          painter.fillRect(QRect(xOffset + int(selFrom - start) * charWidth_, y, int(selTo - selFrom) * charWidth_, lineHeight_), selectionColor);
        drawRun(painter, x, y, QStringView(shown).mid(at - from, count), at, selFrom, selTo, format.color, selectedText);
      });
      // A selected line end shows as one cell, so empty lines in a selection can be seen.
      const qsizetype lineEnd = start + length;
      // A row that stops where its line stops ends the line; a wrapped row that stops mid-line
      // gets no end cell, nor does the text's last position.
      const qsizetype line = model_.lineOf(start);
      const bool endsLine = lineEnd == model_.lineStart(line) + model_.lineLength(line);
      if (showSelection && lineEnd < model_.length() && endsLine && lineEnd >= selStart() &&
          lineEnd < selStart() + selLength())
        painter.fillRect(QRect(xOffset + int(length) * charWidth_, y, charWidth_ / 2, lineHeight_), selectionColor);
    }
    // The caret is a 1-pixel bar in the text colour, drawn only with focus; its row is counted
    // from the first visible row.
    if (hasFocus()) {
      const auto at = model_.rowColumnOf(caret_);
      const int x = xOffset + int(at.column) * charWidth_;
      const int y = kMargin + int(at.row - firstRow) * lineHeight_;
      painter.fillRect(QRect(x, y, 1, lineHeight_), palette().color(QPalette::Text));
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const qsizetype at = positionAt(event->position().toPoint());
    typingFormat_.reset();
    caret_ = at;
    // Shift-click keeps the anchor, extending the selection to the click.
    if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = at;
    viewport()->update();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Only drags with the left button held move the caret; the view scrolls to follow it.
    if (!(event->buttons() & Qt::LeftButton)) return;
    caret_ = positionAt(event->position().toPoint());
    ensureCaretVisible();
    viewport()->update();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const qsizetype at = positionAt(event->position().toPoint());
    const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    // Grows both ways over letters, digits and '_'; a click between two non-word characters leaves
    // an empty selection there.
    qsizetype from = at, to = at;
    while (from > 0 && isWord(model_.at(from - 1))) --from;
    while (to < model_.length() && isWord(model_.at(to))) ++to;
    anchor_ = from;
    caret_ = to;
    viewport()->update();
  }
  // The menu opens without a loop of its own: its items run as it closes,
  // and whoever owns the menu can set its items up as it is about to show.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (popup_) popup_->popup(event->globalPos());
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The shortcuts of the pop-up menu's items run the window's commands.
    if (popup_) {
      // Matched before the built-in keys, so a menu item's shortcut overrides copy, paste or the
      // caret keys.
      const QKeySequence pressed(event->keyCombination());
      for (QAction* action : popup_->actions())
        if (action->shortcuts().contains(pressed)) return action->trigger();
    }
    if (event == QKeySequence::Copy) return copyToClipboard();
    if (event == QKeySequence::Cut) return cutToClipboard();
    if (event == QKeySequence::Paste) return pasteFromClipboard();
    if (event == QKeySequence::SelectAll) {
      anchor_ = 0;
      caret_ = model_.length();
      viewport()->update();
      return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const auto at = model_.rowColumnOf(caret_);
    // Page Up and Down move one row less than fits, at least one, so a row of context stays in
    // sight.
    const qsizetype page = std::max<qsizetype>(1, viewport()->height() / lineHeight_ - 1);
    switch (event->key()) {
      case Qt::Key_Left: return moveCaret(control ? wordStart(caret_) : caret_ - 1, extend);
      case Qt::Key_Right: return moveCaret(control ? wordEnd(caret_) : caret_ + 1, extend);
      // Up from the first row goes to position 0 and Down from the last row to the text's end,
      // instead of staying in the column.
      case Qt::Key_Up: return moveCaret(at.row == 0 ? 0 : model_.positionAt(at.row - 1, at.column), extend);
      case Qt::Key_Down:
        return moveCaret(at.row + 1 >= model_.rowCount() ? model_.length() : model_.positionAt(at.row + 1, at.column), extend);
      case Qt::Key_PageUp: return moveCaret(model_.positionAt(std::max<qsizetype>(0, at.row - page), at.column), extend);
      case Qt::Key_PageDown: return moveCaret(model_.positionAt(std::min(model_.rowCount() - 1, at.row + page), at.column), extend);
      case Qt::Key_Home: return moveCaret(control ? 0 : model_.rowStart(at.row), extend);
      case Qt::Key_End: return moveCaret(control ? model_.length() : model_.rowStart(at.row) + model_.rowLength(at.row), extend);
      case Qt::Key_Backspace:
        // Widens an empty selection by one character so the shared replaceSelection deletes it; at
        // the text start it replaces nothing but still runs onChanged.
        if (selLength() == 0 && caret_ > 0) anchor_ = caret_ - 1;
        return replaceSelection(QString());
      case Qt::Key_Delete:
        if (selLength() == 0 && caret_ < model_.length()) anchor_ = caret_ + 1;
        return replaceSelection(QString());
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // When Return is not wanted the event is ignored, so it goes on to the parent widget.
        if (!wantReturns_) return event->ignore();
        return replaceSelection(QStringLiteral("\n"));
      default:
        break;
    }
    const QString typed = event->text();
    // Only printable text typed without Ctrl or Alt is inserted; other keys are ignored and pass
    // to the parent.
    if (!typed.isEmpty() && !control && !(event->modifiers() & Qt::AltModifier) && typed[0].isPrint())
      return replaceSelection(typed);
    event->ignore();
  }

 private:
  void updateMetrics() {
    const QFontMetricsF metrics(font());
    // The width of 'M' is the cell width for every character; both sizes stay at least 1 because
    // positions and pixels are divided by them elsewhere.
    charWidth_ = std::max(1, qRound(metrics.horizontalAdvance(QLatin1Char('M'))));
    lineHeight_ = std::max(1, qCeil(metrics.lineSpacing()));
    relayout();
  }

  void relayout() {
    const int usable = viewport()->width() - 2 * kMargin;
    // Columns 0 when wrap is off, else as many whole cells as fit, at least one.
    model_.setColumns(wrap_ ? std::max(1, usable / charWidth_) : 0);
    const int visibleRows = std::max(1, (viewport()->height() - kMargin) / lineHeight_);
    // The bar's maximum is the first row that still fills the view: 100 rows, a viewport 163
    // pixels high and rows 16 high give 10 visible rows and a range 0 to 90.
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(0, model_.rowCount() - visibleRows)));
    verticalScrollBar()->setPageStep(visibleRows);
    verticalScrollBar()->setSingleStep(1);
    // Content width covers the longest line, both margins and one cell for the caret past its end;
    // clamped to INT_MAX for the bar's int range.
    const qsizetype contentWidth = wrap_ ? 0 : model_.longestLine() * charWidth_ + 2 * kMargin + charWidth_;
    horizontalScrollBar()->setRange(0, int(std::clamp<qsizetype>(contentWidth - viewport()->width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(charWidth_);
    viewport()->update();
  }

  void textReplaced() {
    // Unlike a typed edit, afterEdit(false) does not scroll to the caret.
    anchor_ = caret_ = 0;
    typingFormat_.reset();
    afterEdit(false);
  }

  void afterEdit(bool typed) {
    relayout();
    if (typed) ensureCaretVisible();
    changed();
  }

  qsizetype positionAt(QPoint point) const {
    // Points above the first row count as it; rows past the last one map to the end of the text.
    const qsizetype row = verticalScrollBar()->value() + std::max(0, point.y() - kMargin) / lineHeight_;
    if (row >= model_.rowCount()) return model_.length();
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    // Rounds to the nearest cell boundary: with cells 8 wide and no scroll, x 16 is 13 past the
    // margin and (13 + 4) / 8 gives column 2.
    return model_.positionAt(row, std::max(0, (x + charWidth_ / 2) / charWidth_));
  }

  void moveCaret(qsizetype to, bool extend) {
    typingFormat_.reset();
    // Every caret move drops the typing format and clamps the target, so Left at 0 and Right at
    // the end stay put.
    caret_ = std::clamp<qsizetype>(to, 0, model_.length());
    if (!extend) anchor_ = caret_;
    ensureCaretVisible();
    viewport()->update();
  }

  qsizetype wordStart(qsizetype from) const {
    while (from > 0 && !model_.at(from - 1).isLetterOrNumber()) --from;
    while (from > 0 && model_.at(from - 1).isLetterOrNumber()) --from;
    return from;
  }
  qsizetype wordEnd(qsizetype from) const {
    while (from < model_.length() && !model_.at(from).isLetterOrNumber()) ++from;
    while (from < model_.length() && model_.at(from).isLetterOrNumber()) ++from;
    return from;
  }

  void ensureCaretVisible() {
    const auto at = model_.rowColumnOf(caret_);
    QScrollBar* v = verticalScrollBar();
    const int visibleRows = std::max(1, (viewport()->height() - kMargin) / lineHeight_);
    // Scrolls by the least amount that brings the caret's row into view; horizontal scrolling
    // applies only when wrap is off.
    if (at.row < v->value()) v->setValue(int(at.row));
    else if (at.row >= v->value() + visibleRows) v->setValue(int(at.row - visibleRows + 1));
    if (!wrap_) {
      QScrollBar* h = horizontalScrollBar();
      const qsizetype x = at.column * charWidth_;
      if (x < h->value()) h->setValue(int(x));
      else if (x > h->value() + viewport()->width() - 2 * kMargin - charWidth_)
        h->setValue(int(x - viewport()->width() + 2 * kMargin + charWidth_));
    }
  }

  // One stretch of one format (its characters, from position `at`), with its
  // selected part in the selection's text colour.
  void drawRun(QPainter& painter, int x, int y, QStringView chars, qsizetype at, qsizetype selFrom, qsizetype selTo,
               const QColor& color, const QColor& selectedColor) const {
    const QFontMetrics metrics(painter.font());
    const int baseline = y + metrics.ascent();
    const qsizetype count = chars.size();
    // Each character is drawn in its own cell: glyph advances are fractional and
    // would drift from the cells the caret and the selection use.
    const auto draw = [&](qsizetype from, qsizetype to, const QColor& pen) {
      if (from >= to) return;
      painter.setPen(pen);
      for (qsizetype i = from; i < to; ++i)
        if (!chars[i - at].isSpace()) painter.drawText(x + int(i - at) * charWidth_, baseline, QString(chars[i - at]));
    };
    // Three parts in order: before the selection, inside it in the selected colour, after it; a
    // part whose bounds cross is empty.
    draw(at, std::max(at, std::min(selFrom, at + count)), color);
    draw(selFrom, selTo, selectedColor);
    draw(std::max(at, std::max(selTo, selFrom)), at + count, color);
  }

  TextModel model_;
  // anchor_ is the fixed end of the selection and caret_ the moving one.
  qsizetype anchor_ = 0;
  qsizetype caret_ = 0;
  int charWidth_ = 8;
  int lineHeight_ = 16;
  bool wrap_ = false;
  bool keepSelection_ = false;
  bool wantReturns_ = true;
  QMenu* popup_ = nullptr;
  // Format for the next inserted text, set by setSelectionFormat with an empty selection; cleared
  // by caret moves, setSelection and whole-text replacement.
  std::optional<CharFormat> typingFormat_;
};

}  // namespace

RichEdit* createRichEditView(QWidget* parent) { return new SequenceView(parent); }

}  // namespace bxl::platform
