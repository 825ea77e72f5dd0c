#include "batch/Batch.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>


#include "batch/Commands.h"
#include "batch/InOrder.h"
#include "batch/Options.h"

namespace bxl::batch {
namespace {

// A genome-sized record grows into fresh memory, and faulting it in 4 KB pages
// costs more than translating it. The heap's first stretch gets transparent
// huge pages: a block is taken, marked and given back, and the large buffers
// that follow are carved from it (the heap keeps it, see Allocator.h). Only
// address space is taken until the buffers use it.
void useHugePagesForLargeBuffers() {
  constexpr std::size_t kStretch = std::size_t(900) << 20, kHugePage = std::size_t(2) << 20;
  char* block = static_cast<char*>(std::malloc(kStretch));
  if (!block) return;
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
  ::madvise(reinterpret_cast<void*>(start), (kStretch - (start - reinterpret_cast<std::uintptr_t>(block))) & ~(kHugePage - 1),
            MADV_HUGEPAGE);
  std::free(block);
}

template <typename Settings, typename Runner>
int runParsed(const Parsed<Settings>& parsed, Run& run, Runner runner) {
  if (const auto* help = std::get_if<Help>(&parsed)) {
    run.out.write(help->text);
    return kDone;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    run.err.write(error->message + "\n");
    return kBadUsage;
  }
  return runner(std::get<Settings>(parsed), run);
}

}  // namespace

bool isSubcommand(std::string_view word) { return word == "translate" || word == "orf" || word == "codon"; }

int run(const std::vector<std::string_view>& args, Streams& streams) {
  const std::string_view command = args.at(0);
  const std::vector<std::string_view> rest(args.begin() + 1, args.end());
  Progress progress(streams.err, streams.progress);
  Run run{command, streams.out, streams.err, progress, streams.stdinFd,
          streams.threads ? streams.threads : workerThreads()};
  if (streams.pieceBases) run.pieceBases = streams.pieceBases;
  int status = kBadUsage;
  if (command == "translate")
    status = runParsed(parseTranslate(rest), run, runTranslate);
  else if (command == "orf")
    status = runParsed(parseOrf(rest), run, runOrf);
  else if (command == "codon")
    status = runParsed(parseCodon(rest), run, runCodon);
  streams.out.flush();
  if (streams.out.failed()) {
    run.message("cannot write the output");
    status = kBadInput;
  }
  return status;
}

int runMain(int argc, char** argv) {
  // One heap for every thread, so the pieces' buffers are used again from it.
  mallopt(M_ARENA_MAX, 1);
  useHugePagesForLargeBuffers();
  FileOutput out(STDOUT_FILENO), err(STDERR_FILENO);
  Streams streams{out, err, STDIN_FILENO, err.isTerminal()};
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return run(args, streams);
}

}  // namespace bxl::batch
