#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>

#include "platform/ScriptedDesktop.h"
#include "ui/TRANSLATION_Form3.h"

namespace bxl::ui {
namespace {

// A desktop that notes whether the wait cursor was on when a message came.
class WatchedDesktop : public platform::ScriptedDesktop {
 public:
  WatchedDesktop() : ScriptedDesktop(QSize(1280, 810)) {}
  platform::Answer message(QWidget* parent, const QString& caption, const QString& text, platform::Buttons buttons) override {
    busyWhenAsked.push_back(busy());
    return ScriptedDesktop::message(parent, caption, text, buttons);
  }
  std::vector<bool> busyWhenAsked;
};

// Every command shows the wait cursor while it works (a chromosome's command
// may take seconds) and takes it away when it is done.
TEST(WaitCursor, IsOnWhileACommandWorksAndOffAfter) {
  auto owned = std::make_unique<WatchedDesktop>();
  WatchedDesktop& desktop = *owned;
  platform::setDesktop(std::move(owned));
  TForm3 form;
  const int before = desktop.busyPeriods();
  form.control<QAbstractButton>(QStringLiteral("Btn1LetterCode"))->click();  // empty editor: a message
  form.richEdit(QStringLiteral("RichEdit1"))->setText(QStringLiteral("ATGAAA"));
  form.control<QAbstractButton>(QStringLiteral("Btn1LetterCode"))->click();
  EXPECT_EQ(desktop.busyWhenAsked, std::vector<bool>{true});
  EXPECT_EQ(desktop.busyPeriods(), before + 2);
  EXPECT_FALSE(desktop.busy());
}

}  // namespace
}  // namespace bxl::ui
