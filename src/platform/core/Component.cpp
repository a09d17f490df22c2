/*
 * Forwards a component's requests to its scene and engine, both reached through object_, so a call
 * that gets that far needs the component to be attached to an object. Sequences and timed calls
 * are handed over with the component as owner and a time from the game clock.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

// The lifetime block is shared and can outlast the component, so it is marked here for handles
// that still hold it.
Component::~Component() {
  markGone();
}

Scene& Component::scene() const {
  return object_->scene();
}
Engine& Component::engine() const {
  return object_->scene().engine();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the scene is told, so that the scene reads the new state; an unattached
  // component just keeps the flag.
  enabled_ = on;
  if (object_) scene().componentEnabledChanged(*this);
}

Time& Component::time() const {
  return engine().time();
}
Random& Component::random() const {
  return engine().random();
}
SettingsStore& Component::settings() const {
  return engine().settings();
}
AudioSystem& Component::audio() const {
  return engine().audio();
}
AppServices& Component::app() const {
  return engine().app();
}
DeviceInput& Component::device() const {
  return engine().device();
}
SceneObject* Component::find(std::string_view name) const {
  return scene().find(name);
}

void Component::startSequence(Sequence sequence) {
  if (!object_->activeInHierarchy() || object_->removed()) {
    // It would end at once: its owner is what keeps a sequence running.
    logWarning("startSequence: \"" + object_->name() +
               "\" is inactive or removed; the sequence does not run");
    return;
  }
  // Set before the start, which runs the sequence up to its first wait: a stopAllSequences()
  // called in that stretch would otherwise do nothing.
  ranSequences_ = true;
  scene().sequences().start(*this, std::move(sequence), time().now());
}

void Component::stopAllSequences() {
  if (ranSequences_) scene().sequences().stopOwnedBy(*this);
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
  ranInvokes_ = true;
  // The due time is absolute: a delay of 0.5 asked for at clock 12 is due at 12.5.
  scene().invoker().add(*this, std::move(name), time().now() + delay, -1, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
  ranInvokes_ = true;
  scene().invoker().add(*this, std::move(name), time().now() + delay, period, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
  if (ranInvokes_) scene().invoker().cancel(*this, name);
}
void Component::cancelInvokes() {
  if (ranInvokes_) scene().invoker().cancelAll(*this);
}
bool Component::isInvoking(std::string_view name) const {
  return ranInvokes_ && scene().invoker().isPending(*this, name);
}

}  // namespace engine
