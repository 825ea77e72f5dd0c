/*
 * Gives the desktop services through Qt. Every modal dialog is wrapped in OrdinaryCursor, so the
 * wait cursor gives way while the user answers. A single high-resolution QPrinter is made on first
 * use and shared by the print dialog and every job, so the printer, copies and output file chosen
 * in printDialog carry over to pageCount and the print calls. printText sends file output through
 * a temporary file, shows an optional progress dialog and does the painting through Printing.cpp.
 */
#include "platform/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScreen>
#include <QTemporaryFile>
#include <QUrl>
#include <optional>

#include "platform/Printing.h"

namespace bxl::platform {

namespace {

// While a dialog asks the user something, the wait cursor of the command
// that shows it gives way to the ordinary one.
class OrdinaryCursor {
 public:
  // A non-null override cursor means setBusy is on. The arrow is pushed over it, and the
  // destructor pops only what was pushed here.
  OrdinaryCursor() : busy_(QApplication::overrideCursor() != nullptr) {
    if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~OrdinaryCursor() {
    if (busy_) QApplication::restoreOverrideCursor();
  }
  OrdinaryCursor(const OrdinaryCursor&) = delete;
  OrdinaryCursor& operator=(const OrdinaryCursor&) = delete;

 private:
  bool busy_;
};

}  // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

Answer QtDesktop::message(QWidget* parent, const QString& caption, const QString& text, Buttons buttons) {
  const OrdinaryCursor cursor;
  // Ok asks with an information icon, and YesNo asks with a question icon.
  QMessageBox box(buttons == Buttons::Ok ? QMessageBox::Information : QMessageBox::Question, caption, text,
                  buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No), parent);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Every other result, such as closing a Yes/No box without a button, comes back as Ok; Cancel
    // is never returned here.
    default: return Answer::Ok;
  }
}

std::optional<QString> QtDesktop::openFile(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
  const OrdinaryCursor cursor;
  QFileDialog dialog(parent);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(qtFileFilter(filter));
  dialog.setDefaultSuffix(defaultSuffix);
  // A cancelled dialog or an empty selection gives no path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

QPrinter& QtDesktop::printer() {
  // Made only once, so settings made in the print dialog last for every later job.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtDesktop::printerInstalled() const { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void setUpPrintDialog(QPrintDialog& dialog, const PrintDialogSetup& setup) {
  // A lastPage of 0 leaves the dialog's page numbers as Qt sets them.
  if (setup.lastPage > 0) dialog.setMinMax(setup.firstPage, setup.lastPage);
  if (setup.pageRange) dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (setup.selection) dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
}

bool QtDesktop::printDialog(QWidget* parent, const PrintDialogSetup& setup) {
  const OrdinaryCursor cursor;
  QPrintDialog dialog(&printer(), parent);
  setUpPrintDialog(dialog, setup);
  return dialog.exec() == QDialog::Accepted;
}

namespace {
void setUp(QPrinter& printer, const QString& title, Orientation orientation) {
  printer.setDocName(title);
  printer.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}
}  // namespace

int QtDesktop::pageCount(const TextPrintout& printout) {
  setUp(printer(), printout.title, printout.orientation);
  // Orientation is set before counting, because it changes the page height and so the lines per
  // page.
  return int(textPages(printer(), printout).size());
}

PrintResult QtDesktop::printText(const TextPrintout& printout) {
  QPrinter& device = printer();
  setUp(device, printout.title, printout.orientation);
  // Printing to a file: the pages go to a file beside it, which takes its
  // place only once complete, so a cancelled job leaves no part of a file.
  const QString target = device.outputFileName();
  std::optional<QTemporaryFile> partial;
  if (!target.isEmpty()) {
    // The X's are replaced to give a unique name next to the target.
    partial.emplace(target + QStringLiteral(".XXXXXX"));
    if (partial->open()) {
      // Opening creates the file under its final name; it is closed again so the printer can write
      // to that name.
      partial->close();
      device.setOutputFileName(partial->fileName());
    } else {
      partial.reset();  // a folder that takes no file: the printer fails as it would have
    }
  }
  std::optional<QProgressDialog> progress;
  if (!printout.progressText.isEmpty()) {
    // The range starts at 0 to 1; the callback sets the real maximum once the page count is known.
    progress.emplace(QString(), printout.cancelText, 0, 1, QApplication::activeWindow());
    progress->setWindowTitle(printout.title);
    progress->setWindowModality(Qt::ApplicationModal);
    // A minimum duration of 0 shows the dialog at once instead of after a delay.
    progress->setMinimumDuration(0);
  }
  const bool printed = paintTextPages(device, printout, [&](int page, int pages) {
    if (!progress) return true;
    progress->setMaximum(pages);
    progress->setLabelText(QString(printout.progressText).arg(page).arg(pages));
    progress->setValue(page - 1);  // a modal dialog lets the Cancel click through here
    // Asks the printer to drop what it was given; a spooler that only sends
    // the job once it is complete may not be able to.
    if (progress->wasCanceled()) device.abort();
    return !progress->wasCanceled();
  });
  if (partial) {
    // The printer gets the user's file name back, so the next job aims at it again.
    device.setOutputFileName(target);
    // The old target is removed first because a rename does not overwrite. If any step fails or
    // the job was cancelled, autoremove stays on and the temporary file is deleted with its
    // QTemporaryFile.
    if (printed && (!QFile::exists(target) || QFile::remove(target)) && partial->rename(target)) partial->setAutoRemove(false);
  }
  return printed ? PrintResult::Printed : PrintResult::Cancelled;
}

void QtDesktop::printImage(const QString& title, Orientation orientation, const QImage& image) {
  printer().setDocName(title);
  printer().setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  paintImagePage(printer(), image);
}

void QtDesktop::printImageAt(const QString& title, const QImage& image, const QRect& devicePixels) {
  printer().setDocName(title);
  // Orientation is left as the last job or dialog set it, since the rectangle is given in device
  // pixels.
  paintImageAt(printer(), image, devicePixels);
}

QSize QtDesktop::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Fallback size for when Qt reports no primary screen.
  return screen ? screen->geometry().size() : QSize(1280, 810);
}

QString QtDesktop::clipboardText() const { return QGuiApplication::clipboard()->text(); }
void QtDesktop::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
void QtDesktop::setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
void QtDesktop::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void QtDesktop::showException(QWidget* parent, const QString& text) {
  const OrdinaryCursor cursor;
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

// Override cursors stack, so each busy call must be matched by one call with false.
void QtDesktop::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace bxl::platform
