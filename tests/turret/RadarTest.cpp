// The radar of the real game scene: the sweep meets each point once per turn, flashes the line
// for a second and blips at the "AudioRadar" volume; a stopped sweep meets nothing; the
// display's volumes and the world's never meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/SettingsKeys.h"
#include "enemies/BombaIzqDer.h"
#include "enemies/Bombs.h"
#include "enemies/Enemigo.h"
#include "game/Energia.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "scenes/juego/JuegoPlay.h"
#include "turret/Radar.h"
#include "turret/RadarLuz.h"

namespace {

using engine::SceneObject;
using torreta::RadarLuz;

constexpr float kTurnSeconds = 3.6f;   // 360 degrees at 100 per second
constexpr float kPointDistance = 270;  // in the points' parent's units: 59.4 canvas units

// Counts the trigger entries its object gets.
class EntryCounter : public engine::Component {
 public:
  explicit EntryCounter(int& entries) : entries_(entries) {}
  void onTriggerEnter(engine::Collider&) override { ++entries_; }

 private:
  int& entries_;
};

// The game scene with only the test's own points on the radar.
class RadarScene {
 public:
  RadarScene() {
    play.engine().settings().setFloat(torreta::keys::kAudioRadar, 0.4f);
    luz = play.object("RadarLuz").get<RadarLuz>();
    blip = play.object("RadarLuz").get<engine::AudioSource>();
  }

  // A point under "PuntosRadarPadre" at `degrees` clockwise from the sweep's starting edge.
  SceneObject& point(float degrees) {
    SceneObject& p = play.scene().create("punto", &play.object("PuntosRadarPadre"));
    p.setTag("puntoRadar");
    const float a = glm::radians(degrees);
    p.setLocalPosition({kPointDistance * std::sin(a), kPointDistance * std::cos(a), 0});
    auto& shape = p.add<engine::SphereCollider>();
    shape.isTrigger = true;
    shape.radius = 18;
    shape.layer = torreta::layers::kRadarPoint;
    shape.mask = torreta::layers::kHud;
    ours.push_back(&p);
    return p;
  }

  // Steps the scene, keeping the sky empty of the level's planes so that only our points are
  // on the radar, and counts the flashes and the blips (plays and restarts) that start.
  void seconds(float s) {
    const int n = static_cast<int>(std::lround(s / testing_support::SceneFixture::kFrame));
    for (int i = 0; i < n; ++i) {
      clearPlanes();
      const bool flashing = luz->aniOnOff;
      const bool playing = blip->isPlaying();
      const float played = blip->playbackTime();
      play.frames(1);
      if (!flashing && luz->aniOnOff) {
        ++flashes;
        flashLines.push_back(lineDirection());
      }
      if (blip->isPlaying() && (!playing || blip->playbackTime() < played)) ++blips;
    }
  }

  void clearPlanes() {
    if (keepPlanes) return;
    for (SceneObject* plane : play.scene().findAllWithTag("enemigo")) plane->remove();
    for (SceneObject* p : play.object("PuntosRadarPadre").children())
      if (std::find(ours.begin(), ours.end(), p) == ours.end()) p->remove();
  }

  // The line's direction in the radar's own plane.
  engine::Vec2 lineDirection() {
    const engine::Quat inRadar = glm::inverse(play.object("Radar").rotation()) * luz->linea->rotation();
    const engine::Vec3 d = inRadar * engine::Vec3{0, 1, 0};
    return glm::normalize(engine::Vec2{d.x, d.y});
  }

  juego_play::Play play;
  engine::Ref<RadarLuz> luz;
  std::vector<engine::Vec2> flashLines;
  engine::Ref<engine::AudioSource> blip;
  std::vector<engine::Ref<SceneObject>> ours;
  int flashes = 0;
  int blips = 0;
  bool keepPlanes = false;
};

TEST(Radar, StartsFollowingTheSweepWithTheFlashHiddenAndTheDistanceTextEmpty) {
  RadarScene r;
  r.seconds(0.5f);
  EXPECT_FALSE(r.luz->aniOnOff);
  EXPECT_FALSE(r.luz->aniLinea->activeSelf());
  EXPECT_EQ(r.play.object("TextDistancia").get<engine::Text>()->text, "");
  EXPECT_TRUE(r.play.object("Radar").get<torreta::Radar>()->textDistancia);
  const engine::Quat sweep = r.play.object("RadarLuz").rotation();
  EXPECT_NEAR(glm::dot(r.luz->linea->rotation(), sweep), 1.0f, 1e-5f);
  EXPECT_FALSE(glm::dot(sweep, engine::Quat{1, 0, 0, 0}) > 0.9999f) << "the sweep should be turning";
}

TEST(Radar, APointIsMetOncePerTurnWithAOneSecondFlashAndABlip) {
  RadarScene r;
  r.point(90);
  r.seconds(3 * kTurnSeconds);
  EXPECT_EQ(r.flashes, 3);
  EXPECT_EQ(r.blips, 3);
  EXPECT_FLOAT_EQ(r.blip->volume(), 0.4f);
}

TEST(Radar, DuringAFlashTheLineStaysWhereItMetThePointThenFollowsAgain) {
  RadarScene r;
  r.point(90);
  while (r.flashes == 0) r.seconds(testing_support::SceneFixture::kFrame);
  EXPECT_TRUE(r.luz->aniLinea->activeSelf());
  const engine::Quat frozen = r.luz->linea->rotation();
  r.seconds(0.6f);
  EXPECT_NEAR(std::abs(glm::dot(r.luz->linea->rotation(), frozen)), 1.0f, 1e-5f);
  EXPECT_LT(std::abs(glm::dot(r.play.object("RadarLuz").rotation(), frozen)), 0.999f);
  r.seconds(0.5f);
  EXPECT_FALSE(r.luz->aniLinea->activeSelf());
  EXPECT_FALSE(r.luz->aniOnOff);
  EXPECT_NEAR(std::abs(glm::dot(r.luz->linea->rotation(), r.play.object("RadarLuz").rotation())), 1.0f,
              1e-5f);
}

TEST(Radar, TwoPointsTenDegreesApartGiveOneBlipPerTurn) {
  RadarScene r;
  r.point(90);
  r.point(100);
  r.seconds(2 * kTurnSeconds);
  EXPECT_EQ(r.flashes, 2);
  EXPECT_EQ(r.blips, 2);
}

TEST(Radar, WithTheRadarVolumeAtZeroTheFlashStillShowsAndTheBlipIsSilent) {
  RadarScene r;
  r.play.engine().settings().setFloat(torreta::keys::kAudioRadar, 0.0f);
  r.point(90);
  r.seconds(kTurnSeconds);
  EXPECT_EQ(r.flashes, 1);
  EXPECT_FLOAT_EQ(r.blip->volume(), 0.0f);
}

// A plane's point shows its dot only within 155 units of the turret; the sweep meets the dot, so
// a plane beyond that range, though its point lies under the sweep, gives no flash and no blip.
TEST(Radar, APlaneIsMetOnlyWhileItsDotShows) {
  struct Case {
    const char* name;
    engine::Vec3 at;
    int flashes;
  };
  const Case cases[] = {{"near", {60, 30, 40}, 1}, {"out of range", {200, 30, 120}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadarScene r;
    r.keepPlanes = true;
    for (int i = 0; i < 900 && r.play.scene().findAllWithTag("enemigo").empty(); ++i) r.play.frames(1);
    const std::vector<SceneObject*> planes = r.play.scene().findAllWithTag("enemigo");
    ASSERT_EQ(planes.size(), 1u);
    const engine::Ref<SceneObject> plane = planes.front();
    r.seconds(1.5f);
    r.flashes = r.blips = 0;
    for (int i = 0; i < 216 && plane; ++i) {  // one turn, the plane held in place
      plane->setPosition(c.at);
      r.seconds(testing_support::SceneFixture::kFrame);
    }
    ASSERT_TRUE(plane);
    EXPECT_EQ(r.flashes, c.flashes);
    EXPECT_EQ(r.blips, c.flashes);
  }
}

// The sweep stands still while the game is paused or over, so a point ahead of it is not met.
TEST(Radar, AStoppedSweepMeetsNoPoint) {
  struct Case {
    const char* name;
    void (*stop)(juego_play::Play&);
  };
  const Case cases[] = {{"paused", [](juego_play::Play& p) { p.torre().PausaMenu(); }},
                        {"game over", [](juego_play::Play& p) { p.comun().terminaJuego = 0; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadarScene fresh;
    c.stop(fresh.play);
    fresh.point(90);
    fresh.seconds(2 * kTurnSeconds);
    EXPECT_EQ(fresh.flashes, 0);
    EXPECT_EQ(fresh.blips, 0);
  }
}

// A world collider tagged like a radar point, standing right on the sweep's path, is never met.
TEST(Radar, TheDisplaysVolumesNeverMeetTheWorlds) {
  RadarScene r;
  int worldEntries = 0;
  SceneObject& intruder = r.play.scene().create("intruso");
  intruder.setTag("puntoRadar");
  intruder.setPosition(r.play.object("PuntosRadarPadre").position() + engine::Vec3{59.4f, 0, 0});
  auto& shape = intruder.add<engine::SphereCollider>();
  shape.isTrigger = true;
  shape.radius = 6;
  intruder.add<EntryCounter>(worldEntries);
  r.seconds(2 * kTurnSeconds);
  EXPECT_EQ(r.flashes, 0);
  EXPECT_EQ(r.blips, 0);
  EXPECT_EQ(worldEntries, 0);
}

// The sweep meets a ball the size of the dot drawn, so the line freezes touching the dot (its
// angular half-width plus the beam's half-width, and one physics step of the sweep) and it
// leaves the dot behind on every turn, even a dot close to the centre. Planes, parachutes and
// falling bombs alike, each from its own template.
TEST(Radar, TheLineFlashesWhereItMeetsEachDotOnEveryPass) {
  struct Case {
    const char* kind;
    float distance;  // world units from the turret
    float radius;    // of the dot drawn, in the points' parent's units
  };
  const Case cases[] = {{"plane", 150, 18},    {"plane", 40, 18}, {"parachute", 70, 22},
                        {"parachute", 25, 22}, {"bomb", 100, 13}, {"bomb", 30, 13}};
  const float pointScale = 0.22f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.distance));
    RadarScene r;
    const engine::Vec3 at{c.distance * std::sin(glm::radians(50.0f)), 30,
                          c.distance * std::cos(glm::radians(50.0f))};
    r.play.seconds(3);                // past the level's first sweep of the sky
    engine::Ref<SceneObject> holder;  // the object the point stands for, held in place
    engine::Ref<SceneObject> dot;     // the object that carries the dot and its ball
    if (std::string(c.kind) == "plane") {
      r.keepPlanes = true;
      for (int i = 0; i < 900 && r.play.scene().findAllWithTag("enemigo").empty(); ++i) r.play.frames(1);
      ASSERT_EQ(r.play.scene().findAllWithTag("enemigo").size(), 1u);
      holder = r.play.scene().findAllWithTag("enemigo").front();
      r.play.frames(1);  // it starts and puts its point on the radar
      dot = holder->get<torreta::Enemigo>()->puntoRojo->child(0);
    } else if (std::string(c.kind) == "parachute") {
      SceneObject& drop = r.play.scene().instantiate(r.play.comun().instaVida);
      r.play.frames(1);
      engine::Ref<SceneObject> icon = drop.get<torreta::Energia>()->puntoIcono;
      icon->setLocalPosition({1.6f * at.x, 1.6f * at.z, 0});  // as if dropped there
      r.ours.push_back(icon);
      dot = icon->child(0);
    } else {
      SceneObject& bomb = r.play.scene().instantiate(torreta::makeBombaIzqDerTemplate({}));
      holder = &bomb;
      bomb.setPosition(at);
      r.play.frames(1);
      r.ours.push_back(bomb.get<torreta::BombaIzqDer>()->puntoBomba);
      dot = bomb.get<torreta::BombaIzqDer>()->puntoBomba;
    }
    ASSERT_TRUE(dot);
    const auto* ball = dot->get<engine::SphereCollider>();
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->radius * dot->lossyScale().x, c.radius * pointScale, 1e-3f) << "the ball is the dot";
    const float turns = 3;
    r.flashes = 0;
    r.flashLines.clear();
    for (int i = 0; i < static_cast<int>(turns * kTurnSeconds * 60) && dot; ++i) {
      if (holder) holder->setPosition(at);
      r.seconds(testing_support::SceneFixture::kFrame);
    }
    ASSERT_TRUE(dot);
    EXPECT_EQ(r.flashes, 3) << "one flash on every pass";
    const engine::Vec3 p = r.play.object("PuntosRadarPadre").inverseTransformPoint(dot->position());
    const engine::Vec2 toDot = glm::normalize(engine::Vec2{p.x, p.y});
    const float r0 = glm::length(engine::Vec2{p.x, p.y}) * pointScale;  // canvas units
    const float reach = glm::degrees(std::asin(std::min(1.0f, (c.radius * pointScale + 2) / r0))) + 2.5f;
    for (const engine::Vec2 line : r.flashLines) {
      const float off = glm::degrees(std::acos(std::clamp(glm::dot(line, toDot), -1.0f, 1.0f)));
      EXPECT_LT(off, reach) << "the line froze " << off << " degrees from the dot";
    }
  }
}

}  // namespace
