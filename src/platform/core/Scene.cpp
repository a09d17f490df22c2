#include "platform/core/Scene.h"

#include <algorithm>
#include <optional>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine),
      name_(std::move(name)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      animation_(std::make_unique<AnimationSystem>()),
      ui_(std::make_unique<UiSystem>(*this)) {}

Scene::~Scene() {
  removeAll();
  objects_.clear();
  objectIds_.clear();
}

void Scene::removeAll() {
  // By index: an onRemove hook may still create objects, which go down with the rest.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->removed_) remove(*objects_[i]);
}

template <class F>
void Scene::forEachInTree(SceneObject& root, F&& f) {
  f(root);
  // Children may be re-parented by a hook; walk a copy.
  const std::vector<SceneObject*> kids = root.children_;
  for (SceneObject* c : kids) forEachInTree(*c, f);
}

// Like forEachInTree, but skips every subtree whose root is inactive itself (the root given
// excepted): those objects keep their state when an ancestor changes.
template <class F>
void Scene::forEachActiveInTree(SceneObject& root, F&& f, bool isRoot) {
  if (root.removed_ || (!isRoot && !root.activeSelf_)) return;
  f(root);
  const std::vector<SceneObject*> kids = root.children_;
  for (SceneObject* c : kids) forEachActiveInTree(*c, f, false);
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
  objectIds_.push_back(nextId_);
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextId_++));
  SceneObject& o = *objects_.back();
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    o.activeInHierarchy_ = parent->activeInHierarchy_;
    parentChanged(o);
  }
  if (buildDepth_ > 0) builtDuringScope_.push_back(&o);
  return o;
}

SceneObject& Scene::instantiate(const Template& t, SceneObject* parent) {
  BuildScope scope(*this);
  SceneObject& root = create(t.name + "(Clone)", parent);
  if (t) {
    t.build(root);
  } else {
    logError("instantiate: the template \"" + t.name +
             "\" has no builder (give the component's template field a value); the copy is empty");
  }
  return root;
}

SceneObject& Scene::instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) {
  BuildScope scope(*this);
  SceneObject& root = instantiate(t, parent);
  root.setPosition(position);
  root.setRotation(rotation);
  return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  if (scene_.buildDepth_++ == 0) scene_.firstIdOfScope_ = scene_.nextId_;
}

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  scene_.bringUpBuilt();
}

// The end of the outermost build scope: objects made during it awake in build order, then
// components added to older objects, then older objects activated during it.
void Scene::bringUpBuilt() {
  std::vector<SceneObject*> built;
  built.swap(builtDuringScope_);
  std::vector<Component*> attached;
  attached.swap(attachedDuringScope_);
  std::vector<SceneObject*> activated;
  activated.swap(activatedDuringScope_);
  for (SceneObject* o : built) {
    if (o->removed_ || !o->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) bringUp(*o->components_[i]);
  }
  for (Component* c : attached)
    if (c->alive_ && c->object().activeInHierarchy()) bringUp(*c);
  for (SceneObject* o : activated)
    if (o->life_->alive && o->activeInHierarchy()) activeChanged(*o, true);
}

SceneObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->removed_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->removed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->removed_ && !o->parent_) out.push_back(o.get());
  return out;
}

void Scene::componentAttached(Component& c) {
  if (c.object().removed()) {
    c.markGone();  // goes with its object, never called
    return;
  }
  c.serial_ = nextComponentSerial_++;
  if (c.hooks_ & Component::kHookUpdate) {
    updaters_.push_back(&c);
    updaterSerials_.push_back(c.serial_);
  }
  if (c.hooks_ & Component::kHookFixedUpdate) {
    fixedUpdaters_.push_back(&c);
    fixedUpdaterSerials_.push_back(c.serial_);
  }
  if (buildDepth_ > 0) {
    // The scope's end brings it up: with its object when that was made in the scope.
    if (c.object().id_ < firstIdOfScope_) attachedDuringScope_.push_back(&c);
    return;
  }
  if (c.object().activeInHierarchy()) bringUp(c);
}

// Awake once, then enable and queue the start, for an active component. An earlier hook may
// have deactivated or removed the object meanwhile.
void Scene::bringUp(Component& c) {
  if (c.object().removed() || !c.object().activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.onAwake();
  }
  if (c.enabled_ && !c.live_ && c.isActiveAndEnabled()) {
    c.live_ = true;
    c.onEnable();
  }
  queueStart(c);
}

void Scene::bringDown(Component& c) {
  if (c.live_) {
    c.live_ = false;
    c.onDisable();
  }
}

void Scene::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void Scene::activeChanged(SceneObject& object, bool nowActive) {
  if (buildDepth_ > 0 && nowActive) {
    // The build scope brings it up at its end; objects made in the scope are brought up anyway.
    if (object.id_ < firstIdOfScope_) activatedDuringScope_.push_back(&object);
    return;
  }
  forEachActiveInTree(
      object,
      [&](SceneObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
          Component& c = *o.components_[i];
          if (nowActive) {
            bringUp(c);
          } else {
            bringDown(c);
            c.stopAllSequences();
          }
        }
      },
      true);
}

void Scene::componentEnabledChanged(Component& c) {
  if (!c.awoken_) return;
  if (c.isActiveAndEnabled()) {
    bringUp(c);
  } else {
    bringDown(c);
  }
}

void Scene::remove(SceneObject& object) {
  if (object.removed_) return;
  forEachInTree(object, [&](SceneObject& o) {
    if (o.removed_) return;
    o.removed_ = true;
    o.life_->alive = false;
    removedThisFrame_.push_back(&o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      c.markGone();
      bringDown(c);
      c.stopAllSequences();
      c.cancelInvokes();
      c.onRemove();
    }
  });
  removalsPending_ = true;
}

void Scene::runPendingStarts() {
  std::vector<Component*> due;
  due.swap(pendingStarts_);
  for (Component* c : due) {
    if (!c->alive_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStarts_.push_back(c);  // starts once it is active and enabled
      continue;
    }
    c->startQueued_ = false;
    c->started_ = true;
    c->onStart();
  }
}

// Components added during a pass (by index: the list may grow) wait for the next one; they have
// not started yet anyway.
void Scene::runFixedUpdates() {
  const std::size_t count = fixedUpdaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdaters_[i];
    if (c->runsEachFrame()) c->onFixedUpdate();
  }
}

namespace {

// Thousands of components and their objects are spread over the heap and each update first
// waits on their cache misses; asking for those a few places ahead lets several overlap.
void prefetchAhead(const std::vector<Component*>& list, std::size_t i) {
  constexpr std::size_t kComponentsAhead = 16, kObjectsAhead = 8;
  if (i + kComponentsAhead < list.size()) __builtin_prefetch(list[i + kComponentsAhead]);
  if (i + kObjectsAhead < list.size()) {
    const char* object = reinterpret_cast<const char*>(&list[i + kObjectsAhead]->object());
    __builtin_prefetch(object);
    __builtin_prefetch(object + 64);
  }
}

}  // namespace

void Scene::runUpdates() {
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    prefetchAhead(updaters_, i);
    Component* c = updaters_[i];
    if (c->runsEachFrame()) c->onUpdate();
  }
}

void Scene::runTimers(double now) {
  sequences_.resumeDue(now);
  invoker_.runDue(now);
}

void Scene::parentChanged(SceneObject& object) {
  if (object.parent_ && object.parent_->removed_ && !object.removed_) {
    joinedRemoved_.push_back(&object);
    removalsPending_ = true;
  }
}

namespace {

bool underRemoved(const SceneObject& o) {
  for (const SceneObject* a = o.parent(); a; a = a->parent())
    if (a->removed()) return true;
  return false;
}

void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (SceneObject* c : root.children()) collectTree(*c, out);
}

}  // namespace

// An object put under a removed one after that removal goes away with it, and so does everything
// below it: in creation order, as a walk of the whole scene would find them. Only what was put
// under a removed parent this frame (and its subtree) can be such an orphan.
void Scene::removeOrphans() {
  while (!joinedRemoved_.empty()) {
    std::vector<SceneObject*> candidates;
    for (SceneObject* o : joinedRemoved_) collectTree(*o, candidates);
    joinedRemoved_.clear();
    std::sort(candidates.begin(), candidates.end(),
              [](const SceneObject* a, const SceneObject* b) { return a->id() < b->id(); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (SceneObject* o : candidates)
      if (!o->removed_ && underRemoved(*o)) remove(*o);
  }
}

namespace {

// Where `key` stands in a rising list of keys, if it is there.
std::optional<std::size_t> placeOf(const std::vector<std::uint64_t>& keys, std::uint64_t key) {
  const auto at = std::lower_bound(keys.begin(), keys.end(), key);
  if (at == keys.end() || *at != key) return std::nullopt;
  return static_cast<std::size_t>(at - keys.begin());
}

// Drops the emptied entries of a list and of its parallel list of keys, keeping the order.
template <class T>
void dropEmptied(std::vector<T>& list, std::vector<std::uint64_t>& keys) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[kept] = std::move(list[i]);
    keys[kept] = keys[i];
    ++kept;
  }
  list.resize(kept);
  keys.resize(kept);
}

// Takes the components found by serial out of a hook list and its serials, keeping the order.
void dropBySerial(std::vector<Component*>& list, std::vector<std::uint64_t>& serials,
                  const std::vector<std::uint64_t>& going) {
  if (going.empty()) return;
  for (std::uint64_t serial : going)
    if (const auto at = placeOf(serials, serial)) list[*at] = nullptr;
  dropEmptied(list, serials);
}

}  // namespace

void Scene::dropFromHookLists(const std::vector<SceneObject*>& removed) {
  std::vector<std::uint64_t> updaters, fixedUpdaters;
  for (const SceneObject* o : removed)
    for (const auto& c : o->components_) {
      if (c->hooks_ & Component::kHookUpdate) updaters.push_back(c->serial_);
      if (c->hooks_ & Component::kHookFixedUpdate) fixedUpdaters.push_back(c->serial_);
    }
  dropBySerial(updaters_, updaterSerials_, updaters);
  dropBySerial(fixedUpdaters_, fixedUpdaterSerials_, fixedUpdaters);
}

// Only the objects removed this frame are visited: each is found among the scene's objects by its
// id, so the thousands that stay are not touched.
void Scene::flushRemovals() {
  if (!removalsPending_) return;
  removeOrphans();
  removalsPending_ = false;
  std::vector<SceneObject*> removed;
  removed.swap(removedThisFrame_);
  dropFromHookLists(removed);
  std::erase_if(pendingStarts_, [](const Component* c) { return !c->alive_; });
  for (SceneObject* o : removed)
    if (o->parent_ && !o->parent_->removed_) o->detachFromParent();
  std::vector<std::unique_ptr<SceneObject>> going;
  going.reserve(removed.size());
  for (SceneObject* o : removed)
    if (const auto at = placeOf(objectIds_, o->id())) going.push_back(std::move(objects_[*at]));
  dropEmptied(objects_, objectIds_);
}

}  // namespace engine
