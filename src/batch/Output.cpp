#include "batch/Output.h"

#include <unistd.h>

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
  for (; i + 8 <= text.size(); i += 8)
    if (!ascii8(text.data() + i))
      for (std::size_t j = i; j < i + 8; ++j) count += static_cast<unsigned char>(text[j]) >> 7;
  for (; i < text.size(); ++i) count += static_cast<unsigned char>(text[i]) >> 7;
  return count;
}

}  // namespace

void appendUtf8(std::string& out, std::string_view text) {
  static const Utf8Table table;
  // A character beyond ASCII takes two bytes, or three for the few beyond
  // U+07FF (the euro sign, curly quotes). Each goes out as a word of four
  // bytes, so the text gets room for three and three spare bytes.
  const std::size_t start = out.size();
  out.resize(start + text.size() + 2 * beyondAscii(text) + 3);
  char* o = out.data() + start;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = in + text.size();
  const auto put = [&](unsigned char b) {
    std::memcpy(o, &table.bytes[b], 4);
    o += table.lengths[b];
  };
  // Eight bytes at a time: copied when all are ASCII, else one by one.
  for (; end - in >= 8; in += 8) {
    if (ascii8(reinterpret_cast<const char*>(in))) {
      std::memcpy(o, in, 8);
      o += 8;
    } else {
      for (int j = 0; j < 8; ++j) put(in[j]);
    }
  }
  while (in != end) put(*in++);
  out.resize(std::size_t(o - out.data()));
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
  std::snprintf(line, sizeof line, "\rbxltranslation: %zu records, %.1f MB read\033[K", records_, double(bytes_) / 1e6);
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
