#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few helper threads that share out a batch of independent jobs with the thread asking,
// which waits for the whole batch: the decoding of a scene's pictures. Nothing of the game's
// logic runs on them. The helpers start with the first batch; where no thread can be started
// (a browser build without threads) every batch runs on the caller alone.
class WorkerPool {
  public:
    // `helpers` threads beside the caller; 0 runs every batch on the caller.
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One fewer than the machine's processors, and no more than seven.
    static unsigned helpersForThisMachine();

    // Runs job(0) .. job(count - 1) on the helpers and the calling thread, in no set order, and
    // returns once every one has finished. A job must not throw.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    void start();
    void helperLoop();
    void takeJobs();

    unsigned wanted_;
    bool started_ = false;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::uint64_t batch_ = 0;
    std::size_t helpersInBatch_ = 0;
    bool stopping_ = false;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
};

}  // namespace eng
