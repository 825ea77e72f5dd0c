#include "batch/Output.h"

#include <unistd.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "sequence/Ansi.h"

namespace bxl::batch {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;

// The UTF-8 bytes of every byte of the code page, up to three in the low
// bytes of a word, and how many they are.
struct Utf8Table {
  std::array<std::uint32_t, 256> bytes{};
  std::array<std::uint8_t, 256> lengths{};
  Utf8Table() {
    for (int b = 0; b < 256; ++b) {
      const char32_t c = ansiToUnicode(static_cast<unsigned char>(b));
      std::array<unsigned char, 4> out{};
      if (c < 0x80) {
        out = {static_cast<unsigned char>(c)};
        lengths[std::size_t(b)] = 1;
      } else if (c < 0x800) {
        out = {static_cast<unsigned char>(0xC0 | (c >> 6)), static_cast<unsigned char>(0x80 | (c & 0x3F))};
        lengths[std::size_t(b)] = 2;
      } else {
        out = {static_cast<unsigned char>(0xE0 | (c >> 12)), static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)),
               static_cast<unsigned char>(0x80 | (c & 0x3F))};
        lengths[std::size_t(b)] = 3;
      }
      std::memcpy(&bytes[std::size_t(b)], out.data(), 4);
    }
  }
};

}  // namespace

FileOutput::FileOutput(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

FileOutput::~FileOutput() { flush(); }

bool FileOutput::isTerminal() const { return ::isatty(fd_) == 1; }

void FileOutput::write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferSize) flush();
  if (text.size() >= kBufferSize)
    writeOut(text);
  else
    buffer_ += text;
}

void FileOutput::flush() {
  writeOut(buffer_);
  buffer_.clear();
}

void FileOutput::writeOut(std::string_view text) {
  while (!text.empty() && !failed_) {
    const ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return;
    }
    text.remove_prefix(std::size_t(written));
  }
}

namespace {

bool ascii8(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return (word & 0x8080808080808080ull) == 0;
}

// How many bytes of a text lie beyond ASCII.
std::size_t beyondAscii(std::string_view text) {
  std::size_t count = 0, i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    // The high bits as ones in each byte, summed into the top byte by the multiplication.
    count += (((word >> 7) & 0x0101010101010101ull) * 0x0101010101010101ull) >> 56;
  }
  for (; i < text.size(); ++i) count += static_cast<unsigned char>(text[i]) >> 7;
  return count;
}

}  // namespace

namespace {

#if defined(__x86_64__)
// Eight bytes spread into UTF-8 at once, for the display's middle dots: each
// byte of U+00A0 to U+00FF becomes its two bytes, ASCII stays. For every
// pattern of which bytes lie beyond ASCII, a shuffle places byte i (ASCII, or
// the second byte of a pair) or 8 + i (the first byte of a pair) in each slot.
struct Spreads {
  alignas(16) std::array<std::array<std::uint8_t, 16>, 256> shuffles{};
  std::array<std::uint8_t, 256> lengths{};  // of the bytes written
  Spreads() {
    for (int pattern = 0; pattern < 256; ++pattern) {
      auto& shuffle = shuffles[std::size_t(pattern)];
      shuffle.fill(0x80);
      std::uint8_t slot = 0;
      for (std::uint8_t i = 0; i < 8; ++i) {
        if (pattern & (1 << i)) shuffle[slot++] = std::uint8_t(8 + i);
        shuffle[slot++] = i;
      }
      lengths[std::size_t(pattern)] = slot;
    }
  }
};

// Goes on while the bytes are ASCII or U+00A0 to U+00FF, sixteen at a time;
// returns where it stopped (at sixteen bytes holding another byte, or fewer
// than sixteen left).
__attribute__((target("ssse3"))) const unsigned char* spreadLatin1(const unsigned char* in,
                                                                    const unsigned char* end, char*& out) {
  static const Spreads spreads;
  const __m128i high = _mm_set1_epi8(char(0x80)), below = _mm_set1_epi8(0x20);
  for (; end - in >= 16; in += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const int pattern = _mm_movemask_epi8(bytes);
    if (pattern == 0) {
      std::memcpy(out, in, 16);
      out += 16;
      continue;
    }
    // 0x80 to 0x9F are the code page's own characters (the euro sign...).
    if (_mm_movemask_epi8(_mm_cmplt_epi8(_mm_xor_si128(bytes, high), below)) & pattern) break;
    const __m128i beyond = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    const __m128i second = _mm_or_si128(_mm_and_si128(bytes, _mm_set1_epi8(0x3F)), high);
    const __m128i first = _mm_add_epi8(_mm_set1_epi8(char(0xC2)),
                                       _mm_min_epu8(_mm_and_si128(bytes, _mm_set1_epi8(0x40)), _mm_set1_epi8(1)));
    const __m128i singles = _mm_or_si128(_mm_and_si128(beyond, second), _mm_andnot_si128(beyond, bytes));
    // Each half of eight: its singles in the low lanes, their first bytes in the high ones.
    const int low = pattern & 0xFF, upper = pattern >> 8;
    const __m128i lowSpread = _mm_shuffle_epi8(
        _mm_unpacklo_epi64(singles, first),
        _mm_load_si128(reinterpret_cast<const __m128i*>(spreads.shuffles[std::size_t(low)].data())));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lowSpread);
    out += spreads.lengths[std::size_t(low)];
    const __m128i upperSpread = _mm_shuffle_epi8(
        _mm_unpackhi_epi64(singles, first),
        _mm_load_si128(reinterpret_cast<const __m128i*>(spreads.shuffles[std::size_t(upper)].data())));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), upperSpread);
    out += spreads.lengths[std::size_t(upper)];
  }
  return in;
}
#endif

}  // namespace

char* writeUtf8(char* o, std::string_view text) {
  static const Utf8Table table;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = in + text.size();
  // Each character goes out as a word of four bytes, the spread as sixteen:
  // the room asked for leaves the spare bytes they need.
  const auto put = [&](unsigned char b) {
    std::memcpy(o, &table.bytes[b], 4);
    o += table.lengths[b];
  };
#if defined(__x86_64__)
  static const bool spreads = __builtin_cpu_supports("ssse3");
#else
  constexpr bool spreads = false;
#endif
  while (end - in >= 8) {
#if defined(__x86_64__)
    if (spreads) {
      in = spreadLatin1(in, end, o);
      if (end - in < 8) break;
    }
#endif
    // A group the fast ways leave: one byte at a time.
    if (ascii8(reinterpret_cast<const char*>(in))) {
      std::memcpy(o, in, 8);
      o += 8;
    } else {
      for (int j = 0; j < 8; ++j) put(in[j]);
    }
    in += 8;
  }
  while (in != end) put(*in++);
  return o;
}

void appendUtf8(std::string& out, std::string_view text) {
  // A character beyond ASCII takes two bytes, or three for the few beyond
  // U+07FF (the euro sign, curly quotes): room for three each, and the spare bytes.
  const std::size_t start = out.size();
  out.resize(start + text.size() + 2 * beyondAscii(text) + 16);
  out.resize(std::size_t(writeUtf8(out.data() + start, text) - out.data()));
}

std::string utf8(std::string_view text) {
  std::string out;
  appendUtf8(out, text);
  return out;
}

std::string utf8(std::string&& text) {
  if (beyondAscii(text) == 0) return std::move(text);
  return utf8(std::string_view(text));
}

Progress::Progress(Output& err, bool shown) : err_(err), shown_(shown), last_(std::chrono::steady_clock::now()) {}

void Progress::read(std::size_t bytes) {
  bytes_ += bytes;
  show();
}

void Progress::record() {
  ++records_;
  show();
}

void Progress::show() {
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ < std::chrono::milliseconds(250)) return;
  last_ = now;
  char line[96];
  std::snprintf(line, sizeof line, "\rbxltranslation: %zu record%s, %.1f MB read\033[K", records_,
                records_ == 1 ? "" : "s", double(bytes_) / 1e6);
  err_.write(line);
  err_.flush();
  drawn_ = true;
}

void Progress::finish() {
  if (!drawn_) return;
  err_.write("\r\033[K");
  err_.flush();
  drawn_ = false;
}

}  // namespace bxl::batch
