// The practice range through a script, as a player would play it. A marksman plays the range in
// process through the script runner, one script line at a time, and the lines it sends make the
// script; the torreta executable then plays that script with the same seed, and the range's
// progress is read from its dumps: four targets in the air until fewer than four remain to be
// downed, twenty in all, and the main menu three seconds after the last.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "practice/AvionPruebasN.h"
#include "scenario/Recorder.h"
#include "scenario/TorretaProcess.h"
#include "scenes/Scenes.h"
#include "support/Marksman.h"
#include "turret/Disparo.h"

namespace {

using scenario::elevation;
using scenario::heading;
using scenario::joystick;
using scenario::JsonValue;
using scenario::Recorder;
using torreta::AvionPruebasN;

constexpr int kDumpEvery = 15;         // frames
constexpr int kMostFrames = 60 * 240;  // four minutes of play at most

std::vector<AvionPruebasN*> flyingTargets(engine::Scene& scene) {
  std::vector<AvionPruebasN*> out;
  for (const auto& o : scene.objects())
    if (!o->removed())
      if (auto* plane = o->get<AvionPruebasN>(); plane && plane->started() && plane->morirOn == 1)
        out.push_back(plane);
  return out;
}

// The marksman's play, recorded; `sent` counts the targets it saw.
void recordPractice(Recorder& r, std::set<std::uint64_t>& sent) {
  r.line("lang English");
  r.line("scene practicas");
  r.line("dump");
  testing_support::Marksman marksman;
  bool firing = false;
  for (int frame = 1; frame <= kMostFrames; ++frame) {
    engine::Scene& scene = r.engine().scene();
    std::vector<AvionPruebasN*> targets = flyingTargets(scene);
    for (AvionPruebasN* t : targets) sent.insert(t->object().id());
    testing_support::Aim aim;
    if (!targets.empty()) {
      // The target nearest in bearing to the barrels.
      const float h = heading(scene);
      const auto off = [h](const AvionPruebasN* t) {
        const engine::Vec3 p = t->object().position();
        return std::abs(testing_support::wrap180(glm::degrees(std::atan2(p.x, p.z)) - h));
      };
      const AvionPruebasN& t = **std::min_element(targets.begin(), targets.end(),
                                                  [&](auto* a, auto* b) { return off(a) < off(b); });
      aim = marksman.decide(t.object().position(), static_cast<float>(t.speed * t.direccion), h,
                            elevation(scene),
                            scene.find("cañones")->getInChildren<torreta::Disparo>()->municionCount);
    }
    r.line(joystick(aim));
    if (aim.fire != firing) r.line(aim.fire ? "fire on" : "fire off");
    firing = aim.fire;
    r.line("frames 1");
    if (frame % kDumpEvery == 0) r.line("dump");
    if (scene.find("comunJuego")->get<torreta::ComunJuego>()->nuEnemigoRefe == 0) break;
  }
  r.line("fire off");
  r.line("joystick off");
  r.line("dump");
  r.line("wait 2.9");
  r.line("dump");
  r.line("wait 0.2");
  r.line("dump");
}

int tagCount(const JsonValue& dump, const char* tag) {
  const JsonValue* n = dump.at("tags").find(tag);
  return n ? static_cast<int>(n->number) : 0;
}

TEST(PracticeScenario, FourInTheAirTwentyInAllAndTheMenuThreeSecondsAfterTheLast) {
  Recorder recorder;
  std::set<std::uint64_t> sent;
  recordPractice(recorder, sent);
  ASSERT_EQ(sent.size(), 20u) << "the marksman saw every target the range sent";

  scenario::TorretaProcess process;
  const scenario::ProcessResult result = process.runScript(recorder.script());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.outLines(), recorder.dumps()) << "the executable plays the recorded game the same way";
  const std::vector<JsonValue> dumps = result.dumps();
  ASSERT_GE(dumps.size(), 4u);

  int previous = 20;
  for (std::size_t i = 0; i + 2 < dumps.size(); ++i) {
    const JsonValue& d = dumps[i];
    ASSERT_EQ(d.at("scene").text, "practicas") << "dump " << i;
    const int left = std::stoi(d.at("texts").at("TexEnemigo").text);
    const int inTheAir = tagCount(d, torreta::tags::kAvionPrueba);
    EXPECT_LE(left, previous) << "dump " << i;
    EXPECT_LE(inTheAir, 4) << "dump " << i;
    if (left >= 4) {
      EXPECT_EQ(inTheAir, 4) << "dump " << i << ", " << left << " to be downed";
    }
    EXPECT_GE(inTheAir, std::min(left, 4)) << "dump " << i << ": enough targets to finish";
    previous = left;
  }
  EXPECT_EQ(dumps.front().at("texts").at("TexEnemigo").text, "20");
  const JsonValue& last = dumps[dumps.size() - 3];
  EXPECT_EQ(last.at("texts").at("TexEnemigo").text, "0");
  const JsonValue& nearly = dumps[dumps.size() - 2];
  EXPECT_EQ(nearly.at("scene").text, "practicas") << "2.9 s after the last target";
  EXPECT_NE(nearly.at("texts").find("TextPractica"), nullptr) << "the end text shows";
  EXPECT_EQ(dumps.back().at("scene").text, "inicio") << "3.1 s after the last target";
}

}  // namespace
