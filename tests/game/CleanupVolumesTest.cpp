#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ComunJuego.h"
#include "game/Destructor.h"
#include "game/DestructorNivel.h"
#include "game/MiniJuego.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using testing_support::SceneFixture;

constexpr Vec3 kAbajo{0, -31, 0};
constexpr Vec3 kArriba{0, 380, 0};
constexpr float kPaso = 200.0f * SceneFixture::kFrame;  // one frame of sweep
// Frames of a whole sweep, (380 + 31) / 200 s at 60 frames a second: 123.3, so the 124th.
constexpr int kFramesBarrido = 124;

// Heights to a thousandth; x and z stay on the axis.
void expectAt(const SceneObject& v, Vec3 expected) {
  EXPECT_FLOAT_EQ(v.position().x, expected.x);
  EXPECT_NEAR(v.position().y, expected.y, 1e-3);
  EXPECT_FLOAT_EQ(v.position().z, expected.z);
}
Vec3 upFromBottom(float y) {
  return kAbajo + Vec3{0, y, 0};
}

// A volume somewhere off its path, active at load, so its start places it.
template <class Volumen>
Ref<SceneObject> buildVolume(SceneFixture& f) {
  Ref<SceneObject> volumen;
  f.build([&volumen](engine::Scene& s) {
    SceneObject& v = s.create("volumen");
    v.setPosition({12, 55, -8});
    v.add<Volumen>();
    volumen = &v;
  });
  return volumen;
}

template <class Volumen>
void expectOneSweepThenRest() {
  SceneFixture f;
  Ref<SceneObject> v = buildVolume<Volumen>(f);
  f.frames(1);
  expectAt(*v, upFromBottom(kPaso));
  f.frames(kFramesBarrido - 2);
  EXPECT_LT(v->position().y, kArriba.y);
  EXPECT_GT(v->position().y, kArriba.y - kPaso);
  f.frames(1);
  EXPECT_EQ(v->position(), kArriba);
  f.seconds(3.0f);
  EXPECT_EQ(v->position(), kArriba);
}

TEST(CleanupVolumes, SweepFromBelowReachesTheTopInTimeAndRests) {
  {
    SCOPED_TRACE("Destructor");
    expectOneSweepThenRest<torreta::Destructor>();
  }
  {
    SCOPED_TRACE("DestructorNivel");
    expectOneSweepThenRest<torreta::DestructorNivel>();
  }
}

TEST(CleanupVolumes, SweepKeepsItsPaceWithUnevenFrames) {
  SceneFixture f;
  Ref<SceneObject> v = buildVolume<torreta::Destructor>(f);
  f.frames(1, 0.5f);
  expectAt(*v, upFromBottom(100));
  f.frames(1, 0.05f);
  expectAt(*v, upFromBottom(110));
  f.frames(1, 5.0f);  // a long stall does not overshoot
  EXPECT_EQ(v->position(), kArriba);
}

// The game-over volume, inactive at load and switched by the controller: ends of a game and
// restarts in the same scene.
TEST(CleanupVolumes, GameOverVolumeSweepsOnlyAtTheFirstEndOfAGame) {
  SceneFixture f;
  Ref<SceneObject> v;
  f.build([&v](engine::Scene& s) {
    SceneObject& volumen = s.create("destructor");
    volumen.setTag("destruirFin");
    volumen.add<torreta::Destructor>();
    volumen.setActive(false);
    v = &volumen;
  });
  f.seconds(4.0f);
  expectAt(*v, Vec3(0, 0, 0));  // still until the game ends

  v->setActive(true);  // the first end of a game
  f.frames(1);
  expectAt(*v, upFromBottom(kPaso));
  f.frames(kFramesBarrido);
  EXPECT_EQ(v->position(), kArriba);

  v->setActive(false);  // name confirmed or restart
  f.seconds(2.0f);
  v->setActive(true);  // a second end of a game in the same scene
  f.frames(1);
  EXPECT_EQ(v->position(), kArriba);
  f.seconds(2.0f);
  EXPECT_EQ(v->position(), kArriba);
}

// The level volume in the game controller's hands: switched on at each level start, switched
// off and put back at the bottom when the banner ends.
struct NivelFixture : mini_juego::Fixture {
  NivelFixture() {
    auto base = mini_juego::builder(parts);
    build(
        [this, base](engine::Scene& s) {
          base(s);
          SceneObject& v = s.create("destructorNivel");
          v.setTag("destruirNivel");
          v.add<torreta::DestructorNivel>();
          v.setActive(false);
          parts.comun->destructorNivel = &v;
          volumen = &v;
        },
        "juego");
  }
  Ref<SceneObject> volumen;
};

TEST(CleanupVolumes, EveryLevelChangeSweepsAgainFromTheBottom) {
  NivelFixture f;
  f.frames(1);  // the first level starts
  ASSERT_TRUE(f.volumen->activeSelf());
  f.seconds(2.0f);
  EXPECT_LT(f.volumen->position().y, kArriba.y);
  f.seconds(0.5f);
  EXPECT_EQ(f.volumen->position(), kArriba);

  for (int nivel = 2; nivel <= 3; ++nivel) {
    SCOPED_TRACE(nivel);
    f.seconds(3.0f);  // the banner is over
    EXPECT_FALSE(f.volumen->activeSelf());
    EXPECT_EQ(f.volumen->position(), kAbajo);
    f.comun().Niveles();
    EXPECT_TRUE(f.volumen->activeSelf());
    f.frames(1);
    expectAt(*f.volumen, upFromBottom(kPaso));
    f.frames(kFramesBarrido);
    EXPECT_EQ(f.volumen->position(), kArriba);
  }
}

// Notes the tags of the volumes it meets, as the planes and bombs do.
struct Tocado : engine::Component {
  std::vector<std::string> tags;
  void onTriggerEnter(engine::Collider& other) override { tags.push_back(other.object().tag()); }
};

// The volume the game scene is given: a flat trigger box wider than the play area, with no
// rigid body, moved only by its sweep. It must meet a plane anywhere inside the boundary walls
// and below their ceiling, however far it moves in one physics step.
TEST(CleanupVolumes, FlatTriggerBoxMeetsPlanesAllOverTheSky) {
  SceneFixture f;
  std::vector<Ref<Tocado>> aviones;
  f.build([&aviones](engine::Scene& s) {
    SceneObject& v = s.create("destructorNivel");
    v.setTag("destruirNivel");
    auto& caja = v.add<engine::BoxCollider>();
    caja.isTrigger = true;
    caja.size = {720, 10, 720};
    v.add<torreta::DestructorNivel>();
    for (const Vec3 p : {Vec3{0, 20, 150}, Vec3{250, 150, -250}, Vec3{-250, 2, 250}, Vec3{30, 199, 0}}) {
      SceneObject& avion = s.create("avion");
      avion.setPosition(p);
      avion.add<engine::BoxCollider>().size = {6, 1.5f, 5};
      avion.add<engine::RigidBody>().setKinematic(true);
      aviones.push_back(&avion.add<Tocado>());
    }
  });
  f.frames(kFramesBarrido);
  for (const auto& avion : aviones) {
    SCOPED_TRACE(avion->object().position().y);
    EXPECT_EQ(avion->tags, std::vector<std::string>{"destruirNivel"});
  }
}

}  // namespace
