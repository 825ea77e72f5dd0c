#include <gtest/gtest.h>

#include <random>

#include "batch/Output.h"
#include "sequence/Ansi.h"

namespace bxl::batch {
namespace {

// Each character on its own, the plain way.
std::string plainUtf8(std::string_view text) {
  std::string out;
  for (char byte : text) {
    const char32_t c = ansiToUnicode(static_cast<unsigned char>(byte));
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Texts of display cells, the code page's own characters (0x80 to 0x9F) and
// Latin-1 letters, at every length and alignment the eight-byte steps meet.
TEST(Utf8, WritesEveryCharacterOfTheCodePage) {
  std::mt19937 random(1);
  const std::string alphabets[] = {"M\xB7\xB7K\xB7\xB7*\xB7\xB7", std::string("AC GT|\n") + "\x80\x8A\x9F\xA0\xB7\xE9\xFF"};
  for (int round = 0; round < 400; ++round) {
    const std::string& letters = alphabets[round % 2];
    std::string text(random() % 70, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    std::string out = "head";
    appendUtf8(out, text);
    EXPECT_EQ(out, "head" + plainUtf8(text)) << round;
  }
  std::string all;
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(utf8(all + all), plainUtf8(all + all));
}

}  // namespace
}  // namespace bxl::batch
