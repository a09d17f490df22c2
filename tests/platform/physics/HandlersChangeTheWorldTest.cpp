// Event handlers that remove, create, hide and re-enable objects while the events of a step are
// being handed out: nothing breaks, the partner of a removed object still gets its event, and
// what a handler adds takes part from the next step on.

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {
namespace {

using engine::Scene;
using engine::SceneObject;
using testing_support::SceneFixture;

// Like the player's shell on a plane: removes its own object on its first collision.
class RemovesItselfOnHit : public engine::Component {
 public:
  void onCollisionEnter(const engine::Collision&) override { object().remove(); }
};

// On each visitor's entry: removes what entered, hides a bystander, and puts a new trigger where it was.
class Havoc : public engine::Component {
 public:
  explicit Havoc(EventList& events) : events_(&events) {}
  SceneObject* bystander = nullptr;

  void onTriggerEnter(engine::Collider& other) override {
    if (other.object().name() != "visitor") return;
    SceneObject& spawn = scene().create("spawn");
    spawn.setPosition(other.object().position());
    addSphere(spawn, 0.5f, true);
    spawn.add<EventLog>(*events_);
    other.object().remove();
    if (bystander) bystander->setActive(false);
    // Leaving and coming back inside one handler: a new entry next step, no exit.
    auto* own = object().get<engine::Collider>();
    own->setEnabled(false);
    own->setEnabled(true);
  }

 private:
  EventList* events_;
};

TEST(HandlersChangeTheWorld, APartnerStillGetsTheCollisionOfAShellThatRemovedItself) {
  SceneFixture fx;
  EventList events;
  fx.build([&](Scene& s) {
    SceneObject& target = place(s, "target", {0, 0, 5});
    addBox(target, {2, 2, 0.2f}, false);
    target.add<EventLog>(events);
    SceneObject& shell = place(s, "shell", {0, 0, 0});
    addSphere(shell, 0.1f, false);
    addBody(shell, true).continuous = true;
    // The remover comes first on the shell, so the shell is gone before its log is called.
    shell.add<RemovesItselfOnHit>();
    shell.add<EventLog>(events);
    shell.add<Mover>(Vec3{0, 0, 100}, false);
  });
  fx.seconds(0.2f);
  EXPECT_EQ(events.count("target", "collision"), 1);
  EXPECT_EQ(events.count("shell", "collision"), 0);
  EXPECT_EQ(fx.scene().find("shell"), nullptr);
}

TEST(HandlersChangeTheWorld, RemovingCreatingAndHidingInsideHandlersIsSafe) {
  SceneFixture fx;
  EventList events;
  SceneObject* bystander = nullptr;
  fx.build([&](Scene& s) {
    SceneObject& trap = place(s, "trap", {0, 0, 0});
    addBox(trap, {4, 4, 4}, true);
    trap.add<EventLog>(events);
    bystander = &place(s, "bystander", {30, 0, 0});
    addSphere(*bystander, 1, true);
    trap.add<Havoc>(events).bystander = bystander;
    for (int i = 0; i < 5; ++i) {
      SceneObject& visitor = place(s, "visitor", {-6.0f - 2.0f * i, 0, 0});
      addSphere(visitor, 0.5f, false);
      visitor.add<Mover>(Vec3{10, 0, 0}, true);
    }
  });
  fx.seconds(2.0f, kStepFrame);

  // Every visitor was caught and removed; each left a spawn, which entered the trap the next
  // step (and the trap's own re-enabling made it meet the ones already there again).
  EXPECT_EQ(fx.scene().find("visitor"), nullptr);
  EXPECT_GE(events.count("spawn", "enter"), 5);
  EXPECT_EQ(events.count("trap", "exit"), 0);
  EXPECT_FALSE(bystander->activeSelf());
  EXPECT_EQ(fx.scene().physics().colliderCount(), 1u + 5u);  // the trap and the spawns
}

}  // namespace
}  // namespace physics_test
