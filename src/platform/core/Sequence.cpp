/*
 * Runs coroutine sequences between frames. start takes over the coroutine's handle and runs it to
 * its first wait, run notes when it is due again, and resumeDue resumes what is due and then frees
 * what has ended. Stopping only sets a mark, because a coroutine may be stopped from inside its
 * own step.
 */
#include "platform/core/Sequence.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

SequenceRunner::~SequenceRunner() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

void SequenceRunner::start(Component& owner, Sequence sequence, double now) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  // Listed before it runs, so that it can be stopped from inside its own first step.
  entries_.push_back(std::make_unique<Entry>(Entry{h, &owner, owner.lifetime()}));
  run(*entries_.back(), now);
}

void SequenceRunner::run(Entry& entry, double now) {
  entry.executing = true;
  // Cleared so that an earlier wait is not counted again. With now at 10, a step that ends in
  // wait(5) sets wakeTime to 15.
  entry.handle.promise().waitSeconds = 0;
  entry.handle.resume();
  entry.executing = false;
  entry.wakeTime = now + entry.handle.promise().waitSeconds;
}

bool SequenceRunner::ownerCanRun(const Entry& entry) const {
  // alive is tested before owner is followed, as the component may already be gone.
  return entry.ownerLife && entry.ownerLife->alive && entry.owner->object().activeInHierarchy();
}

void SequenceRunner::stopOwnedBy(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->stopped = true;
}

void SequenceRunner::resumeDue(double now) {
  // Sequences started during this pass wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.executing || e.handle.done()) continue;
    // An owner found inactive here ends the sequence for good; it is not paused.
    if (!ownerCanRun(e)) {
      e.stopped = true;
      continue;
    }
    if (now + kClockSlack >= e.wakeTime) run(e, now);
  }
  sweep();
}

void SequenceRunner::sweep() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    // executing is tested first, since done() may be asked only of a suspended coroutine.
    if (e->executing || !(e->stopped || e->handle.done())) return false;
    e->handle.destroy();
    return true;
  });
}

std::size_t SequenceRunner::runningCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped && !e->handle.done(); }));
}

}  // namespace engine
