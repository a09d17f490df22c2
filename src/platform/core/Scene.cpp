#include "platform/core/Scene.h"

#include <algorithm>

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
  // Bring everything down first, so that handles read empty and subsystems let go before any
  // object or subsystem is freed.
  for (auto& o : objects_)
    if (!o->removed_) remove(*o);
  objects_.clear();
}

template <class F>
void Scene::forEachInTree(SceneObject& root, F&& f) {
  f(root);
  // Children may be re-parented by a hook; walk a copy.
  const std::vector<SceneObject*> kids = root.children_;
  for (SceneObject* c : kids) forEachInTree(*c, f);
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextId_++));
  SceneObject& o = *objects_.back();
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  if (buildDepth_ > 0) builtDuringScope_.push_back(&o);
  return o;
}

SceneObject& Scene::instantiate(const Template& t, SceneObject* parent) {
  assert(t && "instantiate: the template has no builder; give the component's template field a value");
  BuildScope scope(*this);
  SceneObject& root = create(t.name + "(Clone)", parent);
  t.build(root);
  return root;
}

SceneObject& Scene::instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) {
  BuildScope scope(*this);
  SceneObject& root = instantiate(t, parent);
  root.setPosition(position);
  root.setRotation(rotation);
  return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  std::vector<SceneObject*> built;
  built.swap(scene_.builtDuringScope_);
  for (SceneObject* o : built) {
    if (o->removed_ || !o->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) scene_.bringUp(*o->components_[i]);
  }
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
  components_.push_back(&c);
  if (buildDepth_ > 0) return;  // the scope's end brings it up
  if (c.object().activeInHierarchy()) bringUp(c);
}

// Awake once, then enable and queue the start, for an active component.
void Scene::bringUp(Component& c) {
  if (c.object().removed()) return;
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
  if (buildDepth_ > 0 && nowActive) return;  // the build scope brings it up
  forEachInTree(object, [&](SceneObject& o) {
    if (o.removed_) return;
    // A descendant that is inactive itself stays as it was.
    if (&o != &object && !o.activeSelf_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (nowActive) {
        bringUp(c);
      } else {
        bringDown(c);
        c.stopAllSequences();
      }
    }
  });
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
    for (auto& c : o.components_) {
      c->life_->alive = false;
      bringDown(*c);
      c->stopAllSequences();
      c->cancelInvokes();
      c->onRemove();
    }
  });
  removalsPending_ = true;
}

void Scene::runPendingStarts() {
  std::vector<Component*> due;
  due.swap(pendingStarts_);
  for (Component* c : due) {
    if (!c->life_->alive) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStarts_.push_back(c);  // starts once it is active and enabled
      continue;
    }
    c->startQueued_ = false;
    c->started_ = true;
    c->onStart();
  }
}

void Scene::runFixedUpdates() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->life_->alive && c->isActiveAndEnabled()) c->onFixedUpdate();
  }
}

void Scene::runUpdates() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->life_->alive && c->isActiveAndEnabled()) c->onUpdate();
  }
}

void Scene::runTimers(double now) {
  sequences_.resumeDue(now);
  invoker_.runDue(now);
}

void Scene::flushRemovals() {
  if (!removalsPending_) return;
  removalsPending_ = false;
  std::erase_if(components_, [](Component* c) { return !c->life_->alive; });
  std::erase_if(pendingStarts_, [](Component* c) { return !c->life_->alive; });
  for (auto& o : objects_)
    if (o->removed_ && o->parent_ && !o->parent_->removed_) o->detachFromParent();
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->removed_; });
}

}  // namespace engine
