// Shell hits, fire, the energy bar, the break-up by pattern, the count five seconds later, and
// that a broken plane is broken up, counted and removed once only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/BarraAvion.h"
#include "enemies/PlaneFixture.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"

namespace {

using engine::Ref;
using testing_support::PlaneFixture;
using torreta::Enemigo;

// Damage reaches the plane through f.shellHit() or by writing its fields directly. The reference
// that spawn() returns dangles once the plane is removed, while f.plane then tests false, so late
// checks go through f.plane and f.comun.
class EnemigoDanosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene has to be built first, because the lines below write through f.comun.
    f.buildCombat();
    f.comun->nuEnemigoRefe = 3;
    f.comun->numeroEnemigo = 0;  // no further plane to send when one is counted
    // The on-screen counter and nuEnemigoRefe fall at different moments, so both start at 3 and
    // the tests can tell which one moved.
    f.comun->textEnemigo->text = "3";
  }
  // Reaches the slider through f.plane, so call it only between a spawn and the plane's removal.
  engine::Slider& bar() { return *f.plane->scrBarraEner->energia; }
  // A piece whose body is kinematic is still held to the plane; one that has come loose is not.
  // Each child asked about must carry a RigidBody.
  bool kinematic(const Ref<engine::SceneObject>& group, std::size_t i) {
    return group->child(i)->get<engine::RigidBody>()->isKinematic();
  }
  PlaneFixture f;
};

TEST_F(EnemigoDanosTest, EightShellHitsBreakThePlaneUpAndItIsCountedFiveSecondsLater) {
  Enemigo& plane = f.spawn();
  EXPECT_FALSE(bar().object().activeSelf()) << "the bar is hidden until the first damage";
  f.shellHit();
  EXPECT_TRUE(bar().object().activeSelf());
  EXPECT_FLOAT_EQ(bar().value(), 7.0f / 8);
  // Hits two and three take the points from 7 to 5, one short of where the fire starts.
  for (int i = 2; i <= 3; ++i) f.shellHit();
  EXPECT_FALSE(plane.fuego->activeSelf());
  f.shellHit();
  EXPECT_TRUE(plane.fuego->activeSelf()) << "fire at four hit points";
  // Hits five to seven take the points from 4 to 1, so the bar reads one eighth and the plane
  // still holds together.
  for (int i = 5; i <= 7; ++i) f.shellHit();
  EXPECT_FLOAT_EQ(bar().value(), 1.0f / 8);
  EXPECT_EQ(plane.para, 0);
  // This handle is copied before the last hit so that the check below follows the radar point
  // itself, whatever the plane's own field holds later.
  engine::Ref<engine::SceneObject> point = plane.puntoRojo;
  f.shellHit();
  EXPECT_EQ(plane.para, 1);
  EXPECT_TRUE(plane.todoTrozos->activeSelf());
  EXPECT_FALSE(plane.avionEntero->activeSelf());
  EXPECT_FALSE(plane.avionCollider->activeSelf());
  EXPECT_FALSE(plane.scrBarraEner->object().activeSelf());
  EXPECT_TRUE(plane.explosion->activeSelf());
  EXPECT_FALSE(point) << "the radar point goes at the break-up";
  EXPECT_FALSE(plane.cuerpo->isKinematic());
  EXPECT_FALSE(plane.object().findChild("CubePunta")->get<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(plane.audioSource->clip->name, "cae");
  EXPECT_FALSE(plane.audioSource->loop());
  EXPECT_EQ(f.comun->textEnemigo->text, "2") << "the counter drops at the break-up";
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3) << "the count comes later";
  // The two waits, 4.9 and then 0.2 seconds, bracket the five-second mark: nothing is counted at
  // 4.9 and the plane is gone by 5.1.
  f.seconds(4.9f);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3);
  ASSERT_TRUE(f.plane);
  f.seconds(0.2f);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 2);
  EXPECT_FALSE(f.plane);
}

TEST_F(EnemigoDanosTest, BrokenPlaneHitAgainByABombIsBrokenUpCountedAndRemovedOnce) {
  Enemigo& plane = f.spawn();
  for (int i = 0; i < 8; ++i) f.shellHit();
  ASSERT_TRUE(plane.brokenUp());
  // A text that is no number shows up any rewrite of the counter, even one that would write the
  // same figure again.
  f.comun->textEnemigo->text = "marca";
  f.seconds(2);
  // A bomb still under the broken plane halves the points and calls RestaVidas again.
  plane.energiaCoun /= 2;
  plane.RestaVidas();
  plane.RestaVidas();
  EXPECT_EQ(f.comun->textEnemigo->text, "marca") << "no second counter drop";
  // Together with the two seconds above this makes 5.1 since the break-up, so the count is timed
  // from the first break-up and the later calls don't put it off.
  f.seconds(3.1f);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 2);
  EXPECT_FALSE(f.plane);
  // Long enough for a second five-second count, had the repeated calls started one, to run out and
  // show.
  f.seconds(6);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 2) << "a second count would end the level early";
}

// Halving 7 gives 3.5, so the points jump over 4 and later go from 0.5 to -0.5 without meeting 0.
// A break-up that waited for exactly zero would never come.
TEST_F(EnemigoDanosTest, HalvedPointsBreakUpWhenTheCountReachesZeroOrBelow) {
  Enemigo& plane = f.spawn();
  f.shellHit();            // 7
  plane.energiaCoun /= 2;  // a carried bomb shot three times: 3.5
  plane.energiaBarra /= 2;
  plane.RestaVidas();  // 2.5
  EXPECT_FALSE(plane.fuego->activeSelf()) << "no decrement lands on exactly 4";
  f.shellHit();  // 1.5
  f.shellHit();  // 0.5
  EXPECT_EQ(plane.para, 0);
  f.shellHit();  // -0.5
  EXPECT_EQ(plane.para, 1);
}

TEST_F(EnemigoDanosTest, BreakUpPatternLoosensTheGroupsOfItsDraw) {
  struct Case {
    int alaAoB;
    bool fuselage, right, left;
  };
  // Draws 0 and 2 drop both wings, 4 drops the fuselage as well, 7 the right wing alone and 9 the
  // left wing alone.
  for (const Case& c : {Case{0, false, true, true}, Case{2, false, true, true}, Case{4, true, true, true},
                        Case{7, false, true, false}, Case{9, false, false, true}}) {
    Enemigo& plane = f.spawn({.alaAoB = c.alaAoB});
    for (int i = 0; i < 8; ++i) f.shellHit();
    // Only the first two pieces of each group are looked at, as a sample of the whole group.
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(!kinematic(plane.avionTrozo, i), c.fuselage) << "alaAoB " << c.alaAoB;
      EXPECT_EQ(!kinematic(plane.alaDer, i), c.right) << "alaAoB " << c.alaAoB;
      EXPECT_EQ(!kinematic(plane.alaIzq, i), c.left) << "alaAoB " << c.alaAoB;
    }
    // f.plane follows one plane at a time, so this one is removed before the next case spawns its
    // own.
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoDanosTest, FragmentsAreTaggedForTheTurretToRemove) {
  Enemigo& plane = f.spawn();
  // Every child of the three groups is visited, so a piece added to one of them needs the tag too.
  for (const auto& group : {plane.alaDer, plane.alaIzq, plane.avionTrozo})
    for (engine::SceneObject* piece : group->children()) EXPECT_EQ(piece->tag(), "trozoAvion");
}

TEST_F(EnemigoDanosTest, EnergyBarFacesTheCamera) {
  f.spawn();
  f.frames(1);
  engine::SceneObject& canvas = *f.plane->object().findChild("CanvasAvion");
  const engine::Vec3 toCamera = glm::normalize(f.scene().find("Main Camera")->position() - canvas.position());
  // The dot product of two unit vectors is 1 when they point the same way; this tolerance allows a
  // little under one degree.
  EXPECT_NEAR(glm::dot(canvas.forward(), toCamera), 1.0f, 1e-4);
}

}  // namespace
