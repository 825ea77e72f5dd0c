#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dotted.h"
#include "translation/DisplayLayout.h"

namespace bxl {
namespace {

std::string bases(std::size_t n) {
  std::string sequence;
  for (std::size_t i = 0; i < n; ++i) sequence += "ATGTAACGATGGTGATTAGC"[(i * 7 + i / 13) % 20];
  return sequence;
}

// Every match one after the other, as a search from the end of the one before finds them.
std::vector<std::size_t> naiveMatches(const std::string& text, const std::string& pattern, std::size_t from, bool ignoreCase) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
  std::vector<std::size_t> found;
  for (std::size_t at = from; at + pattern.size() <= text.size();) {
    bool match = true;
    for (std::size_t i = 0; i < pattern.size() && match; ++i)
      match = ignoreCase ? lower(text[at + i]) == lower(pattern[i]) : text[at + i] == pattern[i];
    if (match) {
      found.push_back(at);
      at += pattern.size();
    } else {
      ++at;
    }
  }
  return found;
}

ByteFold asciiFold() {
  ByteFold fold;
  for (int b = 0; b < 256; ++b) fold[std::size_t(b)] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
  return fold;
}

// The display made on demand is the display writeDisplay writes, line by line
// and stretch by stretch, for every kind, in both letter modes, at the lengths
// where blocks, numbers and the ruler change.
TEST(DisplayLayout, IsTheWrittenDisplayLineByLineAndStretchByStretch) {
  for (std::size_t length : {0, 1, 2, 5, 79, 80, 81, 160, 161, 250, 1000}) {
    const std::string sequence = bases(length);
    FrameStrings frames = translateStandard(sequence);
    for (const bool three : {false, true}) {
      if (three)
        for (std::string& frame : frames) convertToThreeLetter(frame);
      for (DisplayKind kind : {DisplayKind::AllFrames, DisplayKind::Frame1Only, DisplayKind::Frame2Only, DisplayKind::Frame3Only}) {
        const Display written = writeDisplay(kind, sequence, frames);
        const DisplayLayout layout(kind, sequence, frames);
        const std::string where = std::to_string(length) + " kind " + std::to_string(int(kind)) + (three ? " three" : "");
        ASSERT_EQ(layout.text(), written.text) << where;
        ASSERT_EQ(layout.length(), written.text.size()) << where;
        ASSERT_EQ(layout.lineCount(), written.lineStarts.size()) << where;
        for (std::size_t line = 0; line < layout.lineCount(); ++line) {
          ASSERT_EQ(layout.lineStart(line), written.lineStarts[line]) << where << " line " << line;
          const std::size_t end = line + 1 < layout.lineCount() ? written.lineStarts[line + 1] - 1 : written.text.size();
          ASSERT_EQ(layout.lineLength(line), end - written.lineStarts[line]) << where << " line " << line;
          ASSERT_EQ(layout.lineOf(end), line) << where << " line " << line;  // its line end belongs to it
        }
        for (std::size_t from = 0; from < written.text.size(); from += 37) {
          std::string stretch;
          layout.append(from, 123, stretch);
          ASSERT_EQ(stretch, written.text.substr(from, 123)) << where << " from " << from;
        }
      }
    }
  }
}

// Labelling searches the display made on demand: every match, in order, as
// the search in the written text finds them, whichever line the pattern can
// be in, a match cut by a block's end passed over.
TEST(DisplayLayout, FindsWhatASearchInTheWrittenTextFinds) {
  const std::string sequence = bases(1000);
  FrameStrings frames = translateStandard(sequence);
  FrameStrings three = frames;
  for (std::string& frame : three) convertToThreeLetter(frame);
  const ByteFold fold = asciiFold();
  const struct {
    const FrameStrings* frames;
    std::string pattern;
    bool ignoreCase;
  } cases[] = {
      {&frames, "*", true},    {&frames, "m", true},  {&frames, "M", false}, {&three, "Met", true},
      {&three, "***", false},  {&frames, dotted(".."), false}, {&frames, "ATG", true},
      {&frames, "0", false},   {&frames, " ", false}, {&frames, "|   ", false}, {&frames, " \n", false},
      {&frames, "G\n", false}, {&frames, "xyz", true},
  };
  for (const auto& c : cases) {
    for (DisplayKind kind : {DisplayKind::AllFrames, DisplayKind::Frame2Only}) {
      const DisplayLayout layout(kind, sequence, *c.frames);
      const std::string text = layout.text();
      for (std::size_t from : {std::size_t(0), std::size_t(1), std::size_t(700), text.size() / 2 + 3}) {
        std::vector<std::size_t> found;
        layout.forEachMatch(c.pattern, c.ignoreCase ? &fold : nullptr, from, [&](std::size_t at) {
          found.push_back(at);
          return true;
        });
        EXPECT_EQ(found, naiveMatches(text, c.pattern, from, c.ignoreCase))
            << c.pattern << " kind " << int(kind) << " from " << from;
      }
    }
  }
  // The caller may stop the search.
  const DisplayLayout layout(DisplayKind::AllFrames, sequence, frames);
  int calls = 0;
  layout.forEachMatch("*", nullptr, 0, [&](std::size_t) { return ++calls < 2; });
  EXPECT_EQ(calls, 2);
}

// The frames are read where they are until the layout takes its own copies;
// after that the frames may change under it.
TEST(DisplayLayout, KeepsShowingItsFramesOnceItHasItsOwn) {
  const std::string sequence = bases(200);
  FrameStrings frames = translateStandard(sequence);
  DisplayLayout layout(DisplayKind::Frame3Only, sequence, frames);
  const std::string before = layout.text();
  EXPECT_TRUE(layout.readsFrames());
  layout.keepOwnFrames();
  frames = translateStandard("ATG");
  EXPECT_EQ(layout.text(), before);
}

}  // namespace
}  // namespace bxl
