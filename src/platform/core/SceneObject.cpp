/*
 * Keeps the tree, the active flags and the transforms of scene objects. Local position, rotation
 * and scale are the stored truth; world values are derived through the parent chain, with matrix
 * and rotation cached and checked on each read by version and stamp. So a write to the local
 * transform or the parent has to raise transformVersion_, or stale world values would be served.
 * The effective active flag is pushed down from parent to children, and the scene hears of a flip
 * once the whole subtree is up to date.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id) {}

SceneObject::~SceneObject() {
  // life_ is shared, so a holder can outlive this object and still read the flag.
  life_->alive = false;
}

void SceneObject::refreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // and so is every descendant
  // Written before the recursion, because each child works out its own flag from this one.
  activeInHierarchy_ = now;
  for (const auto& c : components_) c->inActiveObject_ = now;
  for (SceneObject* child : children_) child->refreshActiveInHierarchy();
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  refreshActiveInHierarchy();
  const bool now = activeInHierarchy_;
  // Under an inactive parent, activeSelf_ changes but the effective flag stays false, and the
  // scene is not called.
  if (was != now && !removed_) scene_->activeChanged(*this, now);
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (SceneObject* c : children_)
    if (c->name_ == name && !c->removed_) return c;
  return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
  for (SceneObject* c : children_) {
    // Skips the removed child's whole subtree too.
    if (c->removed_) continue;
    if (c->name_ == name) return c;
    if (SceneObject* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void SceneObject::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  ++transformVersion_;
}

bool SceneObject::canTakeParent(const SceneObject* parent) const {
  // A cycle would keep upward walks such as isDescendantOf and worldMatrix from ever ending. A
  // null parent passes both checks.
  if (parent == this || (parent && parent->isDescendantOf(*this))) {
    logError("setParent: \"" + name_ + "\" cannot become a child of itself or of its own descendant \"" +
             parent->name_ + "\"; the parent stays");
    return false;
  }
  if (parent && parent->scene_ != scene_) {
    logError("setParent: \"" + name_ + "\" and \"" + parent->name_ + "\" belong to different scenes");
    return false;
  }
  return true;
}

void SceneObject::setParentKeepLocal(SceneObject* parent) {
  if (!canTakeParent(parent)) return;
  const bool was = activeInHierarchy_;
  // Given its current parent again, the object still leaves the list and rejoins it, ending up
  // last.
  detachFromParent();
  parent_ = parent;
  ++transformVersion_;
  if (parent) parent->children_.push_back(this);
  scene_->parentChanged(*this);
  refreshActiveInHierarchy();
  const bool now = activeInHierarchy_;
  if (was != now && !removed_) scene_->activeChanged(*this, now);
}

void SceneObject::setParentKeepWorld(SceneObject* parent) {
  // Checked here as well as in setParentKeepLocal: after a refusal there, the lines below would
  // still rescale by the refused parent.
  if (!canTakeParent(parent)) return;
  const Vec3 p = position();
  const Quat q = rotation();
  const Vec3 s = lossyScale();
  setParentKeepLocal(parent);
  const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
  // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent's scale is
  // 0, the world scale is taken undivided.
  setLocalScale(
      Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
  setRotation(q);
  setPosition(p);
}

Quat SceneObject::parentRotation() const {
  return parent_ ? parent_->rotation() : Quat(1, 0, 0, 0);
}
Mat4 SceneObject::parentMatrix() const {
  return parent_ ? parent_->localToWorld() : Mat4(1);
}

namespace {

// Stamps of computed world transforms, unique across the process: a child keeps its parent's
// stamp beside its own cached value, so that a parent recomputed since shows as a new stamp.
std::atomic<std::uint64_t> nextStamp{1};

}  // namespace

// The world matrix, computed the same way as parent * local all the way up, but cached: it is
// recomputed only when this object's transform version or its parent's world matrix changed.
const Mat4& SceneObject::worldMatrix() const {
  // Stamps start at 1, which leaves 0 to mean no parent here and never computed in the cache.
  std::uint64_t parentStamp = 0;
  if (parent_) {
    // Brings the ancestors up to date before the stamp is read. If the parent was stamped 7 and
    // has since been rebuilt as 12, the 7 kept here no longer matches and this matrix is rebuilt
    // too.
    parent_->worldMatrix();
    parentStamp = parent_->matrixCache_.stamp;
  }
  CachedMatrix& c = matrixCache_;
  if (c.stamp != 0 && c.version == transformVersion_ && c.parentStamp == parentStamp) return c.value;
  const Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
  c.value = parent_ ? parent_->matrixCache_.value * local : local;
  c.version = transformVersion_;
  c.parentStamp = parentStamp;
  c.stamp = nextStamp.fetch_add(1, std::memory_order_relaxed);
  return c.value;
}

// Likewise the world rotation, as normalize(parent * local) all the way up.
const Quat& SceneObject::worldRotation() const {
  std::uint64_t parentStamp = 0;
  if (parent_) {
    parent_->worldRotation();
    parentStamp = parent_->rotationCache_.stamp;
  }
  CachedRotation& c = rotationCache_;
  if (c.stamp != 0 && c.version == transformVersion_ && c.parentStamp == parentStamp) return c.value;
  // Normalizing at each level keeps rounding errors from growing with depth; a root returns its
  // local rotation as it is.
  c.value = parent_ ? glm::normalize(parent_->rotationCache_.value * localRotation_) : localRotation_;
  c.version = transformVersion_;
  c.parentStamp = parentStamp;
  c.stamp = nextStamp.fetch_add(1, std::memory_order_relaxed);
  return c.value;
}

Mat4 SceneObject::localToWorld() const {
  return worldMatrix();
}

Vec3 SceneObject::position() const {
  if (!parent_) return localPosition_;
  // Uses the parent's matrix alone, so reading the position after a move does not rebuild this
  // object's own matrix.
  return Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1));
}

void SceneObject::setPosition(Vec3 world) {
  localPosition_ = parent_ ? Vec3(glm::inverse(parent_->localToWorld()) * Vec4(world, 1)) : world;
  ++transformVersion_;
}

Quat SceneObject::rotation() const {
  return worldRotation();
}

void SceneObject::setRotation(Quat world) {
  localRotation_ = glm::normalize(glm::inverse(parentRotation()) * world);
  ++transformVersion_;
}

Vec3 SceneObject::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 SceneObject::transformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1));
}

void SceneObject::translate(Vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void SceneObject::rotate(Vec3 eulerDelta, Space space) {
  const Quat d = fromEuler(eulerDelta);
  if (space == Space::Self) {
    // Needs no parent: on the way through the world rotation, the parent's part would cancel out.
    localRotation_ = glm::normalize(localRotation_ * d);
    ++transformVersion_;
  } else {
    setRotation(d * rotation());
  }
}

void SceneObject::rotateAbout(Vec3 axis, float degrees, Space space) {
  const Quat d = angleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * d);
    ++transformVersion_;
  } else {
    setRotation(d * rotation());
  }
}

void SceneObject::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat d = angleAxis(degrees, axis);
  // Turns the offset from the point and adds it back: from (3,0,0) about (1,0,0), half a turn
  // around y gives (-1,0,0).
  setPosition(point + d * (position() - point));
  setRotation(d * rotation());
}

void SceneObject::lookAt(Vec3 worldPoint, Vec3 up) {
  setLookRotation(worldPoint - position(), up);
}

void SceneObject::setLookRotation(Vec3 direction, Vec3 up) {
  // Any length under 1e-9, not just exact zero, counts as having no direction.
  if (glm::length(direction) < 1e-9f) return;
  setRotation(lookRotation(direction, up));
}

void SceneObject::attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& c = *component;
  c.object_ = this;
  c.hooks_ = hooks;
  c.inActiveObject_ = activeInHierarchy_;
  // The move passes on the pointer, not the component, so c stays valid. The scene is called last
  // because it may awake the component at once, and its object and flags have to be set by then.
  components_.push_back(std::move(component));
  scene_->componentAttached(c);
}

void SceneObject::remove() {
  scene_->remove(*this);
}

}  // namespace engine
