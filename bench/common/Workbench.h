#pragma once
// The workbench as the window benchmarks meet it: large buffers kept mapped as
// at start, the offscreen platform, the application's style, a scripted
// desktop of a 1280 x 810 screen, and the main window shown over all of it.
#include <QApplication>
#include <memory>

#include "platform/ScriptedDesktop.h"
#include "sequence/Allocator.h"
#include "ui/Style.h"
#include "ui/TRANSLATION_Form3.h"

namespace bxl::bench {

class Workbench {
 public:
  Workbench(int& argc, char** argv) : application_(argc, argv) {
    ui::applyStyle(application_);
    auto desktop = std::make_unique<platform::ScriptedDesktop>(QSize(kWidth, kHeight));
    desktop_ = desktop.get();
    platform::setDesktop(std::move(desktop));
  }

  platform::ScriptedDesktop& desktop() { return *desktop_; }

  // The main window, made on first use and shown over the whole screen.
  ui::TForm3& mainWindow() {
    if (!window_) {
      window_ = std::make_unique<ui::TForm3>();
      window_->setGeometry(0, 0, kWidth, kHeight);
      window_->show();
      QApplication::processEvents();
    }
    return *window_;
  }

 private:
  static constexpr int kWidth = 1280, kHeight = 810;
  // Before the application exists: the heap's settings and the platform it picks.
  struct Start {
    Start() {
      keepLargeBuffersMapped();
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  } start_;
  QApplication application_;
  platform::ScriptedDesktop* desktop_ = nullptr;
  std::unique_ptr<ui::TForm3> window_;  // goes before the application
};

}  // namespace bxl::bench
