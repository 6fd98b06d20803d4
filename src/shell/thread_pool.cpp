/*
 * Workers share one queue under one mutex and empty it before they end.
 */
#include "shell/thread_pool.h"

namespace pelko::shell {

ThreadPool::~ThreadPool() {
  const std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

void ThreadPool::post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  // Waiting tasks already claim the idle threads: with one idle and one waiting, a second thread
  // starts.
  if (waiting_.size() >= idle_ && threads_.size() < limit_) threads_.emplace_back([this] { work(); });
  waiting_.push_back(std::move(task));
  changed_.notify_one();
}

void ThreadPool::work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    ++idle_;
    changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    --idle_;
    // Only closing wakes a worker to an empty queue.
    if (waiting_.empty()) return;
    const auto task = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    task();
  }
}

}  // namespace pelko::shell
