// Bombs: the plane's bomb carried and dropped (by the sensor's one-in-ten, by the two-in-five at
// four hit points), its homing, its hits and its cleanup; the boss's and the side bomber's bombs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/Bomba.h"
#include "enemies/Bomba10.h"
#include "enemies/BombaIzqDer.h"
#include "enemies/Bombs.h"
#include "enemies/PlaneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::PlaneFixture;
using testing_support::testClip;
using torreta::Bomba;
namespace keys = torreta::keys;

// Built once and shared by both bomb templates. The whistle lasts 3 s, so a bomb checked one
// second into its fall is still sounding.
const torreta::BombSounds& bombSounds() {
  static const torreta::BombSounds sounds{testClip("silbido", 3), testClip("explota")};
  return sounds;
}

// Starts each test with one plane in the air and its bomb still carried. The bomb is reached
// through the plane's sensor and held as a Ref, which turns false once the bomb is removed; the
// tests use that to see it go.
class BombaTest : public ::testing::Test {
 protected:
  // The volumes are stored before the scene is built, so code that reads them at start-up finds
  // these values.
  void SetUp() override {
    f.engine().settings().setFloat(keys::kAudioBombaCae, 0.35f);
    f.engine().settings().setFloat(keys::kAudioTorreExplota, 0.45f);
    f.buildCombat();
    f.spawn();
    f.place({0, 30, 100}, 180);
    bomb = f.plane->scrRayo->scrBomba;
  }
  // Each call makes a new object with its own trigger volume, so two calls stand for two separate
  // shells. The hooks are called by hand with it, without waiting for the physics to find a
  // contact.
  engine::Collider& shell() { return f.volume("bala(Clone)", "bala"); }
  engine::Collider& sueltaBomba() { return f.volume("SueltaBomba", "Untagged"); }
  // Reads the bomb's position, so the bomb must still exist when this is called.
  float toComun() { return glm::distance(bomb->object().position(), f.comun->object().position()); }
  PlaneFixture f;
  Ref<Bomba> bomb;
};

TEST_F(BombaTest, ACarriedBombShotTwiceOnlyScoresAndTheThirdShotHalvesItsPlane) {
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->object().parent(), &f.plane->object()) << "the bomb hangs under its plane";
  bomb->onTriggerEnter(shell());
  bomb->onTriggerEnter(shell());
  EXPECT_EQ(f.comun->puntos, 200);
  EXPECT_FLOAT_EQ(f.plane->energiaCoun, 8.0f);
  ASSERT_TRUE(bomb);
  // Taken before the third shot, because the bomb that holds this reference is gone right after
  // it.
  Ref<SceneObject> bang = bomb->insExplosion;
  bomb->onTriggerEnter(shell());
  EXPECT_EQ(f.comun->puntos, 300);
  EXPECT_FALSE(bomb);
  // Halved to 4, then one hit point through RestaVidas: no decrement lands on 4, so no fire.
  EXPECT_FLOAT_EQ(f.plane->energiaCoun, 3.0f);
  EXPECT_FLOAT_EQ(f.plane->energiaBarra, 3.0f / 8);
  EXPECT_FLOAT_EQ(f.plane->scrBarraEner->energia->value(), 3.0f / 8);
  EXPECT_FALSE(f.plane->fuego->activeSelf());
  ASSERT_TRUE(bang);
  EXPECT_EQ(bang->parent(), nullptr) << "the explosion outlives the bomb";
  EXPECT_TRUE(bang->activeSelf());
}

TEST(BombaDrop, TheSensorDropsTheBombOneTimeInTen) {
  // Of the four draws tried, 5 alone releases the bomb; its neighbour 4 and the values 0 and 9
  // leave it on the plane.
  struct Case {
    double draw;
    bool drops;
  };
  for (const Case c : {Case{5, true}, Case{4, false}, Case{0, false}, Case{9, false}}) {
    SCOPED_TRACE(c.draw);
    PlaneFixture fresh;
    fresh.engine().settings().setFloat(keys::kAudioBombaCae, 0.35f);
    fresh.buildCombat();
    fresh.spawn();
    Ref<Bomba> b = fresh.plane->scrRayo->scrBomba;
    // Forced after the plane has spawned, so that no draw made during its start-up uses the value
    // up.
    fresh.engine().random().force({c.draw});
    fresh.sensor().onTriggerEnter(fresh.volume("SueltaBomba", "Untagged"));
    EXPECT_EQ(b->solTarBomba, c.drops ? 1 : 0);
    // The flag, the missing parent, the whistle and the moved radar point must agree: a drop
    // changes all of them together, and a refused drop changes none.
    EXPECT_EQ(b->object().parent() == nullptr, c.drops);
    EXPECT_EQ(b->audioSource->isPlaying(), c.drops);
    EXPECT_EQ(b->puntoBomba->parent() == fresh.radar, c.drops);
    EXPECT_EQ(b->puntoBomba->activeSelf(), c.drops) << "the point shows once it is on the radar";
    if (c.drops) {
      EXPECT_FLOAT_EQ(b->audioSource->volume(), 0.35f);
    }
  }
}

TEST_F(BombaTest, APlaneWithoutABombDrawsNothingAtTheReleaseVolume) {
  // Clears the sensor's reference alone. The fixture's own Ref still points at the bomb, so its
  // flag can be read afterwards.
  f.plane->scrRayo->scrBomba = nullptr;
  // A 5 would release a bomb if it were drawn. Finding it still queued shows that the sensor looks
  // for a bomb before it draws, so a plane without one does not shift the random sequence.
  f.engine().random().force({5});
  f.sensor().onTriggerEnter(sueltaBomba());
  EXPECT_EQ(f.engine().random().forcedLeft(), 1u);
  EXPECT_EQ(bomb->solTarBomba, 0);
}

// At four hit points a draw of 0 or 1 (of 0..4) drops the bomb, even one already falling, whose
// whistle then starts again.
TEST(BombaDrop, HitDownToFourPointsThePlaneDropsItsBombTwoTimesInFive) {
  // In the last case the bomb is released by hand first. Its flag is then 1 whatever the draw
  // does, so the restarted whistle is what tells the second release apart.
  struct Case {
    double draw;
    bool alreadyFalling;
    bool drops;
  };
  const Case cases[] = {
      {0, false, true}, {1, false, true}, {2, false, false}, {4, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.draw) + (c.alreadyFalling ? " falling" : ""));
    PlaneFixture fresh;
    fresh.buildCombat();
    fresh.spawn();
    fresh.place({0, 30, 100}, 180);
    Ref<Bomba> b = fresh.plane->scrRayo->scrBomba;
    if (c.alreadyFalling) {
      b->Soltar();
      fresh.seconds(1);
    }
    // Three hits take the plane from 8 points to 5, and the fourth brings it to 4. The draw is
    // forced between them, so it is there for the hit that needs it.
    for (int i = 0; i < 3; ++i) fresh.shellHit();
    fresh.engine().random().force({c.draw});
    fresh.shellHit();
    EXPECT_TRUE(fresh.plane->fuego->activeSelf());
    // The condition groups as (drops or alreadyFalling) ? 1 : 0.
    EXPECT_EQ(b->solTarBomba, c.drops || c.alreadyFalling ? 1 : 0);
    if (c.drops) {
      // A bomb already falling has whistled for a second by now, so a playback time under 0.1 s
      // means the clip began again.
      EXPECT_LT(b->audioSource->playbackTime(), 0.1f);
    }
  }
}

// It homes in on "comunJuego" (moved here away from the turret) at 15 units per second, spins,
// carries its point across the radar, and hangs still while the game is paused.
TEST_F(BombaTest, ADroppedBombHomesInOnComunJuegoAndHangsStillWhilePaused) {
  // With the two targets far apart, a bomb that steered for the turret would miss the expected
  // approach to comunJuego.
  f.comun->object().setPosition({0, 0, 20});
  f.turret->object().setPosition({60, 0, 0});
  bomb->Soltar();
  const float start = toComun();
  const engine::Quat spin = bomb->bombaRotar->localRotation();
  f.seconds(1);
  EXPECT_NEAR(start - toComun(), Bomba::kSpeed, 0.3f);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so a
  // value under 0.99 means a turn of more than about 16 degrees.
  EXPECT_LT(glm::dot(spin, bomb->bombaRotar->localRotation()), 0.99f) << "its tail spins";
  const engine::Vec3 at = bomb->object().position();
  const engine::Vec3 point = bomb->puntoBomba->localPosition();
  // The radar is flat: world x becomes its x and world z its y, both times 1.4. A bomb at z = 50
  // shows at y = 70.
  EXPECT_NEAR(point.x, 1.4f * at.x, 1e-3f);
  EXPECT_NEAR(point.y, 1.4f * at.z, 1e-3f);

  f.turret->btnPausaOnOff = 1;
  f.seconds(1);
  EXPECT_EQ(bomb->object().position(), at);
  EXPECT_TRUE(bomb->audioSource->isPlaying()) << "the whistle goes on";
  f.turret->btnPausaOnOff = 0;
  f.seconds(0.5f);
  // The first second already brought it about 15 units nearer. Half a second more adds about 7.5,
  // so passing 15 shows that the fall resumed after the pause.
  EXPECT_LT(toComun(), start - Bomba::kSpeed);
}

// Each kind of bomb, dropped, dies to one shell that scores once and leaves its explosion
// behind; a cleanup volume removes it and scores nothing. Both take the radar point with them.
TEST(BombKinds, OneShellExplodesAFallingBombAndACleanupVolumeRemovesIt) {
  // The maker runs after the scene is built and returns a live, falling bomb. The plane's bomb
  // needs a plane and a release; the other two kinds are copied straight from their templates.
  struct Kind {
    const char* name;
    std::function<SceneObject&(PlaneFixture&)> make;
  };
  const Kind kinds[] = {
      {"Bomba",
       [](PlaneFixture& f) -> SceneObject& {
         f.spawn();
         Bomba& b = *f.plane->scrRayo->scrBomba;
         b.Soltar();
         return b.object();
       }},
      {"Bomba10",
       [](PlaneFixture& f) -> SceneObject& {
         return f.scene().instantiate(torreta::makeBomba10Template(bombSounds()));
       }},
      {"BombaIzqDer",
       [](PlaneFixture& f) -> SceneObject& {
         return f.scene().instantiate(torreta::makeBombaIzqDerTemplate(bombSounds()));
       }},
  };
  for (const Kind& kind : kinds) {
    for (const char* tag : {"bala", "destruirNivel", "destruirFin"}) {
      SCOPED_TRACE(std::string(kind.name) + " meets " + tag);
      PlaneFixture f;
      f.engine().settings().setFloat(keys::kAudioTorreExplota, 0.45f);
      f.buildCombat();
      const Ref<SceneObject> bomb = &kind.make(f);
      bomb->setPosition({10, 30, 60});
      // Lets the new bomb start up, which may move its radar point from the bomb to the radar.
      // That is why the point is then looked for in both places.
      f.frames(2);
      ASSERT_TRUE(bomb);
      const Ref<SceneObject> point =
          bomb->findChild("puntoBomba") ? bomb->findChild("puntoBomba") : f.radar->findChild("puntoBomba");
      // Like the point, the explosion is looked up while it still hangs under the bomb, since
      // neither can be reached through the bomb once that is removed.
      const Ref<SceneObject> bang = bomb->findChild("explosion");
      const int before = f.comun->puntos;
      engine::Collider& other = f.volume(std::string(tag) + "(Clone)", tag);
      // Passing the volume to each component lets one loop serve three bomb types without naming
      // their classes.
      for (const auto& c : bomb->components()) c->onTriggerEnter(other);
      EXPECT_FALSE(bomb);
      EXPECT_FALSE(point);
      const bool shot = std::string(tag) == "bala";
      EXPECT_EQ(f.comun->puntos - before, shot ? 100 : 0);
      if (shot) {
        ASSERT_TRUE(bang) << "the explosion outlives the bomb";
        EXPECT_TRUE(bang->activeSelf());
        EXPECT_EQ(bang->parent(), nullptr);
      } else {
        // The explosion was never detached, so it goes together with the bomb it hangs under.
        EXPECT_FALSE(bang) << "swept away, the bomb goes unexploded";
      }
    }
  }
}

// The boss's and the side bomber's bombs fall from their first frame at 10 units per second and
// hang still while the game is paused; the side bomber's whistles and shows on the radar.
TEST(BombKinds, BossAndSideBomberBombsHomeInAtTenFromTheStart) {
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "BombaIzqDer" : "Bomba10");
    PlaneFixture f;
    f.engine().settings().setFloat(keys::kAudioBombaCae, 0.35f);
    f.buildCombat();
    SceneObject& made = f.scene().instantiate(side ? torreta::makeBombaIzqDerTemplate(bombSounds())
                                                   : torreta::makeBomba10Template(bombSounds()));
    made.setPosition({0, 30, 80});
    const Ref<SceneObject> bomb = &made;
    // The distance to the origin is sqrt(30² + 80²), about 85.4, and should be about 75.4 a second
    // later.
    const float start = glm::length(made.position());
    f.seconds(1);
    EXPECT_NEAR(start - glm::length(bomb->position()), 10.0f, 0.3f);
    if (side) {
      auto* b = bomb->get<torreta::BombaIzqDer>();
      EXPECT_TRUE(b->audioSource->isPlaying());
      EXPECT_FLOAT_EQ(b->audioSource->volume(), 0.35f);
      ASSERT_TRUE(b->puntoBomba);
      EXPECT_EQ(b->puntoBomba->parent(), f.radar);
      // After that second z is near 70.6, which puts the point near y = 98.9.
      EXPECT_NEAR(b->puntoBomba->localPosition().y, 1.4f * bomb->position().z, 1e-3f);
    } else {
      // No plane is spawned in this test, so a point found here could not be blamed on one.
      EXPECT_EQ(f.radar->childCount(), 0u) << "the boss's bombs have no radar point";
    }
    f.turret->btnPausaOnOff = 1;
    const engine::Vec3 at = bomb->position();
    f.seconds(1);
    EXPECT_EQ(bomb->position(), at);
  }
}

}  // namespace
