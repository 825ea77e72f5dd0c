// Commands on a 10 Mb sequence under a real address-space limit, set on this
// process with setrlimit a few megabytes above what it uses: the command fails,
// the window stays exactly as it was and the user is told why.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "app/ControlDump.h"
#include "platform/ScriptedDesktop.h"
#include "sequence/Allocator.h"
#include "Changes.h"
#include "ui/TRANSLATION_Form3.h"

#if defined(__SANITIZE_ADDRESS__)
#define BXL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BXL_ADDRESS_SANITIZER 1
#endif
#endif

namespace bxl::ui {
namespace {

constexpr std::size_t kBases = 10'000'000;
constexpr std::uint64_t kRoom = 8 << 20;  // what the limit leaves above the process's size

std::string bases(std::size_t count) {
  static const char kPattern[] = "ATGAAATTTGCCTAAGGGCATTGATAGCCCGTAC";
  std::string text(count, 'A');
  for (std::size_t i = 0; i < count; ++i) text[i] = kPattern[i % (sizeof kPattern - 1)];
  return text;
}

std::uint64_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * std::uint64_t(sysconf(_SC_PAGESIZE));
}

// While it lives, the process may grow by kRoom and no more. Large blocks are
// mapped on their own and given back when freed, so what a command needs is
// new address space and not the heap's leftovers of earlier commands.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() {
    getrlimit(RLIMIT_AS, &saved_);
    mallopt(M_TOP_PAD, 0);
    malloc_trim(0);
    const rlimit limit{rlim_t(addressSpaceInUse() + kRoom), saved_.rlim_max};
    setrlimit(RLIMIT_AS, &limit);
  }
  ~AddressSpaceLimit() {
    setrlimit(RLIMIT_AS, &saved_);
    mallopt(M_TOP_PAD, int(bxl::detail::heapStep()));
  }

 private:
  rlimit saved_{};
};

struct Case {
  const char* command;
  const char* message;  // how the message the user is shown begins
};

class UnderAddressSpaceLimit : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
#ifdef BXL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    auto scripted = std::make_unique<platform::ScriptedDesktop>(QSize(1280, 810));
    desktop_ = scripted.get();
    desktop_->setPrintDir(dir_.path());
    platform::setDesktop(std::move(scripted));
    form_ = std::make_unique<TForm3>();
    form_->richEdit(QStringLiteral("RichEdit1"))->setText(QString::fromLatin1(bases(kBases)));
    form_->control<QAbstractButton>(QStringLiteral("Btn1LetterCode"))->click();
    file_ = dir_.filePath(QStringLiteral("large.txt"));
    std::ofstream(file_.toStdString()) << bases(kBases) << '\n';
    desktop_->takeLog();
  }
  // Every named control as the script driver dumps it, but a rich edit by the
  // digests of its text and formats: the display of 10 Mb would be 750,000 lines.
  QStringList window() {
    QStringList lines = app::dumpWindow(QStringLiteral("TForm3"), form_.get());
    for (QObject* control : form_->findChildren<QObject*>()) {
      if (control->objectName().isEmpty()) continue;
      const QString name = QStringLiteral("TForm3.") + control->objectName();
      if (platform::RichEdit* edit = platform::asRichEdit(control)) {
        QCryptographicHash formats(QCryptographicHash::Md5);
        for (const platform::FormatRun& run : edit->formatRuns()) {
          const platform::CharFormat& f = run.format;
          const std::int64_t values[] = {run.start, run.length, f.color.rgba(), f.bold, f.italic, f.underline, f.strikeout};
          formats.addData(QByteArrayView(reinterpret_cast<const char*>(values), sizeof values));
        }
        const std::string text = edit->ansiPlainText();
        lines << QStringLiteral("%1 text %2 formats %3 selection %4+%5 visible %6")
                     .arg(name, QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex()),
                          QString::fromLatin1(formats.result().toHex()))
                     .arg(edit->selStart())
                     .arg(edit->selLength())
                     .arg(edit->view() && edit->view()->isVisibleTo(edit->view()->parentWidget()));
      } else {
        lines << app::dumpControl(name, control);
      }
    }
    return lines;
  }

  QTemporaryDir dir_;
  QString file_;
  platform::ScriptedDesktop* desktop_ = nullptr;
  std::unique_ptr<TForm3> form_;
};

TEST_P(UnderAddressSpaceLimit, FailsCleanlyAndSaysWhy) {
  const Case& c = GetParam();
  const QStringList before = window();
  if (QLatin1String(c.command) == QLatin1String("BitOPENFILE")) desktop_->queueAnswer(file_, true);
  {
    const AddressSpaceLimit limit;
    form_->control<QAbstractButton>(QString::fromLatin1(c.command))->click();
  }
  const QStringList log = desktop_->takeLog();
  const QStringList after = window();
  const QStringList changed = test::changedLines(before, after);
  EXPECT_TRUE(changed.isEmpty()) << c.command << "\n" << changed.join('\n').toStdString();
  EXPECT_EQ(log.filter(QString::fromUtf8(c.message)).size(), 1) << log.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnderAddressSpaceLimit,
    testing::Values(Case{"Btn3LetterCode", "message \"BeXalo\" \"Not enough memory for a sequence of 10000000 bases\""},
                    Case{"BtnComplementaria", "message \"BeXalo\" \"Not enough memory for a sequence of 10000000 bases\""},
                    Case{"BtnLabelStops", "message \"BeXalo\" \"Not enough memory for a sequence of 10000000 bases\""},
                    Case{"BitOPENFILE", "large.txt: working on this file needs about "}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.command); });

}  // namespace
}  // namespace bxl::ui
