#include "ui/Controls.h"

#include <QPainter>
#include <QScrollBar>

#include "platform/Desktop.h"
#include "platform/Text8.h"

namespace bxl::ui {

Timer::Timer(QObject* parent) : QObject(parent) { connect(&timer_, &QTimer::timeout, this, &Timer::tick); }

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled && platform::desktop().timersRun())
    timer_.start();
  else
    timer_.stop();
}

LineListBox::LineListBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
}

int LineListBox::count() const { return blanks_ >= 0 ? blanks_ : int(lines_.size()); }

QString LineListBox::line(int index) const {
  if (blanks_ >= 0) return QStringLiteral(" ");
  return platform::fromAnsi(lines_[std::size_t(index)]);
}

void LineListBox::setLines(LineList lines) {
  lines_ = std::move(lines);
  blanks_ = -1;
  updateScrollBar();
}

void LineListBox::blankAll() {
  const int lines = count();
  lines_ = LineList();  // nothing of the file is kept
  blanks_ = lines;
  viewport()->update();
}

void LineListBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBar();
}

void LineListBox::updateScrollBar() {
  const int rowHeight = std::max(1, fontMetrics().height());
  const int visible = std::max(1, viewport()->height() / rowHeight);
  verticalScrollBar()->setRange(0, std::max(0, count() - visible));
  verticalScrollBar()->setPageStep(visible);
  viewport()->update();
}

void LineListBox::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  const int rowHeight = std::max(1, fontMetrics().height());
  const int ascent = fontMetrics().ascent();
  for (int row = verticalScrollBar()->value(), y = 0; row < count() && y < viewport()->height(); ++row, y += rowHeight)
    painter.drawText(2, y + ascent, line(row));
}

}  // namespace bxl::ui
