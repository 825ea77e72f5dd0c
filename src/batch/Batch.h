#pragma once
// Batch mode: the sub-commands of the executable, "bxltranslation translate",
// "orf" and "codon". They read files or standard input and write standard
// output with no display and no GUI application object, so they run on a
// headless server.
#include <string_view>
#include <vector>

#include "batch/Output.h"

namespace bxl::batch {

bool isSubcommand(std::string_view word);

// Where a run reads and writes; the tests give their own.
struct Streams {
  Output& out;
  Output& err;
  int stdinFd = 0;
  bool progress = false;  // a progress line on `err`
  unsigned threads = 0;   // 0: the machine's
  std::size_t pieceBases = 0;  // 0: the default size of the pieces worked on side by side
};

// `args` starts with the sub-command. Returns the exit status: 0, 1 for bad
// input, 2 for bad usage.
int run(const std::vector<std::string_view>& args, Streams& streams);

// From main(): argv[1] is the sub-command; the real standard streams.
int runMain(int argc, char** argv);

}  // namespace bxl::batch
