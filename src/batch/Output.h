#pragma once
// Where the sub-commands write: standard output and standard error, or
// strings in the tests; texts go out in UTF-8.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace bxl::batch {

class Output {
 public:
  virtual ~Output() = default;
  virtual void write(std::string_view text) = 0;
  virtual void flush() {}
  // Whether a write failed (a full disk, a closed pipe).
  virtual bool failed() const { return false; }
  // Whether it is a terminal, where a progress line may show.
  virtual bool isTerminal() const { return false; }
};

// A file descriptor, written through a buffer of its own.
class FileOutput final : public Output {
 public:
  explicit FileOutput(int fd);
  ~FileOutput() override;
  void write(std::string_view text) override;
  void flush() override;
  bool failed() const override { return failed_; }
  bool isTerminal() const override;

 private:
  void writeOut(std::string_view text);
  int fd_;
  std::string buffer_;
  bool failed_ = false;
};

class StringOutput final : public Output {
 public:
  void write(std::string_view text) override { text_ += text; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Appends the UTF-8 form of an 8-bit (Windows-1252) text.
void appendUtf8(std::string& out, std::string_view text);
// The same written at `out`, which has room for 3 x size + 16 bytes; returns the end.
char* writeUtf8(char* out, std::string_view text);

// Bytes made for the output on a worker thread, without the zero-filling
// that growing a string does first.
class Piece {
 public:
  Piece() = default;
  explicit Piece(std::size_t room) : bytes_(std::make_unique_for_overwrite<char[]>(room)) {}
  char* data() { return bytes_.get(); }
  void end(const char* at) { size_ = std::size_t(at - bytes_.get()); }
  std::string_view text() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
};
std::string utf8(std::string_view text);
std::string utf8(std::string&& text);  // no copy for a text all ASCII

// A progress line on standard error, shown only on a terminal and redrawn a
// few times a second at most.
class Progress {
 public:
  Progress(Output& err, bool shown);
  void read(std::size_t bytes);  // input read
  void record();                 // a record done
  void finish();                 // clears the line

 private:
  void show();
  Output& err_;
  bool shown_;
  bool drawn_ = false;
  std::size_t bytes_ = 0, records_ = 0;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace bxl::batch
