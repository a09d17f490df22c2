#pragma once
// A scene: every object and component of one loaded scene, in build order, with the scene's
// physics world, UI, animations, sequences and repeating calls. Objects made during a frame
// start at the top of the next one; removals take effect for finding and handles at once and
// free memory at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Invoker.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"

namespace engine {

class Engine;
class PhysicsWorld;
class AnimationSystem;
class UiSystem;
class Button;
class DragArea;

// The player's controls that a front end drives from keys, pads and scripts, so that it names
// no object of the game: filled by the builders of the scene that has them, empty in a scene
// without them (each also reads empty once its object is removed). The device's tilt reaches
// the game through `DeviceInput::acceleration` (platform/services), which the front ends write.
struct PlayerControls {
  Ref<DragArea> joystick;  // the joystick area
  Ref<Button> fire;        // the fire button
  Ref<Button> pause;       // the pause button
};

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  // Creating. Outside a BuildScope a component added to an active object awakes at once.
  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& t, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

  // While one lives, awakes wait; when the outermost ends, every active object made during it
  // awakes in build order. Scene loads and template copies run inside one.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // Finding. By name: exact, inactive objects too, first in build order. By tag: active only.
  SceneObject* find(std::string_view name) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  std::vector<SceneObject*> roots() const;

  void remove(SceneObject& object);
  // Removes every object, as a scene load does (hooks run, handles read empty).
  void removeAll();

  // What this scene does when the application loses the player's attention (its window loses
  // focus or is minimised): set by the scene's builder, called by the front end. A scene
  // without one does nothing; the hook goes away with the scene.
  std::function<void(Scene&)> onFocusLost;
  void focusLost() {
    if (onFocusLost) onFocusLost(*this);
  }
  PlayerControls controls;
  // Whether the player is in the middle of play (a game running, not paused, not over): set by
  // the scene's builder, asked by a front end that keeps the screen awake only then.
  std::function<bool(const Scene&)> isPlaying;
  bool playing() const { return isPlaying && isPlaying(*this); }

  PhysicsWorld& physics() const { return *physics_; }
  AnimationSystem& animation() const { return *animation_; }
  UiSystem& ui() const { return *ui_; }
  SequenceRunner& sequences() { return sequences_; }
  Invoker& invoker() { return invoker_; }

  // Frame steps, called by the engine's frame loop in this order.
  void runPendingStarts();
  void runFixedUpdates();
  void runUpdates();
  void runTimers(double now);
  void flushRemovals();

  // Engine side: activation, attaching and build bookkeeping.
  void activeChanged(SceneObject& object, bool nowActive);
  void componentAttached(Component& component);
  void componentEnabledChanged(Component& component);
  // An object put under a parent: under a removed one it goes at the frame's end with it.
  void parentChanged(SceneObject& object);

 private:
  void bringUpBuilt();
  void bringUp(Component& component);
  void bringDown(Component& component);
  void queueStart(Component& component);
  void removeOrphans();
  void dropFromHookLists(const std::vector<SceneObject*>& removed);
  template <class F>
  void forEachInTree(SceneObject& root, F&& f);
  template <class F>
  void forEachActiveInTree(SceneObject& root, F&& f, bool isRoot);

  Engine* engine_;
  std::string name_;
  std::uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  std::uint64_t firstIdOfScope_ = 1;
  std::vector<SceneObject*> builtDuringScope_;
  std::vector<Component*> attachedDuringScope_;     // to objects older than the scope
  std::vector<SceneObject*> activatedDuringScope_;  // objects older than the scope
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::uint64_t> objectIds_;  // objects_' ids, in the same (rising) order
  std::vector<SceneObject*> removedThisFrame_;
  std::vector<SceneObject*> joinedRemoved_;  // put under a removed parent this frame
  std::vector<Component*> updaters_;         // those whose class overrides onUpdate, in attach order
  std::vector<Component*> fixedUpdaters_;    // and onFixedUpdate
  // Their attach serials, in the same (rising) order: a removed one is found without reading
  // the thousands that stay.
  std::vector<std::uint64_t> updaterSerials_;
  std::vector<std::uint64_t> fixedUpdaterSerials_;
  std::uint64_t nextComponentSerial_ = 1;
  std::vector<Component*> pendingStarts_;
  bool removalsPending_ = false;
  SequenceRunner sequences_;
  Invoker invoker_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<UiSystem> ui_;
};

}  // namespace engine
