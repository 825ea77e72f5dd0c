#pragma once
// Work split into numbered pieces, made on several threads and written in
// their order, so the output is the same whatever the number of threads.
#include <cstddef>
#include <deque>
#include <future>
#include <string>
#include <thread>

namespace bxl::batch {

// The threads a run uses: the machine's, up to eight.
inline unsigned workerThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : (n > 8 ? 8 : n);
}

// make(i) for every piece i, at most `threads` at a time on threads of their
// own; use(text) on the calling thread for each piece in order. At most
// `threads` pieces wait to be used, which bounds the memory.
template <typename Make, typename Use>
void inOrder(std::size_t pieces, unsigned threads, Make make, Use use) {
  if (threads <= 1 || pieces <= 1) {
    for (std::size_t i = 0; i < pieces; ++i) use(make(i));
    return;
  }
  std::deque<std::future<std::string>> running;
  std::size_t next = 0;
  while (next < pieces || !running.empty()) {
    while (next < pieces && running.size() < threads) running.push_back(std::async(std::launch::async, make, next++));
    std::string text = running.front().get();
    running.pop_front();
    use(std::move(text));
  }
}

}  // namespace bxl::batch
