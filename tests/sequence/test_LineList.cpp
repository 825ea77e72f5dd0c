#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sequence/LineList.h"
#include "sequence/SequenceFile.h"

namespace bxl {
namespace {

std::vector<std::string> linesOf(const LineList& list) { return {list.begin(), list.end()}; }

TEST(LineList, SplitsAtEveryKindOfLineEnd) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"ATG", {"ATG"}},
      {"ATG\r\nAAA\rTT\n\nTG\n", {"ATG", "AAA", "TT", "", "TG"}},
      {"\r\r\n\n", {"", "", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(linesOf(LineList(c.text)), c.lines) << c.text;
    EXPECT_EQ(linesOf(LineList::inPlace(c.text)), c.lines) << c.text;  // in the text's own buffer
  }
}

// A genome's lines are read from the editor's text they make up; the lines
// around them stay the list's own, and every line reads as before.
TEST(LineList, SharesTheStretchOfLinesThatMakesUpATextAndReadsTheSame) {
  const std::string file = ">ACGT header\nACGTAC\nGGTT\n\nCA\n>next\nTT\n";
  LineList lines(file);
  const std::vector<std::string> before = linesOf(lines);
  const std::size_t ownBefore = lines.ownBytes();
  // The header starts like the sequence but is no part of it.
  ASSERT_TRUE(lines.share(std::make_shared<const std::string>("ACGTACGGTTCA")));
  EXPECT_EQ(linesOf(lines), before);
  EXPECT_LT(lines.ownBytes(), ownBefore);
  EXPECT_EQ(lines.joined(1, 5), "ACGTACGGTTCA");
  EXPECT_FALSE(lines.share(std::make_shared<const std::string>("TT")));  // one stretch per list
  lines.pop_back();
  lines.pop_back();
  lines.pop_back();  // into the shared stretch: read on from a copy
  EXPECT_EQ(linesOf(lines), std::vector<std::string>(before.begin(), before.end() - 3));

  // A text that is no run of whole lines is not shared.
  for (const char* text : {"ACGTACGG", "CGTACGGTTCA", "ACGTACGGTTCAX", ""}) {
    LineList other(file);
    EXPECT_FALSE(other.share(std::make_shared<const std::string>(text))) << text;
    EXPECT_EQ(linesOf(other), before);
  }
}

// Lengths of every size, long lines among them, over many groups of lines:
// every line reads back, also after lines are taken off the end.
TEST(LineList, KeepsLinesOfAnyLengthInAnyNumber) {
  std::vector<std::string> expected;
  std::string text;
  for (std::size_t i = 0; i < 300; ++i) {
    const std::size_t size = (i * 37) % 7 == 0 ? 254 + i : i % 5;  // some of 254 bytes and more
    expected.push_back(std::string(size, "ACGT"[i % 4]));
    text += expected.back() + (i % 3 == 0 ? "\r\n" : "\n");
  }
  for (LineList lines : {LineList(text), LineList::inPlace(std::string(text))}) {
    ASSERT_EQ(linesOf(lines), expected);
    std::string joined;
    for (std::size_t i = 100; i < 200; ++i) joined += expected[i];
    EXPECT_EQ(lines.joined(100, 200), joined);
    std::vector<std::string> shorter = expected;
    while (shorter.size() > 120) {
      lines.pop_back();
      shorter.pop_back();
    }
    lines.push_back("TTT");
    shorter.push_back("TTT");
    EXPECT_EQ(linesOf(lines), shorter);
  }
}

// What the file reader gives: the list box's lines, equal to the file's lines.
TEST(LineList, AFileOfBlankLinesCostsAboutAByteALine) {
  std::string file(200'000, '\n');
  file += "ACGT\n";
  const SequenceFile read = readSequenceFile("blank.txt", file);
  ASSERT_EQ(read.kind, SequenceFile::Kind::Sequence);
  EXPECT_EQ(read.lines.size(), 200'001u);
  EXPECT_EQ(read.lines[200'000], "ACGT");
  EXPECT_LE(read.lines.ownBytes(), 200'001u + 200'001u / 4 + 64);
}

}  // namespace
}  // namespace bxl
