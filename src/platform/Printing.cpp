/*
 * Lays out and paints print jobs on any paged device. paginate splits a run of lines into pages
 * and keeps each block of lines on one page where it fits. textPages works out lines per page from
 * the device height and the paper font's line spacing. paintTextPages draws each page's lines and
 * asks a callback before every page whether to go on. Image pages are either fitted to the page
 * with their aspect ratio kept, or stretched onto a given device rectangle.
 */
#include "platform/Printing.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace bxl::platform {
namespace {

// Window fonts are sized in screen pixels; on paper a pixel is 1/96 inch.
QFont paperFont(const QFont& font) {
  QFont printFont(font);
  // A window font of 11 pixels prints at 8.25 points; a font sized in points has no pixel size and
  // is kept as it is.
  if (font.pixelSize() > 0) printFont.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return printFont;
}

}  // namespace

std::vector<PageLines> paginate(qsizetype lines, std::span<const qsizetype> blocks, qsizetype linesPerPage) {
  // At least one line per page, so a font taller than the page still moves forward instead of
  // looping.
  linesPerPage = std::max<qsizetype>(1, linesPerPage);
  std::vector<PageLines> pages;
  PageLines page;
  const auto add = [&](qsizetype block) {
    // With 10 lines per page and 7 already placed, a block of 4 closes the page and starts the
    // next one at first + 7.
    if (page.count > 0 && page.count + block > linesPerPage) {
      pages.push_back(page);
      page = {page.first + page.count, 0};
    }
    // Only a block taller than a whole page gets here with too many lines.
    while (page.count + block > linesPerPage) {
      block -= linesPerPage;
      pages.push_back({page.first, linesPerPage});
      page = {page.first + linesPerPage, 0};
    }
    page.count += block;
  };
  qsizetype laidOut = 0;
  for (const qsizetype block : blocks) {
    // Blocks that add up to more than there are lines are cut short, and a negative block counts
    // as none.
    const qsizetype size = std::clamp<qsizetype>(block, 0, lines - laidOut);
    if (size > 0) add(size);
    laidOut += size;
  }
  // Lines not covered by any block are added one at a time, so they fill pages freely.
  for (; laidOut < lines; ++laidOut) add(1);
  if (page.count > 0) pages.push_back(page);
  return pages;
}

std::vector<PageLines> textPages(const QPagedPaintDevice& device, const TextPrintout& printout) {
  const QFontMetrics metrics(paperFont(printout.font), &device);
  const qsizetype linesPerPage = device.height() / std::max(1, metrics.lineSpacing());
  return paginate(printout.lines.size(), printout.blocks, linesPerPage);
}

bool paintTextPages(QPagedPaintDevice& device, const TextPrintout& printout,
                    const std::function<bool(int page, int pages)>& goOn) {
  const std::vector<PageLines> pages = textPages(device, printout);
  QPainter painter(&device);
  const QFont font = paperFont(printout.font);
  painter.setFont(font);
  const QFontMetrics metrics(font, &device);
  const int lineHeight = std::max(1, metrics.lineSpacing());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // A false answer stops before this page is drawn; earlier pages stay painted and the caller
    // gets false.
    if (!goOn(int(p + 1), int(pages.size()))) return false;
    if (p > 0) device.newPage();
    // The first baseline sits one ascent down, so the top line touches the top of the page.
    int y = metrics.ascent();
    for (qsizetype line = pages[p].first; line < pages[p].first + pages[p].count; ++line, y += lineHeight)
      painter.drawText(0, y, printout.lines[line]);
  }
  return true;
}

void paintImagePage(QPagedPaintDevice& device, const QImage& image) {
  if (image.isNull()) {
    QPainter painter(&device);  // the page is still made, blank
    return;
  }
  // Example: a 1000x500 image on a 4000x6000 page is fitted to 4000x2000 at the top left.
  const QSize fitted = image.size().scaled(device.width(), device.height(), Qt::KeepAspectRatio);
  paintImageAt(device, image, QRect(QPoint(0, 0), fitted));
}

void paintImageAt(QPagedPaintDevice& device, const QImage& image, const QRect& devicePixels) {
  QPainter painter(&device);
  // Drawings keep their sharp edges on paper: no lossy compression on the way.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawImage(devicePixels, image);
}

}  // namespace bxl::platform
