// The enemies of the air played through scripts by the torreta executable, as a player would
// see them: the boss of level 10 and its bombs, a bomb reaching the cabin, a side bomber.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;
using scenario::TorretaProcess;

using scenario::play;

int tagCount(const JsonValue& dump, const char* tag) {
  const JsonValue* n = dump.at("tags").find(tag);
  return n ? static_cast<int>(n->number) : 0;
}

double time(const JsonValue& dump) {
  return dump.at("time").number;
}

std::vector<double> position(const JsonValue& object) {
  std::vector<double> p;
  for (const JsonValue& v : object.at("pos").items) p.push_back(v.number);
  return p;
}

// Level 10 of a game continued from level 9 sends the boss and moves the next boss level on by
// 10; the boss drops its first bomb 3 to 5 s after it comes; with the turret idle, a bomb
// reaches the cabin: one life goes at once, the cabin explodes and the camera shakes.
TEST(EnemiesScenario, TheBossOfLevelTenBombsTheCabin) {
  std::string script =
      "lang English\nset int SaveNivel 9\nset int SaveContinua 1\nscene juego\n"
      "watch avionJefe(Clone) explosionCabina VidaImg \"Main Camera\"\ndump\n";
  for (int i = 0; i < 300; ++i) script += "frames 4\ndump\n";  // 20 s, a dump every 4 frames
  const std::vector<JsonValue> dumps = play(script);
  ASSERT_EQ(dumps.size(), 301u);
  EXPECT_EQ(dumps[0].at("texts").at("TextNivel").text, "LEVEL\n10\nTHE GREAT CHIEF");
  EXPECT_EQ(dumps[0].at("texts").at("TexEnemigo").text, "1");

  double bossAt = -1, firstBomb = -1, cabinHit = -1;
  bool shook = false;
  for (const JsonValue& d : dumps) {
    if (bossAt < 0 && tagCount(d, "enemigo10") == 1) bossAt = time(d);
    if (firstBomb < 0 && tagCount(d, "bomba10") > 0) firstBomb = time(d);
    const bool exploding = d.at("objects").at("explosionCabina").at("active").boolean;
    if (cabinHit < 0 && exploding) {
      cabinHit = time(d);
      EXPECT_NEAR(d.at("objects").at("VidaImg").at("fill").number, 0.86, 1e-4) << "a life at once";
    }
    const std::vector<double> camera = position(d.at("objects").at("Main Camera"));
    if (cabinHit >= 0 && time(d) < cabinHit + 0.75 && std::hypot(camera[0], camera[1] - 1.75) > 0.01)
      shook = true;
  }
  EXPECT_NEAR(bossAt, 5.0, 0.1) << "the boss comes after the banner";
  EXPECT_EQ(tagCount(dumps.back(), "enemigo"), 0) << "and no ordinary plane";
  EXPECT_EQ(dumps.back().at("settings").at("SaveNivelJefe").number, 20);
  ASSERT_GT(firstBomb, 0);
  EXPECT_GE(firstBomb - bossAt, 3.0 - 0.1);
  EXPECT_LE(firstBomb - bossAt, 5.0 + 0.1);
  ASSERT_GT(cabinHit, firstBomb) << "an idle turret is bombed";
  EXPECT_TRUE(shook) << "the camera shakes while the cabin explodes";
  EXPECT_EQ(dumps.back().at("texts").at("TexEnemigo").text, "1");
}

// The first plane drawn as a side bomber, its placement, speed and first delay forced: it takes
// its bearing and distance, circles at 18 degrees a second toward positive angles (a right-hand
// bomber) at twice the line's height, and releases its first bomb 12 s after it starts.
TEST(EnemiesScenario, ASideBomberCirclesAtItsDrawnSpeedAndBombsAfterItsDrawnDelay) {
  const std::vector<JsonValue> dumps = play(
      "lang English\nscene juego\nwait 4.9\nrandom 0 13 90 70 18 12\nwait 0.2\n"
      "watch AvionEnemigoDer(Clone)\ndump\nwait 1\ndump\nwait 10.8\ndump\nwait 0.3\ndump\n");
  ASSERT_EQ(dumps.size(), 4u);
  const auto bearing = [](const JsonValue& d) {
    const std::vector<double> p = position(d.at("objects").at("AvionEnemigoDer(Clone)"));
    return std::atan2(p[0], p[2]) * 180 / M_PI;
  };
  const std::vector<double> at = position(dumps[0].at("objects").at("AvionEnemigoDer(Clone)"));
  EXPECT_NEAR(std::hypot(at[0], at[2]), 70, 0.1);
  EXPECT_NEAR(at[1], 18, 1e-3);
  EXPECT_NEAR(bearing(dumps[0]), 90, 2.5);
  EXPECT_NEAR(bearing(dumps[1]) - bearing(dumps[0]), 18, 0.5);
  EXPECT_EQ(tagCount(dumps[2], "bombaIzqDer"), 0);
  EXPECT_EQ(tagCount(dumps[3], "bombaIzqDer"), 1);
  EXPECT_EQ(tagCount(dumps[3], "puntoRadar"), 2) << "the bomber's point and its bomb's";
}

}  // namespace
