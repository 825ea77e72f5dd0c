// A whole session on a chromosome-sized sequence, as the user meets it: the
// main window on the offscreen platform opens a generated FASTA file and runs
// every command that works on the whole sequence, each timed from the click to
// the painted window; at the end, the peak resident memory per base.
//
//   bench_session [BASES]     default 100,000,000
//
// The FASTA file (60 bases a line, random A, C, G, T from a fixed seed) is
// written next to this program once per size and reused.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "common/Timing.h"
#include "common/Workbench.h"
#include "ui/FindDialog.h"
#include "ui/TRANSLATION_Form3.h"

namespace {

using bxl::bench::millis;

// Processor time of this process (all threads), in milliseconds: on a machine
// shared with other work it varies less than the time on the clock.
double cpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::string(field).size() + 1);
  return -1;
}

QString fastaFile(long long bases) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("session-%1.fasta").arg(bases));
  const long long lines = (bases + 59) / 60;
  const std::string header = ">chrBench generated sequence of " + std::to_string(bases) + " bases\n";
  if (QFile(path).size() == qint64(header.size()) + bases + lines) return path;
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << header;
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::string line;
  for (long long done = 0; done < bases;) {
    line.clear();
    for (int i = 0; i < 60 && done < bases; ++i, ++done) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      line.push_back("ACGT"[state >> 62]);
    }
    line.push_back('\n');
    out << line;
  }
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  const long long bases = argc > 1 ? std::atoll(argv[1]) : 100'000'000;
  bxl::bench::Workbench workbench(argc, argv);
  bxl::platform::ScriptedDesktop& desktop = workbench.desktop();
  const QString path = fastaFile(bases);

  bxl::ui::TForm3& window = workbench.mainWindow();
  const long long startKb = statusKilobytes("VmRSS:");

  const auto button = [&](const char* name) { return window.control<QAbstractButton>(QString::fromLatin1(name)); };
  const auto paint = [&] {
    window.richEdit(QStringLiteral("RichEdit1"))->view()->grab();
    window.richEdit(QStringLiteral("RichEditProt"))->view()->grab();
  };
  double total = 0, totalCpu = 0;
  const auto run = [&](const char* what, const std::function<void()>& command) {
    const int waits = desktop.busyPeriods();
    const double cpuBefore = cpuMillis();
    const double ms = millis([&] {
      command();
      paint();
    });
    const double cpu = cpuMillis() - cpuBefore;
    total += ms;
    totalCpu += cpu;
    desktop.takeLog();
    const bool waitCursor = desktop.busyPeriods() > waits;
    std::printf("  %-26s %7.0f ms  (processor %7.0f ms)   resident %6lld MiB%s\n", what, ms, cpu,
                statusKilobytes("VmRSS:") / 1024, waitCursor ? "   wait cursor" : "");
    std::fflush(stdout);
  };
  const auto click = [&](const char* name) { return [&, name] { button(name)->click(); }; };

  std::printf("%lld bases, FASTA of 60 bases a line; resident at start %lld MiB\n", bases, startKb / 1024);
  run("open", [&] {
    desktop.queueAnswer(path, true);
    button("BitOPENFILE")->click();
  });
  run("1 letter code", click("Btn1LetterCode"));
  run("3 letters code", click("Btn3LetterCode"));
  run("Mitochondrial (panel)", click("Mitochondrial"));
  run("Vertebrate", click("BtnVertebrate"));
  run("Mus", click("BtnMus"));
  run("Frame 1 only", click("Button11"));
  run("All frames", click("Button5"));
  run("Label Met and Stops", click("AdvSmoothButton2"));
  run("Label stop", click("BtnLabelStops"));
  run("Label Met", click("BtnLabelMet"));
  run("Complementary", click("BtnComplementaria"));
  run("Reverse", click("BtnReversa"));
  run("Reverse & Complementary", click("BtnRevCom"));
  run("Delete other characters", click("AdvSmoothButton16"));
  run("Find to the end", [&] {
    button("AdvSmoothButton8")->click();
    auto* find = window.findChild<bxl::ui::FindDialog*>();
    find->setFindText(QStringLiteral("ACGTNACGT"));  // not in the sequence: the search runs to the end
    find->findNext();
  });
  run("1 letter code again", click("Btn1LetterCode"));

  const long long peakKb = statusKilobytes("VmHWM:");
  long long hugeKb = 0;
  {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
      if (line.rfind("AnonHugePages:", 0) == 0) hugeKb = std::atoll(line.c_str() + 14);
  }
  std::printf("in huge pages at the end: %lld MiB\n", hugeKb / 1024);
  std::printf("all commands %.0f ms (processor %.0f ms); peak resident %lld MiB = %.1f bytes a base (%.1f above the start)\n",
              total, totalCpu, peakKb / 1024, double(peakKb) * 1024 / double(bases), double(peakKb - startKb) * 1024 / double(bases));
  return 0;
}
