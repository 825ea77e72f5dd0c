#pragma once
// Whole genomes mean buffers of tens of megabytes, made again at every
// translation. glibc hands such blocks straight back to the system and maps
// fresh, untouched pages for the next one, and first touches of fresh pages
// cost more than the translation itself. Keeping large blocks in the heap
// lets the next translation reuse pages that are already mapped.
//
// The pages a genome first touches are many: a chromosome's session maps a
// gigabyte, and on a virtual machine each 4 KB page fault costs microseconds.
// Where the system gives transparent huge pages on request, the heap asks for
// them, so a buffer costs one fault per 2 MB. The heap grows in large steps,
// and adviseHugePages() is run again before each command, so that what a
// command allocates lies in advised memory.
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bxl {

namespace detail {
inline char*& adviseFrom() {
  static char* from = nullptr;
  return from;
}

// How far the heap grows at a step: large, but an eighth of the memory and of
// any address-space limit at most. glibc asks for the step in one piece and
// fails the allocation when it cannot have it, so a step beyond the limit
// would leave every allocation failing.
inline std::uint64_t heapStep() {
  std::uint64_t step = std::uint64_t(3) << 29;
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) step = std::min(step, std::uint64_t(pages) * std::uint64_t(pageSize) / 8);
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    step = std::min(step, std::uint64_t(limit.rlim_cur) / 8);
  return step;
}
}  // namespace detail

// Advises huge pages for the heap grown since keepLargeBuffersMapped().
inline void adviseHugePages() {
#ifdef MADV_HUGEPAGE
  char* const from = detail::adviseFrom();
  if (from == nullptr) return;
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto begin = (std::uintptr_t(from) + page - 1) & ~(page - 1);
  const auto end = std::uintptr_t(sbrk(0)) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

inline void keepLargeBuffersMapped() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // Address space, not memory: pages are mapped only when first touched.
  mallopt(M_TOP_PAD, int(detail::heapStep()));
  // The heap reaches its first large step now, advised before anything lies there.
  detail::adviseFrom() = static_cast<char*>(sbrk(0));
  std::free(std::malloc(64 << 20));
  adviseHugePages();
#endif
}

}  // namespace bxl
