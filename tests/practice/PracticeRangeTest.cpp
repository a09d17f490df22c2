// The practice range: the opening four targets and the odds of the two templates, placing a
// target on its circle, circling, the break-up by a shell, the replacements and their end, and
// the wreck thrown apart by group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/SettingsKeys.h"
#include "enemies/CombatArea.h"
#include "game/MiniJuego.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "practice/AvionPruebasN.h"
#include "practice/EscenaPracticasN.h"
#include "practice/PracticeRange.h"
#include "practice/TargetPlane.h"
#include "practice/avionPracticaExplosion.h"
#include "turret/Cabin.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using torreta::AvionPruebasN;
using torreta::EscenaPracticasN;

// The mount's pivot: a target's height comes out at twice this (see AvionPruebasN's placement).
constexpr float kMountHeight = torreta::range::kMountHeight;

// The practice scene with handles to its controller and placement line. The helpers return targets
// in the order of the scene's object list, so index 0 is the earliest one made that is still
// there.
class Range : public mini_juego::Fixture {
 public:
  // Builds "practicas" with the range before the controller and turret, so that the opening
  // spawn draws first; `templateDraws` are forced for the four opening choices.
  void open(std::vector<double> templateDraws = {0, 0, 0, 0}) {
    build(
        [this](engine::Scene& scene) {
          SceneObject& padre = torreta::buildPlacementLine(scene, kMountHeight, 0);
          linea = padre.findChild("Linea");
          auto& range = padre.add<EscenaPracticasN>();
          const torreta::TargetPlaneSounds sounds{mini_juego::clip("motor"), mini_juego::clip("explota")};
          range.avionDer = torreta::makeTargetPlaneTemplate(torreta::targetPlaneDer(), sounds);
          range.avionIzq = torreta::makeTargetPlaneTemplate(torreta::targetPlaneIzq(), sounds);
          controller = &range;
          mini_juego::builder(parts)(scene);
          // The builder above fills in parts, so this link can only be made after it has run.
          range.scrComunJuego = parts.comun;
        },
        "practicas");
    // The opening choices are drawn in the first frame, so the values have to be queued before it
    // runs.
    engine().random().force(templateDraws);
    frames(1);  // the controller, game controller and turret start; the first targets are made
  }
  // A removed object stays in the scene's list until the frame ends. Skipping it lets a test
  // remove targets and spawn others without running a frame in between.
  std::vector<AvionPruebasN*> targets() {
    std::vector<AvionPruebasN*> out;
    for (const auto& object : scene().objects())
      if (!object->removed())
        if (auto* plane = object->get<AvionPruebasN>()) out.push_back(plane);
    return out;
  }
  // A target that was hit stays in the scene as a wreck for about five seconds with morirOn at 0,
  // so the size of targets() would count too many.
  int flying() {
    int n = 0;
    for (AvionPruebasN* plane : targets()) n += plane->morirOn == 1 ? 1 : 0;
    return n;
  }
  // Starts the break-up without a collision. The part of Morrir before its first wait runs inside
  // this call, so the counter and morirOn can be read straight after it.
  void hit(AvionPruebasN& plane) { plane.startSequence(plane.Morrir()); }

  // A Ref turns false once its object is gone, so it can still be tested after a removal.
  Ref<EscenaPracticasN> controller;
  Ref<SceneObject> linea;
};

TEST(PracticeRange, OpensWithFourTargetsChosenSixToFourFromTheTwoTemplates) {
  Range range;
  // 0..5 takes the right-hand template, 6..9 the left-hand one.
  range.open({5, 6, 0, 9});
  std::vector<std::string> names;
  for (AvionPruebasN* plane : range.targets()) names.push_back(plane->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"AvionPruebaDer(Clone)", "AvionPruebaIzq(Clone)",
                                             "AvionPruebaDer(Clone)", "AvionPruebaIzq(Clone)"}));
  // Targets made in one frame start in the next, and direccion is only checked after that start.
  range.frames(1);
  std::vector<int> senses;
  for (AvionPruebasN* plane : range.targets()) senses.push_back(plane->direccion);
  EXPECT_EQ(senses, (std::vector<int>{1, -1, 1, -1}));
  // The counter holds the targets still to be downed, so it reads 20 although four are already
  // flying.
  EXPECT_EQ(range.comun().nuEnemigoRefe, 20);
  EXPECT_EQ(range.parts.textEnemigo->text, "20");
}

TEST(PracticeRange, TargetTakesItsBearingAndDistanceAndLeavesTheMount) {
  Range range;
  range.open();
  range.engine().settings().setFloat(torreta::keys::kAudioAvionMotor, 0.3f);
  // A tilt that is not zero shows whether turning the mount to a bearing overwrites its other
  // angles.
  range.scene().find("LineaAvionPrueba")->setLocalEuler({5, 0, 0});
  for (AvionPruebasN* plane : range.targets()) plane->object().remove();
  range.controller->SalenInicio();
  std::vector<AvionPruebasN*> planes = range.targets();
  ASSERT_EQ(planes.size(), 4u);
  // Each starting target draws its own bearing and distance. With one left, both forced values
  // below are certain to go to it.
  for (std::size_t i = 1; i < planes.size(); ++i) planes[i]->object().remove();
  // Bearing 90, distance 100: out along the mount turned to +x, at the mount's height twice.
  range.engine().random().force({90, 100});
  range.frames(1);
  AvionPruebasN& plane = *planes[0];
  const Vec3 mount = range.scene().find("LineaAvionPrueba")->localEuler();
  EXPECT_NEAR(mount.x, 5, 1e-3) << "the mount's own x and z angles stay";
  EXPECT_NEAR(mount.y, 90, 1e-3);
  // Once detached, the target is not carried along when the mount turns to place another one.
  EXPECT_EQ(plane.object().parent(), nullptr);
  EXPECT_EQ(range.linea->childCount(), 0u);
  // Out along the mount, tilted 5 degrees nose down and turned to +x, from (0, height, e) in
  // the mount's frame; circling keeps the radius and height and has turned it well under a degree.
  const float tilt = glm::radians(5.0f);
  // With sin 5 = 0.087 and cos 5 = 0.996, and h for the mount height, the radius is 0.087h + 99.6
  // and the height 1.996h - 8.7.
  const Vec3 at = plane.object().position();
  EXPECT_NEAR(std::hypot(at.x, at.z), kMountHeight * std::sin(tilt) + 100 * std::cos(tilt), 1e-2);
  EXPECT_NEAR(at.y, kMountHeight + kMountHeight * std::cos(tilt) - 100 * std::sin(tilt), 1e-2);
  // With x as the first argument the angle is a bearing: 0 along +z and 90 along +x.
  EXPECT_NEAR(glm::degrees(std::atan2(at.x, at.z)), 90, 0.5f);
  EXPECT_EQ(plane.morirOn, 1);
  EXPECT_FLOAT_EQ(plane.audioSource->volume(), 0.3f);
  EXPECT_TRUE(plane.explosion && plane.triger && plane.lineaPadre && plane.lineaPosi &&
              plane.scrEscenaPractica);
}

// A drawn distance and the inclusive bounds, in degrees a second, of the speed it may lead to.
struct SpeedCase {
  int distance;
  int low, high;
};

class TargetSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(TargetSpeed, InnerCirclesTurnFaster) {
  const SpeedCase c = GetParam();
  Range range;
  range.open();
  // The first target starts before the others, so it takes both values and the other three draw
  // freely.
  range.engine().random().force({0, static_cast<double>(c.distance)});
  range.frames(1);
  AvionPruebasN& plane = *range.targets()[0];
  EXPECT_GE(plane.speed, c.low);
  EXPECT_LE(plane.speed, c.high);
  // It circles the world's vertical axis at that speed, radius and height kept.
  const Vec3 before = plane.object().position();
  range.seconds(1);
  const Vec3 after = plane.object().position();
  EXPECT_NEAR(std::hypot(after.x, after.z), std::hypot(before.x, before.z), 1e-2);
  EXPECT_NEAR(after.y, before.y, 1e-3);
  // Starting near bearing 0 and turning at most 21 degrees, the angle stays far from the jump of
  // atan2 at 180, so a plain difference will do. A speed of 20 with direccion 1 gives +20.
  const float turned = std::atan2(after.x, after.z) - std::atan2(before.x, before.z);
  EXPECT_NEAR(glm::degrees(turned), static_cast<float>(plane.speed * plane.direccion), 0.05f);
}

// 89 and 90 lie on either side of the step from the fast band to the slow one.
INSTANTIATE_TEST_SUITE_P(PracticeRange, TargetSpeed,
                         ::testing::Values(SpeedCase{60, 15, 21}, SpeedCase{89, 15, 21}, SpeedCase{90, 8, 14},
                                           SpeedCase{129, 8, 14}));

TEST(PracticeRange, ACopyOfAnyOtherNameCirclesTheNegativeWay) {
  Range range;
  range.open();
  range.frames(1);
  AvionPruebasN& plane = *range.targets()[0];
  ASSERT_EQ(plane.direccion, 1);
  // The copy is called "AvionPruebaDerecha(Clone)". It begins like the right-hand template's name,
  // so this also shows that the beginning alone is not enough to get direccion 1.
  const auto misnamed =
      torreta::makeTargetPlaneTemplate({"AvionPruebaDerecha", 90, engine::Color::white()},
                                       {mini_juego::clip("motor"), mini_juego::clip("explota")});
  auto& copy = range.scene().instantiate(misnamed);
  range.frames(1);
  EXPECT_EQ(copy.get<AvionPruebasN>()->direccion, -1);
}

TEST(PracticeRange, AShellBreaksATargetUpOnceAndItIsRemovedFiveSecondsLater) {
  Range range;
  range.open();
  range.engine().settings().setFloat(torreta::keys::kAudioTorreExplota, 0.25f);
  range.frames(1);
  AvionPruebasN& plane = *range.targets()[0];
  // The target is destroyed before the test ends, after which the plane reference must not be
  // used. This handle can still be asked.
  const Ref<SceneObject> target = &plane.object();
  // Only a shell breaks it up.
  SceneObject& stone = range.scene().create("piedra");
  engine::Collision notAShell{&stone, nullptr, {0, 0, 0}};
  plane.onCollisionEnter(notAShell);
  EXPECT_EQ(plane.morirOn, 1);
  SceneObject& shell = range.scene().instantiate(torreta::shellTemplate());
  engine::Collision byShell{&shell, nullptr, {0, 0, 0}};
  plane.onCollisionEnter(byShell);
  plane.onCollisionEnter(byShell);  // a second shell in the same frame
  EXPECT_EQ(plane.morirOn, 0);
  EXPECT_EQ(range.comun().nuEnemigoRefe, 19) << "counted once";
  EXPECT_EQ(range.parts.textEnemigo->text, "19");
  // No frame has run since the collision, so the whole swap from flying model to wreck is done
  // within the call. The body stops being kinematic so that physics can move it.
  EXPECT_FALSE(plane.avionEntero->activeSelf());
  EXPECT_TRUE(plane.avionTrozo->activeSelf());
  EXPECT_TRUE(plane.humo->activeSelf());
  EXPECT_FALSE(plane.triger->activeSelf());
  EXPECT_FALSE(plane.avionCollider->enabled());
  EXPECT_FALSE(plane.audioSource->loop());
  EXPECT_FALSE(plane.cuerpo->isKinematic());
  EXPECT_TRUE(plane.explosion->activeSelf());
  auto* bang = plane.explosion->get<engine::AudioSource>();
  EXPECT_FLOAT_EQ(bang->volume(), 0.25f);
  ASSERT_EQ(range.engine().audio().playCount("explota"), 1);
  // The source's volume alone would look right even if it were set after the clip began. The
  // history keeps the gain the clip was played with.
  for (const engine::PlayRecord& played : range.engine().audio().history()) {
    if (played.clip == "explota") {
      EXPECT_FLOAT_EQ(played.gain, 0.25f) << "the bang sounds at its volume from the start";
    }
  }
  EXPECT_GE(bang->pitch(), 0.5f);
  EXPECT_LE(bang->pitch(), 1.5f);
  range.seconds(0.5f);
  EXPECT_GT(glm::length(plane.cuerpo->angularVelocity()), 1.0f) << "the torque spins the wreck";
  // This brings the time since the hit to 4.9 seconds, and the next step to 5.1, on either side of
  // the removal.
  range.seconds(4.4f);
  EXPECT_TRUE(target);
  range.seconds(0.2f);
  EXPECT_FALSE(target);
  EXPECT_EQ(range.comun().nuEnemigoRefe, 19);
}

TEST(PracticeRange, EachTargetDownedIsReplacedFiveSecondsLaterWhileFourOrMoreRemain) {
  Range range;
  range.open();
  range.frames(1);
  range.hit(*range.targets()[0]);
  range.hit(*range.targets()[1]);
  EXPECT_EQ(range.flying(), 2);
  // Each hit runs its own five-second wait. The checks at 4.9 and 5.1 seconds enclose both, since
  // the hits fell in the same frame.
  range.seconds(4.9f);
  EXPECT_EQ(range.flying(), 2);
  range.seconds(0.2f);
  EXPECT_EQ(range.flying(), 4) << "two replacements, one for each hit";

  // The hit that leaves three to be downed sends none: the three in the air finish the range.
  range.comun().nuEnemigoRefe = 4;
  range.hit(*range.targets()[0]);
  EXPECT_EQ(range.comun().nuEnemigoRefe, 3);
  // Longer than the five-second wait, so a replacement would have shown up by now.
  range.seconds(6);
  EXPECT_EQ(range.flying(), 3);
}

// The counter goes 20, 16, 12, 8, 4, 0 over five rounds. The sixteen hits that leave 19 down to 4
// each bring a replacement, and the last four bring none, so 4 + 16 = 20 targets are sent.
TEST(PracticeRange, KeepsFourInTheAirSendsTwentyInAllAndReturnsToTheMenuThreeSecondsAfterTheLast) {
  Range range;
  range.open();
  std::set<std::uint64_t> sent;
  // Five rounds are enough. The higher bound only ends the loop if the counter fails to reach
  // zero.
  for (int round = 0; round < 10; ++round) {
    range.frames(1);
    const int toGo = range.comun().nuEnemigoRefe;
    EXPECT_EQ(range.flying(), std::min(4, toGo)) << "round " << round;
    // Ids are gathered in a set, so a target seen in more than one round counts once.
    for (AvionPruebasN* plane : range.targets()) sent.insert(plane->object().id());
    for (AvionPruebasN* plane : range.targets())
      if (plane->morirOn == 1) range.hit(*plane);
    if (range.comun().nuEnemigoRefe <= 0) break;
    // Outlasts both the wrecks and the wait for replacements, so the next round meets only fresh
    // targets.
    range.seconds(5.2f);
  }
  EXPECT_EQ(sent.size(), 20u);
  EXPECT_EQ(range.comun().nuEnemigoRefe, 0);
  // The scene must still be the range at 2.9 seconds and the menu at 3.1.
  range.seconds(2.9f);
  EXPECT_EQ(range.engine().activeSceneName(), "practicas");
  EXPECT_TRUE(range.scene().find("TextPractica")->activeSelf());
  range.seconds(0.2f);
  EXPECT_EQ(range.engine().activeSceneName(), "inicio");
}

// The number drawn by the broken model and the groups it sets loose, listed in the order the test
// visits them.
struct WreckCase {
  int draw;
  std::vector<std::string> released;
};

class Wreck : public ::testing::TestWithParam<WreckCase> {};

TEST_P(Wreck, ThrowsOneGroupOfPiecesApartAndGoesFiveSecondsLater) {
  const WreckCase c = GetParam();
  Range range;
  range.open();
  range.frames(1);
  AvionPruebasN& plane = *range.targets()[0];
  auto& wreck = *plane.avionTrozo->get<torreta::avionPracticaExplosion>();
  const Ref<SceneObject> nose = wreck.avionPunta;
  range.hit(plane);
  // Forced after the hit, so that draws made during the hit cannot use it up. The broken model was
  // switched on by the hit and draws as it starts in the next frame.
  range.engine().random().force({static_cast<double>(c.draw)});
  range.frames(1);  // the broken model starts
  // From here the nose counts as one of centro's children, so it is held or released with that
  // group.
  EXPECT_EQ(nose->parent(), wreck.centro.get()) << "the nose joins the body";
  std::vector<std::string> released;
  for (const Ref<SceneObject>& group : {wreck.alaDer, wreck.alaIzq, wreck.centro}) {
    bool all = true, none = true;
    for (SceneObject* piece : group->children()) {
      // A piece is held while its body is kinematic and loose once physics drives it.
      const bool loose = !piece->get<engine::RigidBody>()->isKinematic();
      all = all && loose;
      none = none && !loose;
    }
    ASSERT_TRUE(all || none) << group->name() << " is released whole or not at all";
    if (all) released.push_back(group->name());
  }
  EXPECT_EQ(released, c.released);
  const Ref<SceneObject> model = plane.avionTrozo;
  // Thrown along each piece's own up at 10 units a second.
  for (SceneObject* piece : wreck.alaDer->children()) {
    auto* body = piece->get<engine::RigidBody>();
    // When the draw is 1 the right wing stays attached, and this check passes over its pieces.
    if (!body->isKinematic()) {
      EXPECT_NEAR(glm::dot(body->velocity(), piece->up()), 10.0f, 1.0f);
    }
  }
  // With the frame above this stays just short of five seconds, and the next step goes past it.
  range.seconds(4.8f);
  EXPECT_TRUE(model);
  range.seconds(0.3f);
  EXPECT_FALSE(model);
}

INSTANTIATE_TEST_SUITE_P(PracticeRange, Wreck,
                         ::testing::Values(WreckCase{0, {"alaDer"}}, WreckCase{1, {"alaIzq"}},
                                           WreckCase{2, {"alaDer", "alaIzq", "centro"}}));

}  // namespace
