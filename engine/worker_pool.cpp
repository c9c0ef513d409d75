/*
 * Runs numbered jobs on helper threads and the calling thread together. run() publishes a batch
 * under the mutex, wakes the helpers and takes jobs itself, each thread drawing its next index
 * from one shared counter. The batch is over once every helper has checked out of it.
 */
#include "engine/worker_pool.h"

#include <algorithm>
#include <system_error>

namespace eng {

WorkerPool::WorkerPool(unsigned helpers) : wanted_(helpers) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned WorkerPool::helpersForThisMachine() {
    const unsigned processors = std::thread::hardware_concurrency();
    // Zero, meaning unknown, gives no helpers; 4 processors give 3 and 16 give 7, as the calling
    // thread works too.
    return std::clamp(processors, 1u, 8u) - 1;
}

void WorkerPool::start() {
    started_ = true;
    try {
        while (threads_.size() < wanted_) threads_.emplace_back([this] { helperLoop(); });
    } catch (const std::system_error&) {
        // Whatever started helps; with none the caller works alone.
    }
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (!started_) start();
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        // Every helper counts, even one that wakes to find no index left: none may still be
        // reading job_ or count_ when run() returns.
        helpersInBatch_ = threads_.size();
        ++batch_;
    }
    wake_.notify_all();
    takeJobs();
    std::unique_lock<std::mutex> hold(mutex_);
    finished_.wait(hold, [this] { return helpersInBatch_ == 0; });
    job_ = nullptr;
}

void WorkerPool::takeJobs() {
    for (;;) {
        const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
        if (i >= count_) return;
        (*job_)(i);
    }
}

void WorkerPool::helperLoop() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(mutex_);
            // Comparing batch numbers catches a batch published before this helper began to wait,
            // whose notify it missed.
            wake_.wait(hold, [&] { return stopping_ || batch_ != seen; });
            if (stopping_) return;
            seen = batch_;
        }
        takeJobs();
        const std::lock_guard<std::mutex> hold(mutex_);
        if (--helpersInBatch_ == 0) finished_.notify_one();
    }
}

}  // namespace eng
