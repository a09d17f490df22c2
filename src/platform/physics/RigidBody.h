#pragma once
// A rigid body. Kinematic bodies (and colliders with no body) are moved by their transforms and
// synced to the physics world before each step, moves inherited from parents included. Dynamic
// bodies are moved by the simulation and written back after each step; moving one by script
// keeps its velocity. `continuous` asks for a swept test so fast small bodies do not tunnel.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RigidBody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool continuous = false;
  float drag = 0.0f;
  float angularDrag = 0.05f;

  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);

  // Impulses at the centre of mass (world space); ignored while kinematic.
  void addImpulse(Vec3 impulse);
  void addTorqueImpulse(Vec3 torque);
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  // Physics side: Bullet's body, owned by the physics world.
  void* physicsHandle = nullptr;

 private:
  bool kinematic_ = false;
};

}  // namespace engine
