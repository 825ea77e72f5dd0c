#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/RichEdit.h"
#include "platform/ScriptedDesktop.h"
#include "platform/Text8.h"
#include "platform/richtext/FormatRuns.h"
#include "platform/richtext/LineSource.h"
#include "platform/richtext/TextModel.h"

namespace bxl::platform {
namespace {

// A text made on demand from a list of lines, as the translation display is.
class ListedLines : public LineSource {
 public:
  explicit ListedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (const std::string& line : lines_) {
      starts_.push_back(total_);
      total_ += qsizetype(line.size()) + 1;
    }
    --total_;
  }
  qsizetype length() const override { return total_; }
  qsizetype lineCount() const override { return qsizetype(lines_.size()); }
  qsizetype lineStart(qsizetype line) const override { return starts_[std::size_t(line)]; }
  qsizetype lineLength(qsizetype line) const override { return qsizetype(lines_[std::size_t(line)].size()); }
  qsizetype lineOf(qsizetype position) const override {
    return qsizetype(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
  }
  qsizetype longestLine() const override { return 80; }
  void append(qsizetype position, qsizetype count, std::string& out) const override { out += whole().substr(std::size_t(position), std::size_t(count)); }
  void forEachMatch(std::string_view pattern, const ByteFold* fold, qsizetype from,
                    const std::function<bool(qsizetype)>& found) const override {
    const std::string all = whole();
    const BytePattern compiled(pattern, fold);
    for (std::size_t at = compiled.find(all, std::size_t(from)); at != std::string::npos; at = compiled.find(all, at + pattern.size()))
      if (!found(qsizetype(at))) return;
  }

 private:
  std::string whole() const {
    std::string all;
    for (const std::string& line : lines_) all += line + '\n';
    all.pop_back();
    return all;
  }
  std::vector<std::string> lines_;
  std::vector<qsizetype> starts_;
  qsizetype total_ = 0;
};

// A text of the code page is kept a byte a character; one holding a
// character the code page lacks is kept as Unicode, so a typed or pasted Greek
// letter shows as itself, while the 8-bit text the commands read has '?' there.
TEST(TextStorage, ACharacterTheCodePageLacksKeepsTheTextAsUnicode) {
  TextModel model;
  model.setText(QStringLiteral("ATG\u00E9\u00B7\nCC"));
  EXPECT_FALSE(model.isWide());
  EXPECT_EQ(model.ansiText(), "ATG\xE9\xB7\nCC");
  model.replace(3, 0, QStringLiteral("\u03B1"));  // typed: alpha
  EXPECT_TRUE(model.isWide());
  EXPECT_EQ(model.text(), QStringLiteral("ATG\u03B1\u00E9\u00B7\nCC"));
  EXPECT_EQ(model.ansiText(), "ATG?\xE9\xB7\nCC");
  EXPECT_EQ(model.lineStart(1), 7);
  model.setText(QStringLiteral("\u20ACATG"));  // the euro sign has a place in the code page
  EXPECT_FALSE(model.isWide());
  EXPECT_EQ(model.ansiText(), "\x80" "ATG");
}

// The 8-bit search finds what the toolkit's search in the same text finds, in
// every case mapping of the code page and at word edges.
TEST(TextStorage, SearchInBytesFindsWhatTheUnicodeSearchFinds) {
  const QString text = QStringLiteral("\u00C9t\u00E9 \u0160a \u0161A_b \u0178\u00FF x\u00B5 \u00DF\u00DF \u00E9t\u00E9s");
  const char* patterns[] = {"\u00E9t\u00E9", "\u00C9T\u00C9", "\u0161a", "a_b", "\u00FF", "\u00B5", "\u00DF", "x", "\u03BC", "\u017F"};
  TextModel model;
  model.setText(text);
  ASSERT_FALSE(model.isWide());
  for (const char* utf8 : patterns) {
    const QString what = QString::fromUtf8(utf8);
    for (int options : {0, int(FindMatchCase), int(FindWholeWord), FindMatchCase | FindWholeWord})
      for (qsizetype start : {0, 1, 5, 20})
        EXPECT_EQ(model.find(what, start, 100, options), findInText(text, what, start, 100, options))
            << what.toStdString() << " options " << options << " from " << start;
  }
}

// A text read where it is, shared with its owner, becomes the edit's own at the
// first edit: the owner's text never changes.
TEST(TextStorage, ASharedTextIsCopiedAtTheFirstEdit) {
  QWidget window;
  RichEdit* edit = createRichEditView(&window);
  const auto genome = std::make_shared<const std::string>("ACGTACGT");
  edit->setAnsiText(genome);
  EXPECT_EQ(edit->text(), QStringLiteral("ACGTACGT"));
  edit->setSelection(4, 0);
  edit->replaceSelection(QStringLiteral("\r\nTT"));
  EXPECT_EQ(*genome, "ACGTACGT");
  EXPECT_EQ(edit->ansiText(), "ACGT\r\nTTACGT");
  EXPECT_EQ(edit->lines(), QStringList({"ACGT", "TTACGT"}));
}

// A text made on demand reads, finds and takes marks as the same text held as
// characters; typed into, it becomes the edit's own text with its marks.
TEST(TextStorage, ATextMadeOnDemandBehavesAsTheSameTextHeld) {
  setDesktop(std::make_unique<ScriptedDesktop>(QSize(1280, 810)));
  const std::vector<std::string> lines = {"        10", "         |", "ATGTAAATGC", "M\xB7\xB7*\xB7\xB7M\xB7\xB7", " "};
  QWidget window;
  RichEdit* made = createRichEditView(&window);
  RichEdit* held = createRichEditView(&window);
  made->setLines(std::make_shared<ListedLines>(lines));
  held->setText(fromAnsi("        10\n         |\nATGTAAATGC\nM\xB7\xB7*\xB7\xB7M\xB7\xB7\n "));
  EXPECT_EQ(made->text(), held->text());
  EXPECT_EQ(made->lines(), held->lines());
  EXPECT_EQ(made->length(), held->length());
  for (const char* what : {"m", "*", "1", "TG", "C\nM"})
    for (qsizetype start : {0, 12, 30, 40})
      EXPECT_EQ(made->findText(QString::fromLatin1(what), start, 100, 0), held->findText(QString::fromLatin1(what), start, 100, 0))
          << what << " from " << start;

  for (RichEdit* edit : {made, held}) {
    EXPECT_EQ(markMatches(*edit, QStringLiteral("*"), QColor(Qt::red)), 1u);
    EXPECT_EQ(markMatches(*edit, QStringLiteral("m"), QColor(0, 128, 0)), 2u);  // not the M of ATGC's line: no m there
    edit->restyleAll([](CharFormat& format) { format.bold = false; });
  }
  const auto runsOf = [](RichEdit* edit) {
    QStringList out;
    for (const FormatRun& run : edit->formatRuns())
      out << QStringLiteral("%1,%2 %3 %4").arg(run.start).arg(run.length).arg(run.format.color.name()).arg(run.format.bold);
    return out;
  };
  EXPECT_EQ(runsOf(made), runsOf(held));
  EXPECT_EQ(runsOf(made).size(), 3);
  made->setSelection(0, 0);
  made->replaceSelection(QStringLiteral("x"));
  held->setSelection(0, 0);
  held->replaceSelection(QStringLiteral("x"));
  EXPECT_EQ(made->text(), held->text());
  EXPECT_EQ(runsOf(made), runsOf(held));
}

}  // namespace
}  // namespace bxl::platform
