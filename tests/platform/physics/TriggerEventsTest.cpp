// Trigger entries and exits per collider pair: moving in and out, leaving the world inside
// (no exit) and coming back (a new entry), scale, layers, and the cabin's two nested volumes.

#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {
namespace {

using engine::Scene;
using engine::SceneObject;
using testing_support::SceneFixture;

// The volume fills -1 to 1 on each axis and the visitor has radius 0.5, so along x they overlap
// while the visitor's centre is nearer than 1.5. It starts at 5, well outside. Both sides log into
// the same list, so one meeting adds two events.
class TriggerEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.build([&](Scene& s) {
      volume = &place(s, "volume", {0, 0, 0});
      volumeCollider = &addBox(*volume, {2, 2, 2}, true);
      volume->add<EventLog>(events);
      visitor = &place(s, "visitor", {5, 0, 0});
      visitorCollider = &addSphere(*visitor, 0.5f, false);
      visitor->add<EventLog>(events);
    });
    // Lets both colliders join the world while still apart, so a test starts with an empty list
    // and with the volume and the visitor already known to the physics.
    step(2);
  }
  void step(int n = 1) { fx.frames(n, kStepFrame); }

 public:  // the parameter tables below reach in
  SceneFixture fx;
  EventList events;
  SceneObject* volume = nullptr;
  SceneObject* visitor = nullptr;
  engine::BoxCollider* volumeCollider = nullptr;
  engine::SphereCollider* visitorCollider = nullptr;
};

TEST_F(TriggerEvents, MovingInAndOutGivesOneEntryAndOneExitToEachSide) {
  EXPECT_TRUE(events.all.empty());
  visitor->setPosition({0.5f, 0, 0});
  // More steps than the entry needs: the count of one below also shows that staying inside does
  // not repeat the event.
  step(3);
  EXPECT_EQ(events.count("volume", "enter"), 1);
  EXPECT_EQ(events.count("visitor", "enter"), 1);
  EXPECT_EQ(events.first("volume", "enter")->other, "visitor");
  EXPECT_EQ(events.first("visitor", "enter")->other, "volume");

  visitor->setPosition({5, 0, 0});
  step(3);
  EXPECT_EQ(events.count("volume", "exit"), 1);
  EXPECT_EQ(events.count("visitor", "exit"), 1);
  EXPECT_EQ(events.sequence("volume"), (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(TriggerEvents, EntriesOfOneStepComeInTheCollidersJoiningOrder) {
  SceneObject& second = place(fx.scene(), "second", {5, 3, 0});
  addSphere(second, 0.5f, false);
  // `second` joins the world here, after the visitor that joined during `SetUp`.
  step(1);
  // Moved before the visitor, the reverse of the joining order, so the checks below would fail if
  // events followed the order of the moves. At y = 0.6 and -0.6 the two balls of radius 0.5 stay
  // 0.2 apart and both reach into the volume.
  second.setPosition({0, 0.6f, 0});
  visitor->setPosition({0, -0.6f, 0});
  step(1);
  ASSERT_EQ(events.count("volume", "enter"), 2);
  EXPECT_EQ(events.all[0].other, "visitor");
  EXPECT_EQ(events.all[2].other, "second");  // each entry goes to the volume, then the visitor
}

// One way of taking a side out of the world without moving it, and its exact undo. Both functions
// work on the running fixture, and `back` must leave the pair overlapping again or no second entry
// can come.
struct LeaveAndReturn {
  const char* name;
  std::function<void(TriggerEvents&)> leave;
  std::function<void(TriggerEvents&)> back;
};

// Adds the parameter to the existing fixture through `WithParamInterface`; `TestWithParam` would
// bring in a second `::testing::Test` base.
class LeavingInside : public TriggerEvents, public ::testing::WithParamInterface<LeaveAndReturn> {};

TEST_P(LeavingInside, GivesNoExitAndComingBackGivesANewEntry) {
  visitor->setPosition({0, 0, 0});
  step(2);
  ASSERT_EQ(events.count("volume", "enter"), 1);

  GetParam().leave(*this);
  step(3);
  EXPECT_EQ(events.count("volume", "exit"), 0);
  EXPECT_EQ(events.count("visitor", "exit"), 0);

  GetParam().back(*this);
  step(3);
  // Counts run over the whole test: the first entry plus exactly one for the return.
  EXPECT_EQ(events.count("volume", "enter"), 2);
  EXPECT_EQ(events.count("volume", "exit"), 0);

  // Both there again: leaving by moving is an exit.
  visitor->setPosition({5, 0, 0});
  step(2);
  EXPECT_EQ(events.count("volume", "exit"), 1);
}

// The last argument turns `name` into part of the test's name, so each name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, LeavingInside,
    ::testing::Values(LeaveAndReturn{"VisitorDeactivated",
                                     [](TriggerEvents& t) { t.visitor->setActive(false); },
                                     [](TriggerEvents& t) { t.visitor->setActive(true); }},
                      LeaveAndReturn{"VisitorColliderDisabled",
                                     [](TriggerEvents& t) { t.visitorCollider->setEnabled(false); },
                                     [](TriggerEvents& t) { t.visitorCollider->setEnabled(true); }},
                      LeaveAndReturn{"VolumeDeactivated",
                                     [](TriggerEvents& t) { t.volume->setActive(false); },
                                     [](TriggerEvents& t) { t.volume->setActive(true); }},
                      LeaveAndReturn{"VolumeColliderDisabled",
                                     [](TriggerEvents& t) { t.volumeCollider->setEnabled(false); },
                                     [](TriggerEvents& t) { t.volumeCollider->setEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEvents, RemovalInsideGivesNoExit) {
  visitor->setPosition({0, 0, 0});
  step(2);
  visitor->remove();
  step(3);
  EXPECT_EQ(events.count("volume", "exit"), 0);
  // Only the volume's collider is left, so the removed visitor's collider has gone from the world
  // too.
  EXPECT_EQ(fx.scene().physics().colliderCount(), 1u);
}

TEST_F(TriggerEvents, AnObjectMadeInsideEntersOnItsFirstStep) {
  SceneObject& late = place(fx.scene(), "late", {0.2f, 0, 0});
  addSphere(late, 0.3f, false);
  // Switched off before any step has run, so it has not yet taken part in the physics when the
  // steps below begin.
  late.setActive(false);
  step(2);
  EXPECT_EQ(events.count("volume", "enter"), 0);  // not started while inactive
  late.setActive(true);
  step(1);
  EXPECT_EQ(events.count("volume", "enter"), 1);
  EXPECT_EQ(events.first("volume", "enter")->other, "late");
}

TEST_F(TriggerEvents, ADisabledComponentGetsNothingWhileItsNeighbourDoes) {
  auto& second = volume->add<EventLog>(events);
  // Both logs write to the same list under the name "volume". If the disabled one were still
  // called, the entry below would be counted twice.
  volume->getAll<EventLog>()[0]->setEnabled(false);
  step(1);  // `second` starts
  visitor->setPosition({0, 0, 0});
  step(1);
  EXPECT_EQ(events.count("volume", "enter"), 1);
  EXPECT_TRUE(second.started());
}

TEST_F(TriggerEvents, ScaleAppliesToTheShapeAndAKinematicBodyMovesIt) {
  // Out of the way of the enlarged ball, which will reach from x = 0.5 to 4.5. The visitor's usual
  // place at 5 with radius 0.5 begins at exactly 4.5 and could add events of its own.
  visitor->setPosition({50, 0, 0});
  SceneObject& holder = place(fx.scene(), "holder", {2.5f, 0, 0});
  // Stands exactly where its parent does, so scaling the parent changes the ball's size but not
  // its centre.
  SceneObject* big = &place(fx.scene(), "big", {2.5f, 0, 0}, &holder);
  addSphere(*big, 0.5f, true);
  addBody(*big, true);
  big->add<EventLog>(events);
  holder.setLocalScale({4, 4, 4});  // radius 2: reaches x = 0.5, inside the volume
  step(2);
  EXPECT_EQ(events.count("big", "enter"), 1);
  // Back to radius 0.5 the ball begins at x = 2, clear of the volume's side at 1, so shrinking
  // alone must produce the exit.
  holder.setLocalScale({1, 1, 1});
  step(2);
  EXPECT_EQ(events.count("big", "exit"), 1);
  // Kinematic body moved by its parent's transform.
  holder.setPosition({0, 0, 0});
  step(2);
  EXPECT_EQ(events.count("big", "enter"), 2);
}

// A pair meets only if the volume's layer is in the visitor's mask and the visitor's layer is in
// the volume's mask. `meet` is the expected result of both tests together.
struct LayerCase {
  const char* name;
  std::uint32_t volumeLayer, volumeMask, visitorLayer, visitorMask;
  bool meet;
};

class Layers : public TriggerEvents, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Layers, MeetOnlyWhenEachLayerIsInTheOthersMask) {
  const LayerCase& c = GetParam();
  // The colliders have been in the world since `SetUp`, so these changes must also count for
  // colliders that have already joined.
  volumeCollider->layer = c.volumeLayer;
  volumeCollider->mask = c.volumeMask;
  visitorCollider->layer = c.visitorLayer;
  visitorCollider->mask = c.visitorMask;
  visitor->setPosition({0, 0, 0});
  step(3);
  EXPECT_EQ(events.count("volume", "enter"), c.meet ? 1 : 0);
  EXPECT_EQ(events.count("visitor", "enter"), c.meet ? 1 : 0);
}

// Two layers of the tests' own: the default one every collider starts on, and a second one.
using engine::layers::kAll;
constexpr std::uint32_t kWorld = engine::layers::bit(0);
constexpr std::uint32_t kHud = engine::layers::bit(1);
// The third case is the one-sided one: the visitor's mask takes in every layer, but the volume's
// mask holds only `kHud` and the visitor is on `kWorld`, so they must not meet.
INSTANTIATE_TEST_SUITE_P(Physics, Layers,
                         ::testing::Values(LayerCase{"WorldMeetsWorld", kWorld, kWorld, kWorld, kWorld, true},
                                           LayerCase{"HudNeverMeetsWorld", kHud, kHud, kWorld, kWorld, false},
                                           LayerCase{"HudEvenWhenWorldMasksAll", kHud, kHud, kWorld, kAll,
                                                     false},
                                           LayerCase{"HudMeetsHud", kHud, kHud, kHud, kHud, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The radar: a long trigger box turning about the vertical with its parent meets a fixed point
// once per turn, on the head-up display's own layer.
class Spinner : public engine::Component {
 public:
  void onUpdate() override {
    // Scaled by the frame time, this makes one full turn per second whatever the frame length.
    object().rotateAbout(engine::kUp, 360 * time().deltaTime(), engine::Space::World);
  }
};

TEST(RadarSweep, ATurningVolumeMeetsAPointOncePerTurn) {
  SceneFixture fx;
  EventList events;
  fx.build([&](Scene& s) {
    SceneObject& marca = place(s, "Marca", {0, 0, 0});
    marca.add<Spinner>();
    SceneObject& luz = place(s, "RadarLuz", {0, 0, 0}, &marca);
    // The centre offset makes the box reach from z = 0 to 10 on one side of the axis only. Centred
    // on the axis it would pass the point twice per turn.
    auto& beam = addBox(luz, {0.2f, 0.2f, 10}, true, {0, 0, 5});
    beam.layer = beam.mask = kHud;
    luz.add<EventLog>(events);
    // About 4.03 from the axis, well within the beam's reach. Beam and dot together are 0.4 wide
    // to each side, so they overlap for roughly 11 degrees of the turn, while 0.02 s of turning
    // covers 7.2. A much smaller dot could be skipped between two steps.
    SceneObject& point = place(s, "puntoRojo", {2, 0, 3.5f});
    auto& dot = addSphere(point, 0.3f, true);
    dot.layer = dot.mask = kHud;
  });
  // Three turns, hence three pairs. The point lies about 30 degrees round from the start, so the
  // last exit comes well before the time is up.
  fx.seconds(3.0f);
  EXPECT_EQ(events.sequence("RadarLuz"),
            (std::vector<std::string>{"enter", "exit", "enter", "exit", "enter", "exit"}));
}

// The cabin: an outer trigger sphere and an inner trigger box on one object; an enemy bullet
// is a trigger capsule flying at 50 units per second, moved in each physics step.
class CabinVolume : public ::testing::Test {
 protected:
  void build(float height) {
    fx.build([&, height](Scene& s) {
      SceneObject& cabin = place(s, "comunJuego", {0, 0, 0});
      // Two colliders on one object form two separate pairs with the bullet, and the one log hears
      // both. Along z the sphere reaches from -3.5 to 3.5 and the box from -1.5 to 1.5.
      addSphere(cabin, 3.5f, true, {0, 1.5f, 0});
      addBox(cabin, {3.0f, 2.4f, 3.0f}, true, {0, 1.5f, 0});
      cabin.add<EventLog>(events);
      SceneObject& bullet = place(s, "bala", {0, height, -12});
      auto& capsule = bullet.add<engine::CapsuleCollider>();
      capsule.radius = 0.15f;
      capsule.height = 1.2f;
      capsule.direction = 2;
      capsule.isTrigger = true;
      // 50 units per second is 1 unit per physics step, less than the 2 units between the sphere's
      // edge and the box's at this height, so the two entries fall in different steps.
      bullet.add<Mover>(Vec3{0, 0, 50}, true);
    });
  }

  SceneFixture fx;
  EventList events;
};

TEST_F(CabinVolume, ABulletThroughTheGlassBoxEntersTwiceBeforeAnyExit) {
  build(1.5f);
  // Long enough for 30 units, from z = -12 to about 18, so the bullet is far beyond the sphere and
  // every exit has happened.
  fx.seconds(0.6f);
  EXPECT_EQ(events.sequence("comunJuego"), (std::vector<std::string>{"enter", "enter", "exit", "exit"}));
  EXPECT_EQ(events.first("comunJuego", "enter")->other, "bala");
}

TEST_F(CabinVolume, ABulletPassingAboveTheBoxOnlyCrossesTheSphere) {
  // Three units above the sphere's centre the path inside it is still about 3.6 long, since the
  // square root of 3.5² - 3² is 1.8. At 1 unit per step the bullet cannot jump over it.
  build(1.5f + 3.0f);  // above the box's top (2.7), inside the sphere's reach (5.0)
  fx.seconds(0.6f);
  EXPECT_EQ(events.sequence("comunJuego"), (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace physics_test
