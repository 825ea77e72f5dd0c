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

// What the file reader gives: the list box's lines, equal to the file's lines.
TEST(LineList, AFileOfBlankLinesCostsFourBytesALine) {
  std::string file(200'000, '\n');
  file += "ACGT\n";
  const SequenceFile read = readSequenceFile("blank.txt", file);
  ASSERT_EQ(read.kind, SequenceFile::Kind::Sequence);
  EXPECT_EQ(read.lines.size(), 200'001u);
  EXPECT_EQ(read.lines[200'000], "ACGT");
  EXPECT_LE(read.lines.ownBytes(), 4 * 200'001u + 64);
}

}  // namespace
}  // namespace bxl
