#pragma once
// Actions handed to the main loop from any thread; they run at the input step of the next frame.
//
// Work started on another thread can be announced with `expect`: the next `runPosted` first
// waits for it to finish, so that whatever it posted runs in that frame and not in some later
// one that depends on the scheduler. Short local work only (the house advertisements use it),
// never anything that waits on a network.

#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace engine {

class MainLoop {
 public:
  MainLoop() = default;
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;
  // Work still running may post to this loop: let it finish first.
  ~MainLoop() { settle(); }

  void post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
  }
  void expect(std::shared_future<void> work) {
    std::lock_guard lock(mutex_);
    expected_.push_back(std::move(work));
  }
  void runPosted() {
    settle();
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(queue_);
    }
    for (auto& a : now) a();
  }

 private:
  // Waits for every expected piece of work, including any announced while waiting.
  void settle() {
    for (;;) {
      std::vector<std::shared_future<void>> work;
      {
        std::lock_guard lock(mutex_);
        work.swap(expected_);
      }
      if (work.empty()) return;
      for (auto& w : work) w.wait();
    }
  }

  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::shared_future<void>> expected_;
};

}  // namespace engine
