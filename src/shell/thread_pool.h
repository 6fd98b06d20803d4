#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pelko::shell {

// Runs tasks on up to `limit` threads, each started when it is first needed. Further tasks wait their turn.
class ThreadPool {
 public:
  explicit ThreadPool(std::size_t limit) : limit_(limit) {}

  // Waits until every task has ended.
  ~ThreadPool();

  // The task must not throw.
  void post(std::function<void()> task);

 private:
  void work();

  const std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> waiting_;
  std::size_t idle_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> threads_;  // Last, so that they are joined while the rest is still there.
};

}  // namespace pelko::shell
