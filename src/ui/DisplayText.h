#pragma once
// The translation display as the display edit shows it: its lines made on
// demand from the nucleotide line and the workspace's frames.
#include "platform/richtext/LineSource.h"
#include "translation/DisplayLayout.h"

namespace bxl::ui {

class DisplayText final : public platform::LineSource {
 public:
  explicit DisplayText(DisplayLayout layout) : layout_(std::move(layout)) {}

  DisplayLayout& layout() { return layout_; }

  qsizetype length() const override { return qsizetype(layout_.length()); }
  qsizetype lineCount() const override { return qsizetype(layout_.lineCount()); }
  qsizetype lineStart(qsizetype line) const override { return qsizetype(layout_.lineStart(std::size_t(line))); }
  qsizetype lineLength(qsizetype line) const override { return qsizetype(layout_.lineLength(std::size_t(line))); }
  qsizetype lineOf(qsizetype position) const override { return qsizetype(layout_.lineOf(std::size_t(position))); }
  qsizetype longestLine() const override { return qsizetype(layout_.longestLine()); }
  void append(qsizetype position, qsizetype count, std::string& out) const override {
    layout_.append(std::size_t(position), std::size_t(count), out);
  }
  void forEachMatch(std::string_view pattern, const ByteFold* fold, qsizetype from,
                    const std::function<bool(qsizetype)>& found) const override {
    layout_.forEachMatch(pattern, fold, std::size_t(from), [&found](std::size_t at) { return found(qsizetype(at)); });
  }

 private:
  DisplayLayout layout_;
};

}  // namespace bxl::ui
