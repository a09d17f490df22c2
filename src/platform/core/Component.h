#pragma once
// A behaviour attached to a scene object. The engine calls its hooks:
//   onAwake        the first time its object is active (for an active copy: during the copy)
//   onStart        once, at the top of the frame after it was created or first activated
//   onEnable/onDisable  whenever it becomes active-and-enabled, or stops being so (after awake)
//   onUpdate       each frame;   onFixedUpdate  each physics step
//   onTriggerEnter/onTriggerExit/onCollisionEnter  physics events after a step
//   onRemove       when its object is removed (handles already read empty)
// A component whose object is inactive, that is disabled, or that has not started yet gets no
// per-frame calls and no physics events. The scene calls onUpdate and onFixedUpdate only on the
// components whose class overrides them (found when the component is added), so an override
// must not rely on the base hook being called.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ComponentPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;
class Collider;
struct Collision;
class Time;
class Random;
class SettingsStore;
class AudioSystem;
class AppServices;
class DeviceInput;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Components come from the component pool (see ComponentPool.h).
  static void* operator new(std::size_t size) { return pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { pool::release(block, size); }

  virtual void onAwake() {}
  virtual void onStart() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onUpdate() {}
  virtual void onFixedUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onRemove() {}

  SceneObject& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy (and not removed).
  bool isActiveAndEnabled() const { return enabled_ && inActiveObject_ && alive_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

  // Engine services, for brevity in components.
  Time& time() const;
  Random& random() const;
  SettingsStore& settings() const;
  AudioSystem& audio() const;
  AppServices& app() const;
  DeviceInput& device() const;
  // The first object of the scene with this exact name, inactive ones included.
  SceneObject* find(std::string_view name) const;

  // Timed sequences owned by this component. Starting one runs it at once up to its first wait;
  // on an inactive or removed object it does not run at all (logged), as it would end at once.
  void startSequence(Sequence sequence);
  void stopAllSequences();

  // Repeating calls owned by this component (see Invoker).
  void invoke(std::string name, float delay, std::function<void()> fn);
  void invokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
  void cancelInvoke(std::string_view name);
  void cancelInvokes();
  bool isInvoking(std::string_view name) const;

  // The per-frame hooks a component class overrides, as a mask of these bits.
  enum Hook : std::uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2 };
  template <class T>
  static constexpr std::uint8_t hooksOf() {
    using Base = void (Component::*)();
    return (std::is_same_v<decltype(&T::onUpdate), Base> ? 0 : kHookUpdate) |
           (std::is_same_v<decltype(&T::onFixedUpdate), Base> ? 0 : kHookFixedUpdate);
  }

 private:
  friend class SceneObject;
  friend class Scene;

  // Due its per-frame hooks: what the frame loop tests, kept beside the object pointer so that
  // the loop reads one line of the component.
  bool runsEachFrame() const { return started_ && alive_ && enabled_ && inActiveObject_; }
  // Removed (or its object is): handles read empty from now on.
  void markGone() {
    alive_ = false;
    life_->alive = false;
  }

  SceneObject* object_ = nullptr;
  std::uint64_t serial_ = 0;    // attach order in its scene: finds it in the scene's hook lists
  bool alive_ = true;           // the same as life_->alive, without reaching the shared block
  bool inActiveObject_ = true;  // its object is active in the hierarchy (kept by SceneObject)
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // onEnable has run without a matching onDisable
  std::uint8_t hooks_ = 0;
  // Set once this component has started a sequence or a repeating call: removing or hiding one
  // that never did skips the search of the scene's lists.
  bool ranSequences_ = false;
  bool ranInvokes_ = false;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace engine
