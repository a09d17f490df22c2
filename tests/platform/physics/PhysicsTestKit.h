#pragma once
// Small parts for physics tests: a component that writes every physics event its object gets
// into a shared list, a mover, and one-line builders for objects with colliders.

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

namespace physics_test {

using engine::Vec3;

struct Event {
  std::string receiver;       // the object whose component got it
  std::string what;           // "enter", "exit" or "collision"
  std::string other;          // trigger: the other collider's object; collision: Collision::other
  std::string otherCollider;  // the object of the other collider
  Vec3 point{0, 0, 0};
};

struct EventList {
  std::vector<Event> all;

  int count(const std::string& receiver, const std::string& what) const {
    int n = 0;
    for (const Event& e : all)
      if (e.receiver == receiver && e.what == what) ++n;
    return n;
  }
  // "enter", "exit", ... of one receiver, in order.
  std::vector<std::string> sequence(const std::string& receiver) const {
    std::vector<std::string> out;
    for (const Event& e : all)
      if (e.receiver == receiver) out.push_back(e.what);
    return out;
  }
  const Event* first(const std::string& receiver, const std::string& what) const {
    for (const Event& e : all)
      if (e.receiver == receiver && e.what == what) return &e;
    return nullptr;
  }
};

class EventLog : public engine::Component {
 public:
  explicit EventLog(EventList& list) : list_(&list) {}

  void onTriggerEnter(engine::Collider& other) override { note("enter", other.object().name(), other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other.object().name(), other); }
  void onCollisionEnter(const engine::Collision& c) override {
    note("collision", c.other->name(), *c.otherCollider, c.point);
  }

 private:
  void note(const char* what, const std::string& other, const engine::Collider& otherCollider,
            Vec3 point = {}) {
    list_->all.push_back({object().name(), what, other, otherCollider.object().name(), point});
  }
  EventList* list_;
};

// Moves its object by `velocity` units per second: in each frame, as a shell does, or in each
// physics step.
class Mover : public engine::Component {
 public:
  Mover(Vec3 velocity, bool perStep) : velocity(velocity), perStep_(perStep) {}
  Vec3 velocity;

  void onUpdate() override {
    if (!perStep_) object().translate(velocity * time().deltaTime(), engine::Space::World);
  }
  void onFixedUpdate() override {
    if (perStep_) object().translate(velocity * time().deltaTime(), engine::Space::World);
  }

 private:
  bool perStep_;
};

inline engine::SceneObject& place(engine::Scene& scene, const std::string& name, Vec3 position,
                                  engine::SceneObject* parent = nullptr) {
  engine::SceneObject& o = scene.create(name, parent);
  o.setPosition(position);
  return o;
}

inline engine::BoxCollider& addBox(engine::SceneObject& o, Vec3 size, bool trigger, Vec3 center = {0, 0, 0}) {
  auto& c = o.add<engine::BoxCollider>();
  c.size = size;
  c.isTrigger = trigger;
  c.center = center;
  return c;
}

inline engine::SphereCollider& addSphere(engine::SceneObject& o, float radius, bool trigger,
                                         Vec3 center = {0, 0, 0}) {
  auto& c = o.add<engine::SphereCollider>();
  c.radius = radius;
  c.isTrigger = trigger;
  c.center = center;
  return c;
}

inline engine::RigidBody& addBody(engine::SceneObject& o, bool kinematic, bool gravity = true) {
  auto& b = o.add<engine::RigidBody>();
  b.setKinematic(kinematic);
  b.useGravity = gravity;
  return b;
}

// Exactly one physics step per frame.
inline constexpr float kStepFrame = engine::Time::kFixedStep;

}  // namespace physics_test
