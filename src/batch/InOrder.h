#pragma once
// Work split into numbered pieces, made on several threads and written in
// their order, so the output is the same whatever the number of threads.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bxl::batch {

// The threads a run uses: the machine's, up to eight.
inline unsigned workerThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : (n > 8 ? 8 : n);
}

// make(i) for every piece i on `threads` threads; use(made) on the calling
// thread for each piece in order. The threads run at most two pieces each
// ahead of the one being used, which bounds the memory.
template <typename Make, typename Use>
void inOrder(std::size_t pieces, unsigned threads, Make make, Use use) {
  using Made = decltype(make(std::size_t(0)));
  if (threads <= 1 || pieces <= 1) {
    for (std::size_t i = 0; i < pieces; ++i) use(make(i));
    return;
  }
  const std::size_t window = 2 * std::size_t(threads);
  std::vector<std::optional<Made>> ready(window);  // piece i waits in ready[i % window]
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0, used = 0;
  bool stop = false;
  std::exception_ptr failure;

  const auto work = [&] {
    for (;;) {
      std::size_t piece;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= pieces || next < used + window; });
        if (stop || next >= pieces) return;
        piece = next++;
      }
      std::optional<Made> text;
      try {
        text = make(piece);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        stop = true;
      }
      {
        const std::lock_guard lock(mutex);
        if (text) ready[piece % window] = std::move(text);
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);

  try {
    for (std::size_t i = 0; i < pieces; ++i) {
      Made text;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || ready[i % window].has_value(); });
        if (stop) break;
        text = std::move(*ready[i % window]);
        ready[i % window].reset();
        used = i + 1;
      }
      changed.notify_all();
      use(std::move(text));
    }
  } catch (...) {
    const std::lock_guard lock(mutex);
    if (!failure) failure = std::current_exception();
    stop = true;
  }
  {
    const std::lock_guard lock(mutex);
    stop = true;
  }
  changed.notify_all();
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace bxl::batch
