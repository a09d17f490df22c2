#pragma once
// Handles to scene objects and components. A Ref reads empty from the moment its target is
// removed (not only once it is freed), so "if it still exists" is exactly `if (ref)`.

#include <cassert>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/Log.h"

namespace engine {

// Shared between a target and every handle to it; `alive` drops to false on removal.
struct Lifetime {
  bool alive = true;
};

// Dereferencing an empty handle is a programming error in every build: say so and stop, rather
// than touch an object that is gone or going.
[[noreturn]] inline void failEmptyRef() {
  logError("Ref is empty: test it with `if (ref)` before use, the target was removed");
  std::abort();
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->lifetime() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  explicit operator bool() const { return life_ && life_->alive; }
  T* get() const { return *this ? target_ : nullptr; }
  T* operator->() const {
    if (!*this) failEmptyRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  // Calls f(target) when the target is there; otherwise logs that `what` found nothing.
  template <class F>
  void ifPresent(std::string_view what, F&& f) const {
    if (*this) {
      f(*target_);
    } else {
      logWarning(std::string(what) + ": the target is gone, call skipped");
    }
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
