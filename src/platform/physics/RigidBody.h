#pragma once
// A rigid body. Kinematic bodies (and colliders with no body) are moved by their transforms and
// synced to the physics world before each step, moves inherited from parents included. Dynamic
// bodies are moved by the simulation and written back after each step; moving one by script
// keeps its velocity. `continuous` asks for a swept test so fast small bodies do not tunnel.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

namespace physics {
struct BodyProxy;
struct Handles;
}  // namespace physics

class RigidBody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool continuous = false;
  float drag = 0.0f;
  float angularDrag = 0.05f;

  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);

  // Impulses at the centre of mass (world space); ignored while kinematic. An impulse changes
  // the velocity by impulse / mass; a torque impulse the angular velocity by the inverse inertia
  // of the body's solid colliders. Given before the body joins the world, they wait for it.
  void addImpulse(Vec3 impulse);
  void addTorqueImpulse(Vec3 torque);
  // Units per second; zero while kinematic.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // Radians per second about each world axis; zero while kinematic.
  Vec3 angularVelocity() const;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  // Whether it is in the physics world now (started, active and enabled).
  bool inPhysicsWorld() const { return proxy_ != nullptr; }

  // Motion given to a dynamic body while it has no simulated body yet.
  struct Pending {
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};
    Vec3 torqueImpulse{0, 0, 0};
  };

 private:
  friend struct physics::Handles;
  bool kinematic_ = false;
  Pending pending_;
  physics::BodyProxy* proxy_ = nullptr;  // the physics world's record, owned by the world
};

}  // namespace engine
