#pragma once
// Runs a sub-command as the executable would, with standard input from a
// text and the outputs kept.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "batch/Batch.h"
#include "batch/Options.h"

namespace bxl::batch {

struct Ran {
  int status = -1;
  std::string out, err;
};

// A fixture of tests/batch/files.
inline std::string fixture(std::string_view name) { return std::string(BXL_BATCH_FILES) + "/" + std::string(name); }

// A file of the test's own, removed at exit.
class TempFile {
 public:
  explicit TempFile(std::string_view content, std::string_view suffix = ".txt") {
    path_ = "/tmp/bxl_batch_test_XXXXXX" + std::string(suffix);
    const int fd = ::mkstemps(path_.data(), int(suffix.size()));
    if (fd >= 0) {
      [[maybe_unused]] const auto written = ::write(fd, content.data(), content.size());
      ::close(fd);
    }
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct RunOptions {
  std::string_view input;  // standard input
  unsigned threads = 1;
  std::size_t pieceBases = 0;
};

inline Ran runBatch(const std::vector<std::string>& args, const RunOptions& options = {}) {
  const TempFile input(options.input);
  const int stdinFd = ::open(input.path().c_str(), O_RDONLY);
  StringOutput out, err;
  Streams streams{out, err, stdinFd, false, options.threads, options.pieceBases};
  const std::vector<std::string_view> views(args.begin(), args.end());
  Ran ran;
  ran.status = run(views, streams);
  ::close(stdinFd);
  ran.out = out.text();
  ran.err = err.text();
  return ran;
}

// "{v}" in an expected text stands for the program and its version.
inline std::string versioned(std::string_view text) {
  std::string result(text);
  for (std::size_t at; (at = result.find("{v}")) != std::string::npos;) result.replace(at, 3, programVersion());
  return result;
}

}  // namespace bxl::batch
