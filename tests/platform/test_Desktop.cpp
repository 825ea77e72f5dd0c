#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <memory>
#include <stdexcept>

#include "platform/Desktop.h"
#include "platform/QtDesktop.h"

namespace bxl::platform {
namespace {

// A headless caller that never set a desktop gets an error naming the missing
// start-up step, never a real dialog.
TEST(Desktop, WithoutOneSetAtStartUpAskingForItFailsClearly) {
  setDesktop(nullptr);
  try {
    desktop();
    ADD_FAILURE() << "desktop() made one by itself";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("setDesktop"), std::string::npos) << error.what();
  }
  setDesktop(std::make_unique<QtDesktop>());
}

// The wait cursor nests with the commands that show it and goes when the
// outermost one is done.
TEST(Desktop, TheWaitCursorNestsAndGoes) {
  QtDesktop qt;
  qt.setBusy(true);
  qt.setBusy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  qt.setBusy(false);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  qt.setBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace bxl::platform
