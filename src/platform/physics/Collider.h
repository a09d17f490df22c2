#pragma once
// Colliders: box, sphere and capsule, each with a centre in the object's local frame, a trigger
// switch and the component enable switch. The object's lossy scale applies to the shape (a
// sphere takes the largest axis, a capsule's radius the largest across its axis). A collider
// joins the physics world when it starts (or later becomes active and enabled) and leaves it,
// without an exit event, on removal, deactivation or disabling. Layers: a collider meets another
// only when each one's layer is in the other's mask.
//
// A collider belongs to the nearest rigid body on its object or an ancestor (found when either
// joins the world): its events also go to that body's object, and a dynamic body carries it.
// Colliders under one topmost rigid body (a plane and its parts, whatever bodies the parts carry
// of their own), or body-less ones on one object, never meet each other. A pair gives
// trigger events when either side is a trigger, and a collision entry when both are solid and
// at least one belongs to a body.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class btCollisionShape;

namespace engine {

class RigidBody;
namespace physics {
struct ColliderProxy;
struct Handles;
}  // namespace physics

// Layers are numbered 0..31; a layer or a mask is a set of them as bits. What each layer is for
// is the game's business: the physics only compares bits. Every collider starts on layer 0,
// meeting layer 0 only.
namespace layers {
inline constexpr std::uint32_t bit(int layer) {
  return 1u << layer;
}
inline constexpr std::uint32_t kAll = 0xffffffffu;
}  // namespace layers

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  bool isTrigger = false;
  Vec3 center{0, 0, 0};
  std::uint32_t layer = layers::bit(0);
  std::uint32_t mask = layers::bit(0);

  virtual Shape shape() const = 0;
  // The rigid body on this object or on its nearest ancestor, or null.
  RigidBody* attachedRigidBody() const;
  // World-space centre of the collider.
  Vec3 worldCenter() const;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  // Whether it is in the physics world now (started, active and enabled).
  bool inPhysicsWorld() const { return proxy_ != nullptr; }

 private:
  friend struct physics::Handles;
  physics::ColliderProxy* proxy_ = nullptr;  // the physics world's record, owned by the world
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  Shape shape() const override { return Shape::Box; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape shape() const override { return Shape::Sphere; }
};

// A capsule along one local axis: 0 = x, 1 = y, 2 = z. `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  Shape shape() const override { return Shape::Capsule; }
};

}  // namespace engine
