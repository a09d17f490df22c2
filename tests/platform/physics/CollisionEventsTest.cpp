// Collision entries with their contact points, the compound rule (a collider on a child belongs
// to the rigid body above it) and fast shells against thin targets.

#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using engine::Scene;
using engine::SceneObject;
using testing_support::SceneFixture;

struct GroundCase {
  const char* name;
  bool kinematicBody;  // the ground has a kinematic rigid body, or none
};

class Landing : public ::testing::TestWithParam<GroundCase> {};

TEST_P(Landing, ADynamicBallHitsTheGroundOnceAtItsTopAndRestsThere) {
  SceneFixture fx;
  EventList events;
  SceneObject* ground = nullptr;
  SceneObject* ball = nullptr;
  fx.build([&](Scene& s) {
    ground = &place(s, "ground", {0, -0.5f, 0});
    addBox(*ground, {10, 1, 10}, false);
    if (GetParam().kinematicBody) addBody(*ground, true);
    ground->add<EventLog>(events);
    ball = &place(s, "ball", {1, 3, 0});
    addSphere(*ball, 0.5f, false);
    addBody(*ball, false);
    ball->add<EventLog>(events);
  });
  fx.seconds(2.0f, kStepFrame);

  ASSERT_EQ(events.count("ground", "collision"), 1);
  ASSERT_EQ(events.count("ball", "collision"), 1);
  const Event& hit = *events.first("ground", "collision");
  EXPECT_EQ(hit.other, "ball");
  EXPECT_NEAR(hit.point.x, 1, 0.05f);
  EXPECT_NEAR(hit.point.y, 0, 0.06f);
  EXPECT_NEAR(hit.point.z, 0, 0.05f);
  EXPECT_EQ(events.first("ball", "collision")->other, "ground");
  // The ball rests on the ground; the ground, kinematic or static, is not pushed back.
  EXPECT_NEAR(ball->position().y, 0.5f, 0.05f);
  EXPECT_EQ(ground->position(), (Vec3{0, -0.5f, 0}));
}

INSTANTIATE_TEST_SUITE_P(Physics, Landing,
                         ::testing::Values(GroundCase{"StaticGround", false},
                                           GroundCase{"KinematicGround", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plane: the rigid body on the plane, its hit collider on a child.
SceneObject& makePlane(Scene& s, EventList& events, Vec3 position) {
  SceneObject& plane = place(s, "plane", position);
  addBody(plane, true);
  plane.add<EventLog>(events);
  SceneObject& hit = place(s, "hit", position, &plane);
  addBox(hit, {4, 1, 1}, false);
  hit.add<EventLog>(events);
  return plane;
}

// A shell: a kinematic body moved by its transform each frame at 100 units per second.
SceneObject& makeShell(Scene& s, EventList& events, bool continuous) {
  SceneObject& shell = place(s, "shell", {0, 0, 0});
  addSphere(shell, 0.1f, false);
  addBody(shell, true).continuous = continuous;
  shell.add<EventLog>(events);
  shell.add<Mover>(Vec3{0, 0, 100}, false);
  return shell;
}

TEST(Compound, AHitOnAChildColliderReachesTheChildAndTheBodyAbove) {
  SceneFixture fx;
  EventList events;
  fx.build([&](Scene& s) {
    makePlane(s, events, {0, 0, 20});
    makeShell(s, events, true);
  });
  fx.seconds(0.4f);

  ASSERT_EQ(events.count("hit", "collision"), 1);
  ASSERT_EQ(events.count("plane", "collision"), 1);
  ASSERT_EQ(events.count("shell", "collision"), 1);
  EXPECT_EQ(events.first("hit", "collision")->other, "shell");
  EXPECT_EQ(events.first("plane", "collision")->other, "shell");
  // The shell sees the plane's body object, and the child's collider.
  const Event& seen = *events.first("shell", "collision");
  EXPECT_EQ(seen.other, "plane");
  EXPECT_EQ(seen.otherCollider, "hit");
  EXPECT_NEAR(seen.point.z, 19.5f, 0.15f);  // the first contact, on the front face
}

// A part with a body of its own under the plane's body (its nose cube) never meets the plane's
// other parts, however they overlap; it meets the rest of the world, and once taken from under
// the plane it meets the plane too.
TEST(Compound, PartsUnderOneTopBodyNeverMeetEachOther) {
  SceneFixture fx;
  EventList events;
  SceneObject* nose = nullptr;
  fx.build([&](Scene& s) {
    SceneObject& plane = makePlane(s, events, {0, 0, 20});
    SceneObject& sensor = place(s, "sensor", {0, 0, 20}, &plane);
    addBox(sensor, {2, 2, 2}, true);
    sensor.add<EventLog>(events);
    nose = &place(s, "nose", {0, 0, 20}, &plane);
    addBox(*nose, {1, 1, 1}, false);
    addBody(*nose, true);
    nose->add<EventLog>(events);
    makeShell(s, events, true);
  });
  fx.seconds(0.4f);
  EXPECT_EQ(events.count("nose", "collision"), 1) << "the shell hits the nose";
  EXPECT_EQ(events.first("nose", "collision")->other, "shell");
  EXPECT_EQ(events.count("sensor", "enter"), 1) << "the shell passes the sensor";
  for (const Event& e : events.all)
    EXPECT_TRUE(e.receiver == "shell" || e.other == "shell") << e.receiver << " met " << e.other;

  events.all.clear();
  nose->setParentKeepWorld(nullptr);
  fx.frames(2);
  EXPECT_EQ(events.count("nose", "collision"), 1) << "on its own, the nose meets the plane's hit box";
  EXPECT_EQ(events.count("sensor", "enter"), 1) << "and its sensor";
}

TEST(Compound, ChildCollidersOfADynamicBodyFallWithItAndReportToIt) {
  SceneFixture fx;
  EventList events;
  SceneObject* crate = nullptr;
  fx.build([&](Scene& s) {
    crate = &place(s, "crate", {0, 3, 0});
    addBody(*crate, false);
    crate->add<EventLog>(events);
    SceneObject& skin = place(s, "skin", {0, 3, 0}, crate);
    addBox(skin, {1, 1, 1}, false);
    skin.add<EventLog>(events);
    SceneObject& sensor = place(s, "sensor", {0, 0, 0});
    addBox(sensor, {4, 0.5f, 4}, true);
    sensor.add<EventLog>(events);
  });
  fx.seconds(1.5f, kStepFrame);

  EXPECT_LT(crate->position().y, -3);  // it fell straight through the trigger
  EXPECT_EQ(events.sequence("sensor"), (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(events.first("sensor", "enter")->other, "skin");
  EXPECT_EQ(events.sequence("skin"), (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(events.sequence("crate"), (std::vector<std::string>{"enter", "exit"}));
}

TEST(Compound, AColliderTakenFromUnderABodyNoLongerReportsToIt) {
  SceneFixture fx;
  EventList events;
  SceneObject* carrier = nullptr;
  SceneObject* cargo = nullptr;
  fx.build([&](Scene& s) {
    SceneObject& zone = place(s, "zone", {0, 0, 0});
    addBox(zone, {2, 2, 2}, true);
    carrier = &place(s, "carrier", {10, 0, 0});
    addBody(*carrier, true);
    carrier->add<EventLog>(events);
    cargo = &place(s, "cargo", {10, 0, 0}, carrier);
    addSphere(*cargo, 0.5f, false);
    cargo->add<EventLog>(events);
  });
  fx.frames(2, kStepFrame);
  carrier->setPosition({0, 0, 0});
  fx.frames(2, kStepFrame);
  carrier->setPosition({10, 0, 0});
  fx.frames(2, kStepFrame);
  ASSERT_EQ(events.sequence("carrier"), (std::vector<std::string>{"enter", "exit"}));

  cargo->setParentKeepWorld(nullptr);
  cargo->setPosition({0, 0, 0});
  fx.frames(2, kStepFrame);
  EXPECT_EQ(events.sequence("cargo"), (std::vector<std::string>{"enter", "exit", "enter"}));
  EXPECT_EQ(events.sequence("carrier"), (std::vector<std::string>{"enter", "exit"}));
}

// Balls dropped in a heap onto the ground through a trigger: everything happens in one fixed
// order, so two runs give the same events and the same poses.
TEST(Determinism, TwoRunsOfOneSceneGiveTheSameEventsAndPoses) {
  const auto run = [](std::vector<Vec3>& poses) {
    SceneFixture fx;
    EventList events;
    std::vector<SceneObject*> balls;
    fx.build([&](Scene& s) {
      addBox(place(s, "ground", {0, -0.5f, 0}), {20, 1, 20}, false);
      SceneObject& zone = place(s, "zone", {0, 1, 0});
      addBox(zone, {6, 0.5f, 6}, true);
      zone.add<EventLog>(events);
      for (int i = 0; i < 12; ++i) {
        SceneObject& ball =
            place(s, "ball" + std::to_string(i), {0.3f * (i % 3), 2.0f + 1.1f * i, 0.2f * (i % 4)});
        addSphere(ball, 0.5f, false);
        addBody(ball, false);
        ball.add<EventLog>(events);
        balls.push_back(&ball);
      }
    });
    fx.seconds(3.0f, kStepFrame);
    for (SceneObject* b : balls) poses.push_back(b->position());
    return events.all;
  };
  std::vector<Vec3> posesA, posesB;
  const std::vector<Event> a = run(posesA);
  const std::vector<Event> b = run(posesB);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 24u);  // every ball entered the zone and hit something
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].receiver, b[i].receiver);
    EXPECT_EQ(a[i].what, b[i].what);
    EXPECT_EQ(a[i].other, b[i].other);
    EXPECT_EQ(a[i].point, b[i].point);
  }
  EXPECT_EQ(posesA, posesB);
}

struct ThinTargetCase {
  const char* name;
  bool continuous;
  bool trigger;
};

class ThinTarget : public ::testing::TestWithParam<ThinTargetCase> {};

// A shell at 100 units per second covers 1.7 or 3.3 units between steps; a key is 0.2 thick.
TEST_P(ThinTarget, AShellAt100UnitsPerSecondDoesNotPassThrough) {
  const ThinTargetCase& c = GetParam();
  SceneFixture fx;
  EventList events;
  fx.build([&](Scene& s) {
    for (const auto& [name, z] : {std::pair{"key1", 10.0f}, std::pair{"key2", 21.3f}}) {
      SceneObject& key = place(s, name, {0, 0, z});
      addBox(key, {1, 1, 0.2f}, c.trigger);
      key.add<EventLog>(events);
    }
    makeShell(s, events, c.continuous);
  });
  fx.seconds(0.5f);

  const char* first = c.trigger ? "enter" : "collision";
  for (const char* key : {"key1", "key2"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(events.count(key, first), 1);
    if (c.trigger) {
      EXPECT_EQ(events.count(key, "exit"), 1);
    }
  }
  if (!c.trigger) {
    EXPECT_NEAR(events.first("key1", "collision")->point.z, 9.9f, 0.12f);
  }
  EXPECT_EQ(events.count("shell", first), 2);
}

INSTANTIATE_TEST_SUITE_P(Physics, ThinTarget,
                         ::testing::Values(ThinTargetCase{"ContinuousSolid", true, false},
                                           ThinTargetCase{"ContinuousTrigger", true, true},
                                           ThinTargetCase{"FastMoverSolid", false, false},
                                           ThinTargetCase{"FastMoverTrigger", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
