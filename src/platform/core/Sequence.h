#pragma once
// Timed sequences as C++20 coroutines:
//
//   Sequence ComunJuego::RestaVidas() { ...; co_await wait(5); ... }
//   startSequence(RestaVidas());          // runs at once up to its first wait
//
// A Sequence is only a recipe until a component starts it; the component it is started on owns
// it, and it ends when that component's object is deactivated or removed, or on
// stopAllSequences(). Waits count game-clock seconds and resume between frames.

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;

class Sequence {
 public:
  struct promise_type {
    float waitSeconds = 0;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Hands the coroutine over to the runner.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// `co_await wait(s)`: resume at the first frame whose game clock is s seconds later or more.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};
inline Wait wait(float seconds) {
  return Wait{seconds};
}

// The scene's running sequences, resumed in start order.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  void start(Component& owner, Sequence sequence, double now);
  // Marks every sequence owned by `owner` as ended; frames are freed when not executing.
  void stopOwnedBy(const Component& owner);
  // Resumes the sequences whose wait is over, then frees finished and stopped ones.
  void resumeDue(double now);
  std::size_t runningCount() const;

 private:
  struct Entry {
    Sequence::Handle handle;
    const Component* owner;
    std::shared_ptr<Lifetime> ownerLife;
    double wakeTime = 0;
    bool stopped = false;
    bool executing = false;
  };
  void run(Entry& entry, double now);
  bool ownerCanRun(const Entry& entry) const;
  void sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
