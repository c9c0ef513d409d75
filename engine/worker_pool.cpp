/*
 * Queues jobs in one deque that the helper threads empty from the front, sleeping on a condition
 * variable while it is empty. A batch goes through the same deque: run posts several copies of one
 * taker at its front, then works as a taker itself, and all of them claim indices from a shared
 * atomic counter, so a quick thread simply does more. The threads start on first need and are
 * joined in the destructor.
 */
#include "engine/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>

namespace eng {

WorkerPool::WorkerPool(unsigned helpers) : wanted_(helpers) {}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, or a helper that has just tested its wait condition could miss the
        // wake-up and the join would never end.
        const std::lock_guard<std::mutex> hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned WorkerPool::helpersFor(unsigned processors) {
    // Clamping before subtracting keeps 0 from wrapping round: 0 or 1 gives 0, 4 gives 3, 16 gives
    // 7.
    return std::clamp(processors, 1u, 8u) - 1;
}

void WorkerPool::start() {
    // Set before the attempt, so a failed start is not tried again by every later post.
    started_ = true;
    try {
        while (threads_.size() < wanted_) threads_.emplace_back([this] { helperLoop(); });
    } catch (const std::system_error&) {
        // Whatever started helps; with none the caller works alone.
    }
}

bool WorkerPool::hasHelpers() {
    if (!started_) start();
    return !threads_.empty();
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count < 2 || !hasHelpers()) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    // Shared with the helpers' takers, which may start only after the batch is over: they
    // then find no index left and never touch the job.
    struct Batch {
        const std::function<void(std::size_t)>* job;
        std::size_t count;
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable done;
        std::size_t finished = 0;
    };
    auto batch = std::make_shared<Batch>();
    batch->job = &job;
    batch->count = count;
    auto take = [batch] {
        for (;;) {
            // Each index is handed out exactly once; relaxed order is enough because the mutexes
            // carry the data between threads.
            const std::size_t i = batch->next.fetch_add(1, std::memory_order_relaxed);
            if (i >= batch->count) return;
            (*batch->job)(i);
            const std::lock_guard<std::mutex> hold(batch->mutex);
            if (++batch->finished == batch->count) batch->done.notify_one();
        }
    };
    // The caller is a taker too: 3 indices with 7 helpers post only 2.
    const std::size_t takers = std::min<std::size_t>(threads_.size(), count - 1);
    for (std::size_t k = 0; k < takers; ++k) post(take, true);
    take();
    std::unique_lock<std::mutex> hold(batch->mutex);
    // The caller's own take returns once no index is left to claim, while helpers may still be
    // inside theirs; job is held by pointer, so returning earlier would leave it dangling.
    batch->done.wait(hold, [&] { return batch->finished == batch->count; });
}

void WorkerPool::post(std::function<void()> job, bool urgent) {
    if (!started_) start();
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (urgent) {
            waiting_.push_front(std::move(job));
        } else {
            waiting_.push_back(std::move(job));
        }
    }
    wake_.notify_one();
}

bool WorkerPool::helpOne() {
    std::function<void()> job;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (waiting_.empty()) return false;
        job = std::move(waiting_.front());
        waiting_.pop_front();
    }
    // Runs with the mutex released, so the job can itself post.
    job();
    return true;
}

void WorkerPool::helperLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> hold(mutex_);
            wake_.wait(hold, [&] { return stopping_ || !waiting_.empty(); });
            // Tested before the deque, so jobs still waiting at shutdown are dropped unrun.
            if (stopping_) return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        job();
    }
}

}  // namespace eng
