// The bot plays the real game through the player's controls.

#include <gtest/gtest.h>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "bot/Bot.h"
#include "bot/GameRecorder.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plays the scene from its start until the bot downs a plane or three minutes have passed.
torreta::bot::GameRecord firstKill(std::uint64_t seed, int controlScheme,
                                   const char* scene = torreta::kSceneGame) {
  engine::Engine engine(engine::EngineConfig{.settingsPath = "", .seed = seed, .language = "English"});
  // Stored before the scene loads, so the control scheme is already in the settings when the scene
  // is built.
  engine.settings().setInt(torreta::keys::kSaveMando, controlScheme);
  torreta::registerScenes(engine);
  engine.loadSceneNow(scene);
  // The bot is attached to the active scene, so this has to follow loadSceneNow.
  torreta::bot::attachBot(engine.scene(), {}, seed);
  torreta::bot::GameRecorder recorder;
  // 180 * 60 = 10800 frames of 1/60 s make three minutes of game time, not of real time; if they
  // run out, the record comes back with planesDowned at 0 and the callers' checks fail.
  for (int frame = 0; frame < 180 * 60 && recorder.record().planesDowned == 0; ++frame) {
    engine.frame(kFrame);
    recorder.observe(engine.scene(), kFrame);
  }
  return recorder.record();
}

TEST(BotPlay, DownsALevelOnePlaneInEveryOneOfTenGames) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const torreta::bot::GameRecord game = firstKill(seed, 0);
    EXPECT_GE(game.planesDowned, 1) << "seed " << seed;
    // Play stops at the first plane downed, so the level read here is the one in which it fell.
    EXPECT_EQ(game.level, 1) << "seed " << seed;
    EXPECT_GT(game.shotsFired, 0) << "seed " << seed;
  }
}

TEST(BotPlay, DownsATargetOfThePracticeRange) {
  const torreta::bot::GameRecord range = firstKill(1, 0, torreta::kScenePractice);
  EXPECT_GE(range.planesDowned, 1);
}

TEST(BotPlay, UnderTheTiltSchemeItAimsByLeaningTheDevice) {
  // The 1 saved under kSaveMando selects the tilt scheme; the other tests pass 0.
  const torreta::bot::GameRecord game = firstKill(2, 1);
  EXPECT_GE(game.planesDowned, 1);
}

}  // namespace
