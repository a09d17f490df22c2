// The enemy plane's set-up, flight states, sensor and break-away, on the game's plane template.

#include <gtest/gtest.h>

#include <string>

#include "enemies/PlaneFixture.h"
#include "platform/core/Time.h"

namespace {

using testing_support::PlaneFixture;
using torreta::Enemigo;

// Most tests put the plane in a state by writing its fields or calling the sensor's trigger
// handler directly, then let time run and read the state back.
class EnemigoTest : public ::testing::Test {
 protected:
  void SetUp() override { f.buildCombat(); }
  // Reads through f.plane, so a plane must have been spawned and not yet removed.
  engine::Vec3 at() { return f.plane->object().position(); }
  PlaneFixture f;
};

TEST_F(EnemigoTest, SpawnDrawsPlaceThePlaneAndSixToNineMirrorIt) {
  struct Case {
    int posiInicio;
    engine::Vec3 expected;
  };
  // Five is the last draw that keeps the drawn corner. From six on, x and z change sign while the
  // height stays at 25.
  for (const Case& c : {Case{5, {120, 25, 90}}, Case{6, {-120, 25, -90}}, Case{9, {-120, 25, -90}}}) {
    Enemigo& plane =
        f.spawn({.posiInicio = c.posiInicio, .posiZ = 90, .posiX = 120, .posiY = 25, .alaAoB = 3});
    EXPECT_EQ(plane.inteligencia, Enemigo::kEntrada);
    EXPECT_EQ(plane.alaAoB, 3);
    EXPECT_EQ(plane.energiaCoun, 8.0f);
    EXPECT_FLOAT_EQ(plane.posiX, c.expected.x);
    // One frame of entry flight has passed since the start placed it.
    EXPECT_LT(glm::distance(at(), c.expected), 20.0f / 60 + 1e-3f);
    EXPECT_NEAR(f.plane->object().euler().y, 135, 1e-3) << "the heading stays the template's";
    ASSERT_TRUE(plane.puntoRojo);
    EXPECT_EQ(plane.puntoRojo->parent(), f.radar);
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoTest, RadarPointFollowsAtOnePointSixAndItsBlipShowsWithin155) {
  // Moving the radar far away would upset both the point's place and the range check if either
  // were measured from the radar.
  f.radar->setPosition({-530, 250, 0});  // on the HUD, as in the game: the range is the turret's
  Enemigo& plane = f.spawn({});
  // Ground x and z become the point's x and y, so 50 and -40 turn into 80 and -64.
  f.place({50, 30, -40});
  f.frames(1);  // the point moves first in the frame, before the flight
  const engine::Vec3 point = plane.puntoRojo->localPosition();
  EXPECT_NEAR(point.x, 1.6f * 50, 1e-3);
  EXPECT_NEAR(point.y, 1.6f * -40, 1e-3);
  EXPECT_TRUE(plane.puntoRojo->child(0)->activeSelf());
  // About 158 from the origin, just past the limit; the first spot was about 71 away.
  f.place({150, 30, 40});
  f.frames(1);
  EXPECT_FALSE(plane.puntoRojo->child(0)->activeSelf());
}

TEST_F(EnemigoTest, EntryFlightFliesStraightAt20PerSecond) {
  f.spawn();
  // Yaw 90 faces +x, so one second adds 20 to x and leaves z alone.
  f.place({100, 30, 100}, 90);
  f.seconds(1);
  EXPECT_NEAR(at().x, 120, 0.05);
  EXPECT_NEAR(at().z, 100, 1e-3);
}

TEST_F(EnemigoTest, BoundaryChoosesTheReturnStateByAleatorio) {
  struct Case {
    int aleatorio;
    int state;
    std::string clip;
  };
  // The last case, 4, matches none of the manoeuvres: the state stays at entry and no clip plays,
  // yet the timed return to homing still happens.
  for (const Case& c :
       {Case{Enemigo::kRecta, Enemigo::kRegreso, "derecha"},
        Case{Enemigo::kGiroDerecha, Enemigo::kRegreso, "derecha"},
        Case{Enemigo::kGiroIzquierda, Enemigo::kRegresoGiro, ""},
        Case{Enemigo::kLoop, Enemigo::kRegresoLoop, "derecha"}, Case{4, Enemigo::kEntrada, ""}}) {
    Enemigo& plane = f.spawn();
    plane.aleatorio = c.aleatorio;
    // The guns are switched off first so that the check below can see the boundary switch them on
    // again.
    plane.disparoOnOff = 0;
    f.sensor().onTriggerEnter(f.volume("limiteAvion", "limiteAvion"));
    EXPECT_EQ(plane.inteligencia, c.state) << "aleatorio " << c.aleatorio;
    EXPECT_EQ(f.clips().playing(), c.clip) << "aleatorio " << c.aleatorio;
    EXPECT_EQ(plane.spidGiro, Enemigo::kSpidTrasLimite);
    EXPECT_EQ(plane.disparoOnOff, 1);
    // A value left from a break-away, to show that homing puts it back to the start for the next
    // one.
    plane.pausaInteli = Enemigo::kEscapeManiobra;
    f.seconds(4.05f);
    EXPECT_TRUE(plane.persigueTorreta());
    EXPECT_EQ(plane.pausaInteli, Enemigo::kEscapeEmpieza);
    // This takes in the left turn, which played nothing at the boundary but still gets the clip
    // back to centre.
    if (c.aleatorio <= Enemigo::kLoop) {
      EXPECT_EQ(f.clips().playing(), "dereCentro");
    }
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoTest, ShotDownPlaneIgnoresTheBoundaryButNotCentroTorre) {
  Enemigo& plane = f.spawn();
  // Only the flag is set, with no real break-up, so the sensor's own test of it is what gets
  // checked.
  plane.para = 1;
  plane.inteligencia = Enemigo::kEscape;
  f.sensor().onTriggerEnter(f.volume("limiteAvion", "limiteAvion"));
  EXPECT_EQ(plane.inteligencia, Enemigo::kEscape);
  // The turning speed is unchanged as well, so the boundary was ignored as a whole and not just
  // for the state.
  EXPECT_EQ(plane.spidGiro, Enemigo::kSpidInicio);
  f.sensor().onTriggerEnter(*f.scene().find("centroTorre")->get<engine::Collider>());
  EXPECT_EQ(plane.inteligencia, Enemigo::kAtaque);
}

// No break-away has drawn a manoeuvre yet, so plane A returns by its right turn and plane B by its
// left.
TEST_F(EnemigoTest, BeforeTheFirstBreakAwayTheTemplatesValueChoosesTheReturn) {
  for (bool planeB : {false, true}) {
    Enemigo& plane = f.spawn({}, planeB);
    EXPECT_EQ(plane.aleatorio, planeB ? Enemigo::kGiroIzquierda : Enemigo::kGiroDerecha);
    f.sensor().onTriggerEnter(f.volume("limiteAvion", "limiteAvion"));
    EXPECT_EQ(plane.inteligencia, planeB ? Enemigo::kRegresoGiro : Enemigo::kRegreso);
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoTest, ReturnTurnsTowardTheTurretAndHomesInFourSecondsAfterTheBoundary) {
  Enemigo& plane = f.spawn();
  f.place({200, 30, 0}, 0);  // flying along +z, the turret to its left
  f.sensor().onTriggerEnter(f.volume("limiteAvion", "limiteAvion"));
  const float before = glm::length(at());
  // Still short of the four seconds, so the plane is turning; the 0.2 seconds further down carry
  // it over into homing.
  f.seconds(3.9f);
  EXPECT_EQ(plane.spidGiro, Enemigo::kSpidTrasLimite);
  const engine::Vec3 heading = f.plane->object().forward();
  // Below 0.9 means the heading has swung more than about 25 degrees from +z.
  EXPECT_LT(glm::dot(heading, engine::Vec3(0, 0, 1)), 0.9f) << "the plane has turned";
  f.seconds(0.2f);
  const float homing = glm::length(at());
  f.seconds(1);
  // The distance shrinks by the full speed only if the plane flies directly at the turret; any
  // sideways drift would make the drop smaller.
  EXPECT_NEAR(homing - glm::length(at()), 30, 0.6) << "straight at the turret at 30 per second";
  EXPECT_LT(homing, before);
}

TEST_F(EnemigoTest, CentroTorreStartsTheAttackRunWithItsSoundAndObjetivo2EndsIt) {
  struct Case {
    int aleatorio;
    float pitch;
  };
  for (const Case& c : {Case{1, -15}, Case{3, -3}}) {
    Enemigo& plane = f.spawn();
    plane.aleatorio = c.aleatorio;
    // Placed close in, so that the run reaches its end within the 0.6 seconds below.
    f.place({11, 7, -8}, 0);
    f.sensor().onTriggerEnter(*f.scene().find("centroTorre")->get<engine::Collider>());
    EXPECT_EQ(plane.inteligencia, Enemigo::kAtaque);
    EXPECT_TRUE(f.sensor().audioSource->isPlaying());
    f.seconds(0.6f);
    EXPECT_EQ(plane.inteligencia, Enemigo::kEscape);
    EXPECT_EQ(plane.disparoOnOff, 0) << "the guns stop until the boundary";
    // Both angles are wrapped, so -15 and 345 count as the same pitch.
    EXPECT_NEAR(engine::wrap360(f.plane->object().localEuler().x), engine::wrap360(c.pitch), 0.5);
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoTest, BreakAwayFliesStraightThenPlaysTheDrawnManoeuvre) {
  Enemigo& plane = f.spawn();
  f.place({0, 30, 100}, 0);
  plane.inteligencia = Enemigo::kEscape;
  plane.pausaInteli = Enemigo::kEscapeEmpieza;
  // Forced values are used up in the order they are drawn, so they must be queued before the frame
  // that draws them.
  f.engine().random().force({2});  // straight for 2 s
  f.frames(1);
  EXPECT_EQ(plane.pausaInteli, Enemigo::kEscapeRecta);
  EXPECT_EQ(plane.tiempoRandom, 2);
  f.engine().random().force({1, 3, 1.25});  // Inte_3 after 1 s, a loop at speed 1.25
  // Just past the two straight seconds: the manoeuvre is drawn, but its one-second delay is still
  // running and no clip plays yet.
  f.seconds(2.05f);
  EXPECT_EQ(plane.pausaInteli, Enemigo::kEscapeManiobra);
  EXPECT_EQ(plane.aleatorio, Enemigo::kLoop);
  EXPECT_FALSE(f.clips().isPlaying());
  f.seconds(1.0f);
  EXPECT_EQ(f.clips().playing(), "loopin");
  EXPECT_FLOAT_EQ(f.clips().clipSpeed("loopin"), 1.25f);
}

TEST_F(EnemigoTest, PauseHoldsEveryStateButTheBreakAway) {
  Enemigo& plane = f.spawn();
  f.turret->btnPausaOnOff = 1;
  f.place({0, 30, 100}, 0);
  const engine::Vec3 start = at();
  f.seconds(1);
  EXPECT_EQ(at(), start) << "entry flight holds";
  // The state changes while the pause is still on, so the same pause is seen to hold one state and
  // not the other.
  plane.inteligencia = Enemigo::kEscape;
  f.seconds(1);
  EXPECT_NEAR(glm::distance(at(), start), 30, 0.6) << "a break-away keeps flying";
}

TEST_F(EnemigoTest, WhenNoGameRunsThePlaneRemovesItselfWithoutBeingCounted) {
  Enemigo& plane = f.spawn();
  // Copied while the plane exists, so the point can still be checked once its owner is gone.
  engine::Ref<engine::SceneObject> point = plane.puntoRojo;
  f.comun->nuEnemigoRefe = 3;
  f.comun->terminaJuego = 0;
  f.frames(1);
  EXPECT_FALSE(f.plane);
  EXPECT_FALSE(point);
  // Longer than the five seconds a shot-down plane takes to be counted, so a late count would
  // show.
  f.seconds(6);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3);
}

TEST_F(EnemigoTest, CleanupVolumeRemovesThePlaneAndItsRadarPointUncounted) {
  Enemigo& plane = f.spawn();
  engine::Ref<engine::SceneObject> point = plane.puntoRojo;
  f.comun->nuEnemigoRefe = 3;
  // This goes to the plane's own handler, not the sensor's, and the plane is gone on return
  // without a frame passing.
  plane.onTriggerEnter(f.volume("destructorNivel", "destruirNivel"));
  EXPECT_FALSE(f.plane);
  EXPECT_FALSE(point);
  f.seconds(6);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3);
}

TEST_F(EnemigoTest, PropellerTurnsOnlyWithin150OfTheTurret) {
  Enemigo& plane = f.spawn();
  // The pause keeps the plane where it is placed, so its distance is fixed, and it does not stop
  // the propeller.
  f.turret->btnPausaOnOff = 1;
  f.place({100, 30, 0});
  const engine::Quat still = plane.elice->localRotation();
  f.frames(1);
  EXPECT_FALSE(engine::sameRotation(plane.elice->localRotation(), still));
  f.place({200, 30, 0});
  // Read after the move and before the frame, so only a turn made out of range could change it.
  const engine::Quat far = plane.elice->localRotation();
  f.frames(1);
  EXPECT_TRUE(engine::sameRotation(plane.elice->localRotation(), far));
}

}  // namespace
