// A game's summary and the hall of fame through a script, as a player would see them. A
// marksman plays "juego" in process through the script runner, shooting at falling bombs first
// and at planes otherwise, while the test keeps its own count of what went down; the torreta
// executable then replays the recorded script with the same seed, and its `summary` line must
// hold those counts. The game is then left to the planes until it ends, and the hall of fame
// takes it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/SceneContract.h"
#include "enemies/Bomba.h"
#include "enemies/Enemigo.h"
#include "game/ComunJuego.h"
#include "platform/core/SceneObject.h"
#include "scenario/Recorder.h"
#include "scenario/TorretaProcess.h"
#include "support/Marksman.h"
#include "turret/Cabin.h"
#include "turret/Disparo.h"

namespace {

using scenario::elevation;
using scenario::heading;
using scenario::joystick;
using scenario::JsonValue;
using scenario::Recorder;

constexpr int kMostFrames = 60 * 300;

// What the test sees go down, frame by frame, without asking the game's tally.
struct Observed {
  std::set<std::uint64_t> planes;  // planes A and B broken up
  std::set<std::uint64_t> shells;
  int bombs = 0;                                     // bombs that vanished with a shell beside them
  std::map<std::uint64_t, engine::Vec3> bombsAlive;  // last frame's bombs and where they were
  std::vector<engine::Vec3> shellsAt;                // last frame's shells
};

void observe(engine::Scene& scene, Observed& seen) {
  std::map<std::uint64_t, engine::Vec3> bombs;
  std::vector<engine::Vec3> shells;
  for (const auto& o : scene.objects()) {
    if (o->removed()) continue;
    if (auto* plane = o->get<torreta::Enemigo>(); plane && plane->brokenUp()) seen.planes.insert(o->id());
    if (o->hasTag(torreta::tags::kBala)) {
      seen.shells.insert(o->id());
      shells.push_back(o->position());
    }
    if (o->hasTag(torreta::tags::kBomba) || o->hasTag(torreta::tags::kBombaIzqDer))
      bombs[o->id()] = o->position();
  }
  for (const auto& [id, at] : seen.bombsAlive) {
    if (bombs.contains(id)) continue;
    const bool byShell = std::any_of(seen.shellsAt.begin(), seen.shellsAt.end(),
                                     [bomb = at](engine::Vec3 s) { return glm::length(s - bomb) < 6.0f; });
    if (byShell && glm::length(at - torreta::cabin::kCannonPivot) > 6.0f) ++seen.bombs;
  }
  seen.bombsAlive = std::move(bombs);
  seen.shellsAt = std::move(shells);
}

// The falling bomb nearest the cabin, else the whole plane nearest in bearing to the barrels.
const engine::SceneObject* target(engine::Scene& scene) {
  const engine::SceneObject* best = nullptr;
  float bestScore = 1e9f;
  const float h = heading(scene);
  for (const auto& o : scene.objects()) {
    if (o->removed() || !o->activeInHierarchy()) continue;
    float score = 1e9f;
    if (auto* bomb = o->get<torreta::Bomba>(); bomb && bomb->started() && bomb->solTarBomba != 0) {
      score = glm::length(o->position());
    } else if (auto* plane = o->get<torreta::Enemigo>(); plane && plane->started() && !plane->brokenUp()) {
      const engine::Vec3 p = o->position();
      score = 1000 + std::abs(testing_support::wrap180(glm::degrees(std::atan2(p.x, p.z)) - h));
    }
    if (score < bestScore) {
      bestScore = score;
      best = o.get();
    }
  }
  return best;
}

// Plays until a plane and a bomb are down (or time runs out); the last line is a summary.
Observed recordGame(Recorder& r) {
  Observed seen;
  r.line("lang English");
  r.line("scene juego");
  testing_support::Marksman marksman;
  bool firing = false;
  for (int frame = 1; frame <= kMostFrames; ++frame) {
    engine::Scene& scene = r.engine().scene();
    testing_support::Aim aim;
    if (const engine::SceneObject* t = target(scene))
      aim = marksman.decide(t->position(), 0, heading(scene), elevation(scene),
                            scene.find("cañones")->getInChildren<torreta::Disparo>()->municionCount);
    r.line(joystick(aim));
    if (aim.fire != firing) r.line(aim.fire ? "fire on" : "fire off");
    firing = aim.fire;
    r.line("frames 1");
    observe(scene, seen);
    if (!seen.planes.empty() && seen.bombs >= 1) break;
  }
  r.line("fire off");
  r.line("joystick off");
  r.line("frames 1");
  observe(r.engine().scene(), seen);
  r.line("summary");
  return seen;
}

int count(const JsonValue& summary, const char* name) {
  return static_cast<int>(summary.at(name).number);
}

TEST(SummaryScenario, TheSummaryCountsWhatAScriptedGameShotDownAndTheHallTakesTheGame) {
  Recorder recorder;
  const Observed seen = recordGame(recorder);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(seen.planes.size(), 1u) << "the marksman downed no plane";
  ASSERT_GE(seen.bombs, 1) << "the marksman downed no bomb";

  // Then the planes win: the glass gives way within a few minutes, the end-of-game button
  // shows, and the game enters the empty hall. A record out of reach keeps the button up (a new
  // record would make way for the name entry).
  std::string script = "set int SaveRecor 99999999\n" + recorder.script() +
                       "wait 600\nsummary\nhall\nwatch ResumenTarjeta ResumenValor1\ndump\n";
  scenario::TorretaProcess process;
  const scenario::ProcessResult result = process.runScript(script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<JsonValue> lines = result.dumps();
  ASSERT_EQ(lines.size(), 4u);
  const JsonValue& during = lines[0].at("summary");
  EXPECT_EQ(recorder.dumps().back(), result.outLines()[0]) << "the replay plays the same game";
  EXPECT_FALSE(during.at("ended").boolean);
  EXPECT_EQ(count(during, "planes"), static_cast<int>(seen.planes.size()));
  EXPECT_EQ(count(during, "bombs"), seen.bombs);
  EXPECT_EQ(count(during, "shots"), static_cast<int>(seen.shells.size()));
  EXPECT_EQ(count(during, "sideBombers"), 0);
  EXPECT_EQ(count(during, "bosses"), 0);
  EXPECT_GE(count(during, "hits"), count(during, "planes") + count(during, "bombs"));
  EXPECT_EQ(count(during, "accuracy"),
            (100 * count(during, "hits") + count(during, "shots") / 2) / std::max(1, count(during, "shots")));
  EXPECT_EQ(count(during, "level"), 1);

  const JsonValue& after = lines[1].at("summary");
  ASSERT_TRUE(after.at("ended").boolean) << "the game did not end";
  EXPECT_GE(count(after, "planes"), count(during, "planes"));
  EXPECT_LT(after.at("seconds").number, during.at("seconds").number + 600) << "the clock stops at the end";
  EXPECT_EQ(count(after, "hallPlace"), 1);
  const JsonValue& hall = lines[2].at("hall");
  ASSERT_EQ(hall.items.size(), 1u);
  EXPECT_EQ(hall.items[0].at("name").text, "---") << "no name was ever typed";
  EXPECT_EQ(static_cast<int>(hall.items[0].at("points").number), 100 * count(after, "hits"));
  EXPECT_EQ(static_cast<int>(hall.items[0].at("level").number), count(after, "level"));
  EXPECT_TRUE(hall.items[0].at("new").boolean);
  // The card is up beside the end-of-game button, and its labels stay out of the texts.
  const JsonValue& dump = lines[3];
  EXPECT_TRUE(dump.at("objects").at("ResumenTarjeta").at("active").boolean);
  EXPECT_EQ(dump.at("objects").at("ResumenValor1").at("text").text, std::to_string(count(after, "planes")));
  EXPECT_EQ(dump.at("texts").find("ResumenValor1"), nullptr);
}

}  // namespace
