// Start-up: the workbench on the desktop, or a script on the offscreen platform.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>

#include "app/ScriptDriver.h"
#include "batch/Batch.h"
#include "platform/Desktop.h"
#include "platform/QtDesktop.h"
#include "platform/ScriptedDesktop.h"
#include "sequence/Allocator.h"
#include "ui/Style.h"
#include "ui/TRANSLATION_Form3.h"

namespace {

// Shown on --help, and after any argument error.
constexpr const char* kUsage =
    "usage: bxltranslation                      start the workbench\n"
    "       bxltranslation --script FILE [--screen WxH]\n"
    "                                           run a script of user actions offscreen\n"
    "       bxltranslation translate|orf|codon ...  batch mode, without a display (--help for each)\n";

// QT_QPA_PLATFORM counts as well, since it can name a platform, such as offscreen, that needs no
// desktop session.
bool hasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("BXLTranslation"));
  QApplication::setApplicationDisplayName(QStringLiteral("BXLTranslation"));
  bxl::ui::applyStyle(application);
}

int runScript(int argc, char** argv, const QString& script, QSize screen) {
  // Set before the QApplication is built, because Qt picks the platform plugin while constructing
  // it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  setUpApplication(application);
  auto desktop = std::make_unique<bxl::platform::ScriptedDesktop>(screen);
  // A reference is kept for the driver, because ownership of the desktop moves to setDesktop on
  // the next line.
  bxl::platform::ScriptedDesktop& scripted = *desktop;
  bxl::platform::setDesktop(std::move(desktop));
  // A QPointer becomes null if the script closes the window, which WA_DeleteOnClose then deletes,
  // so the later close() never touches a deleted window.
  QPointer<bxl::ui::TForm3> main = new bxl::ui::TForm3;
  main->setAttribute(Qt::WA_DeleteOnClose);
  // The window opens maximised: it covers the whole scripted screen.
  main->setGeometry(0, 0, screen.width(), screen.height());
  main->show();
  // Each line the script prints goes to standard output as UTF-8 with a newline.
  bxl::app::ScriptDriver driver(scripted, [](const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
  });
  const int status = driver.runFile(script);
  std::fflush(stdout);
  // Closed, not only deleted: closing the main window closes every window it
  // opened, which must not outlive the workspace they read. Whatever is
  // still open then ends with the script.
  if (main) main->close();
  // Carries out the deletions queued by closing before the remaining windows are listed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The loop walks a copy of the list, so deletions that change openWindows() cannot disturb it.
  for (bxl::ui::Form* window : std::vector<bxl::ui::Form*>(bxl::ui::Form::openWindows())) delete window;
  return status;
}

int runWorkbench(int argc, char** argv) {
  // Without a display the workbench does not start and the exit status is 1.
  if (!hasDisplay()) {
    std::fputs(
        "bxltranslation: no display to open the workbench on.\n"
        "Run it inside a desktop session (an X server or Wayland), or on a virtual one:\n"
        "  apt-get install xvfb && xvfb-run ./bxl run\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  setUpApplication(application);
  bxl::platform::setDesktop(std::make_unique<bxl::platform::QtDesktop>());
  try {
    bxl::ui::TForm3 main;
    // Cover the screen even where no window manager honours "maximised".
    if (const QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
    main.showMaximized();
    return application.exec();
  } catch (const std::exception& error) {
    bxl::platform::desktop().showException(nullptr, QString::fromUtf8(error.what()));
    return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Runs first of all, ahead of both batch mode and any window.
  bxl::keepLargeBuffersMapped();
  // The batch sub-commands run before, and without, any GUI application object.
  if (argc > 1 && bxl::batch::isSubcommand(argv[1])) return bxl::batch::runMain(argc, argv);
  QString script;
  // The scripted screen's size unless --screen gives another.
  QSize screen(1280, 810);
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // An option given as the last argument, with no value after it, falls through to "unknown
    // argument" and exit status 2.
    if (std::strcmp(arg, "--script") == 0 && i + 1 < argc) {
      script = QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(arg, "--screen") == 0 && i + 1 < argc) {
      // Only digits, an x and more digits are accepted: "1024x768" gives a 1024 by 768 screen.
      const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLatin1(argv[++i]));
      if (!match.hasMatch()) {
        std::fprintf(stderr, "bxltranslation: --screen takes WxH, for example 1024x768\n%s", kUsage);
        return 2;
      }
      screen = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "bxltranslation: unknown argument %s\n%s", arg, kUsage);
      return 2;
    }
  }
  // A script path selects the offscreen run; without one the desktop workbench starts.
  if (!script.isEmpty()) return runScript(argc, argv, script, screen);
  return runWorkbench(argc, argv);
}
