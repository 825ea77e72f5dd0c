// Running out of memory in a main-window command: every allocation of a
// sequence's size is made to fail in turn, the first, the second and so on
// until the command runs to its end, and after each failure the window must be
// exactly as before the click, with the user told why.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string_view>

#include "app/ControlDump.h"
#include "platform/ScriptedDesktop.h"
#include "Changes.h"
#include "ui/TRANSLATION_Form3.h"

namespace {

// Armed, the allocation of at least kLarge bytes that brings the countdown to
// zero throws, as it would when the address space is exhausted.
constexpr std::size_t kLarge = 1000;
long countdown = 0;
bool injected = false;

}  // namespace

void* operator new(std::size_t size) {
  if (countdown > 0 && size >= kLarge && --countdown == 0) {
    injected = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bxl::ui {
namespace {

// 3000 bases with stops and methionines in every frame; no allocation of the
// window's own (captions, small lists) comes near kLarge bytes.
std::string sequence() {
  std::string bases;
  while (bases.size() < 3000) bases += "ATGAAATTTGCCTAAGGGCATTGATAGC";
  bases.resize(3000);
  return bases;
}

struct Case {
  const char* command;
  std::vector<const char*> before;  // clicked first, without failures
  const char* editor = nullptr;     // the editor's text, when not the sequence
  bool selectAll = false;
};

class AllOrNothing : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<platform::ScriptedDesktop>(QSize(1280, 810));
    desktop_ = scripted.get();
    desktop_->setPrintDir(dir_.path());
    platform::setDesktop(std::move(scripted));
    form_ = std::make_unique<TForm3>();
    file_ = writeFile();
  }
  void click(const char* name) {
    if (QLatin1String(name) == QLatin1String("BitOPENFILE")) desktop_->queueAnswer(file_, true);
    if (QLatin1String(name) == QLatin1String("ButtonPRINT")) desktop_->queueAnswer(QStringLiteral("OK"), false);
    form_->control<QAbstractButton>(QString::fromLatin1(name))->click();
  }
  // A document of the sequence with a red start and a bold stretch.
  QString writeFile() {
    const QString path = dir_.filePath(QStringLiteral("sequence.bxl"));
    std::ofstream out(path.toStdString());
    for (int i = 0; i < 16; ++i) out << "header\n";
    out << sequence() << "\nFont\n0-r3\n6-B4\n";
    return path;
  }
  // Every named control as the script driver dumps it: texts, selections,
  // formats, captions, states and places.
  QStringList window() {
    QStringList lines = app::dumpWindow(QStringLiteral("TForm3"), form_.get());
    for (QObject* control : form_->findChildren<QObject*>())
      if (!control->objectName().isEmpty())
        lines << app::dumpControl(QStringLiteral("TForm3.") + control->objectName(), control);
    return lines;
  }

  QTemporaryDir dir_;
  QString file_;
  platform::ScriptedDesktop* desktop_ = nullptr;
  std::unique_ptr<TForm3> form_;
};

TEST_P(AllOrNothing, LeavesTheWindowAsItWasWhereverMemoryRunsOut) {
  const Case& c = GetParam();
  platform::RichEdit* editor = form_->richEdit(QStringLiteral("RichEdit1"));
  if (QLatin1String(c.command) != QLatin1String("BitOPENFILE"))
    editor->setText(QString::fromLatin1(c.editor ? c.editor : sequence().c_str()));
  for (const char* name : c.before) click(name);
  if (c.selectAll) editor->selectAll();
  desktop_->takeLog();
  // The message speaks the window's language.
  const bool spanish = std::find(c.before.begin(), c.before.end(), std::string_view("BitEspanol")) != c.before.end();
  const QString message = spanish ? QStringLiteral("message \"BeXalo\" \"No hay memoria suficiente para una secuencia de ")
                                  : QStringLiteral("message \"BeXalo\" \"Not enough memory for a sequence of ");
  int failures = 0;
  for (long k = 1;; ++k) {
    const QStringList before = window();
    injected = false;
    countdown = k;
    click(c.command);
    countdown = 0;
    const QStringList log = desktop_->takeLog();
    if (!injected) break;
    ++failures;
    const QStringList after = window();
    const QStringList changed = test::changedLines(before, after);
    EXPECT_TRUE(changed.isEmpty()) << c.command << ": allocation " << k << "\n"
                                   << changed.join('\n').left(2000).toStdString();
    EXPECT_TRUE(log.filter(message).size() == 1)
        << c.command << ": allocation " << k << "\n" << log.join('\n').toStdString();
  }
  EXPECT_GT(failures, 0) << c.command << " made no allocation of a sequence's size";
}

const std::string kLayout = "ATGAAA TTT\r\n12 GCC" + sequence();

INSTANTIATE_TEST_SUITE_P(
    Commands, AllOrNothing,
    testing::Values(Case{"Btn1LetterCode", {"Btn3LetterCode", "BtnLabelStops"}},
                    Case{"Btn3LetterCode", {"Btn1LetterCode"}},
                    Case{"BtnSelectedText", {"Btn1LetterCode"}, nullptr, true},
                    Case{"BtnVertebrate", {"Btn1LetterCode", "Mitochondrial"}},
                    Case{"BtnMus", {"Btn3LetterCode", "Mitochondrial"}},
                    Case{"Button12", {"Btn1LetterCode"}},
                    Case{"Button11", {"BitEspanol", "Btn1LetterCode"}},
                    Case{"Button5", {"Btn1LetterCode", "Button13"}},
                    Case{"BtnLabelStops", {"Btn1LetterCode", "BtnLabelMet"}},
                    Case{"BtnLabelMet", {"Btn3LetterCode", "BtnLabelStops"}},
                    Case{"AdvSmoothButton2", {"Btn1LetterCode"}},
                    Case{"BtnComplementaria", {"Btn1LetterCode", "ButtonEDITAR"}},
                    Case{"BtnReversa", {"Btn1LetterCode", "ButtonEDITAR"}},
                    Case{"BtnRevCom", {"Btn1LetterCode", "ButtonEDITAR"}},
                    Case{"AdvSmoothButton16", {"ButtonEDITAR"}, kLayout.c_str()},
                    Case{"BitOPENFILE", {}},
                    Case{"ButtonPRINT", {"Btn1LetterCode", "BtnLabelMet"}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.command); });

}  // namespace
}  // namespace bxl::ui
