#pragma once
// Actions handed to the main loop from any thread; they run at the input step of the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainLoop {
 public:
  void post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
  }
  void runPosted() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(mutex_);
      now.swap(queue_);
    }
    for (auto& a : now) a();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
