#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few helper threads for work that needs no game state: decoding pictures, opening a font.
// Nothing of the game's logic runs on them. A batch (run) is shared out with the thread
// asking, which waits for all of it; a posted job runs when a helper is free, and whoever
// waits for one can run waiting jobs itself (helpOne). The helpers start with the first job;
// where no thread can be started (a browser build without threads) posted jobs run only when
// the caller helps, and batches on the caller alone.
class WorkerPool {
  public:
    // `helpers` threads beside the caller; 0 runs everything on the caller.
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Helpers for a process that may run on `processors` processors: one fewer, and no more
    // than seven.
    static unsigned helpersFor(unsigned processors);

    // Whether any helper thread runs (starting them if they have not started yet).
    bool hasHelpers();

    // Runs job(0) .. job(count - 1) on the helpers and the calling thread, in no set order, and
    // returns once every one has finished. A job must not throw.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);

    // Queues `job` for the helpers; an urgent one goes before every job waiting. A job must not
    // throw, and must not touch what the main thread changes meanwhile.
    void post(std::function<void()> job, bool urgent = false);
    // Runs the first waiting posted job on the calling thread; false when none waits.
    bool helpOne();

  private:
    void start();
    void helperLoop();

    unsigned wanted_;
    bool started_ = false;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
};

}  // namespace eng
