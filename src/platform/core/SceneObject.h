#pragma once
// A scene object: name, tag, active flag, parent and children, a transform and its components.
// The scene owns every object; code keeps Ref<SceneObject> handles, never raw pointers across
// calls. Transform conventions are those of Math.h.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Scene;

enum class Space { Self, World };

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name, std::uint64_t id);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  // Identity.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  std::uint64_t id() const { return id_; }  // build order
  Scene& scene() const { return *scene_; }

  // Activation: hide and show. Inactive objects keep readable, writable transforms.
  bool activeSelf() const { return activeSelf_; }
  // Active itself and under active parents; kept up to date on every change of either.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy. Child order is stable; re-parenting appends last. children(), childCount() and
  // child(i) still list a child removed this frame until the frame ends (so a loop that removes
  // children by index sees them all); findChild and findDescendant skip it.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const;
  SceneObject* findChild(std::string_view name) const;  // direct children only
  // Any depth, depth first, this object excluded.
  SceneObject* findDescendant(std::string_view name) const;
  bool isDescendantOf(const SceneObject& ancestor) const;
  // Keeps the world placement; null parent means the scene root. Both forms refuse, with a log
  // line, a parent that is the object itself or one of its descendants.
  void setParentKeepWorld(SceneObject* parent);
  // Keeps the local values as they are, now relative to the new parent.
  void setParentKeepLocal(SceneObject* parent);

  // Local transform.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++transformVersion_;
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    ++transformVersion_;
  }
  Vec3 localEuler() const { return toEuler(localRotation_); }
  void setLocalEuler(Vec3 degrees) {
    localRotation_ = fromEuler(degrees);
    ++transformVersion_;
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    ++transformVersion_;
  }
  // Counts every change of the local transform or of the parent: the world transform is what it
  // was when this and every ancestor's count are what they were (the physics world syncs by it).
  std::uint32_t transformVersion() const { return transformVersion_; }

  // World transform.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 euler() const { return toEuler(rotation()); }
  void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  Vec3 lossyScale() const;
  Mat4 localToWorld() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  // Motion.
  // Self: position += rotation * delta (scale ignored); World: position += delta.
  void translate(Vec3 delta, Space space = Space::Self);
  void translateAhead(float distance) { translate({0, 0, distance}, Space::Self); }
  // Self: q = q * euler(delta); World: q = euler(delta) * q.
  void rotate(Vec3 eulerDelta, Space space = Space::Self);
  void rotateAbout(Vec3 axis, float degrees, Space space = Space::Self);
  // Orbit: turns the position about `point` and the rotation, both about the world `axis`.
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  // Forward toward `worldPoint`, world up as up; a zero vector keeps the rotation.
  void lookAt(Vec3 worldPoint, Vec3 up = kUp);
  // World rotation with forward along `direction`, world up as up; a zero vector keeps it.
  void setLookRotation(Vec3 direction, Vec3 up = kUp);
  // Moves toward `target` by at most `step`, never past it.
  void homeIn(Vec3 target, float step) { setPosition(moveTowards(position(), target, step)); }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(alignof(T) <= 16, "components come from the component pool, aligned to 16 bytes");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), Component::hooksOf<T>());
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones too.
  template <class T>
  T* getInChildren() const {
    if (T* t = get<T>()) return t;
    for (SceneObject* c : children_)
      if (T* t = c->getInChildren<T>()) return t;
    return nullptr;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Removal takes effect for handles and finding at once; the object goes at the end of the frame.
  void remove();
  bool removed() const { return removed_; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  void detachFromParent();
  // Recomputes the cached active-in-hierarchy flag here and below, after a change of the
  // active flag or of the parent.
  void refreshActiveInHierarchy();
  bool canTakeParent(const SceneObject* parent) const;
  Quat parentRotation() const;
  Mat4 parentMatrix() const;
  const Mat4& worldMatrix() const;
  const Quat& worldRotation() const;

  // What every frame reads comes first, within the object's first cache lines: the links and
  // flags, the local transform, then the cached world transforms; names, lists and the rest after.
  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::uint32_t transformVersion_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool removed_ = false;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  // World transforms as last computed, with what they were computed from (see worldMatrix).
  struct CachedRotation {
    Quat value{1, 0, 0, 0};
    std::uint64_t stamp = 0;  // 0: never computed
    std::uint64_t parentStamp = 0;
    std::uint32_t version = 0;
  };
  struct CachedMatrix {
    Mat4 value{1};
    std::uint64_t stamp = 0;
    std::uint64_t parentStamp = 0;
    std::uint32_t version = 0;
  };
  mutable CachedRotation rotationCache_;
  mutable CachedMatrix matrixCache_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<SceneObject*> children_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::uint64_t id_;
  std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace engine
