// Opening a file of millions of lines through the main window: 20 MB of
// blank lines and one line of bases, whose lines the window keeps. Prints the
// time from the click to the painted window and the memory the lines take.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/Timing.h"
#include "common/Workbench.h"
#include "ui/TRANSLATION_Form3.h"

namespace {

long long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  bxl::bench::Workbench workbench(argc, argv);
  bxl::platform::ScriptedDesktop& desktop = workbench.desktop();

  constexpr long long kBlankLines = 20'000'000;
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("blank-lines.txt"));
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << std::string(std::size_t(kBlankLines), '\n') << "ACGTACGTAC\n";
  }
  bxl::ui::TForm3& window = workbench.mainWindow();
  const long long before = residentKilobytes();
  desktop.queueAnswer(path, true);
  const double ms = bxl::bench::millis([&] {
    window.control<QAbstractButton>(QStringLiteral("BitOPENFILE"))->click();
    window.grab();
  });
  const long long grown = residentKilobytes() - before;
  std::printf("a file of %lld blank lines and one of bases (%.1f MB): opened in %.0f ms; resident memory grew by %lld MiB, "
              "%.1f times the file\n",
              kBlankLines, double(kBlankLines + 11) / 1e6, ms, grown / 1024, double(grown) * 1024 / double(kBlankLines + 11));
  return 0;
}
