// The bot plays the real game through the player's controls.

#include <gtest/gtest.h>

#include "bot/Bot.h"
#include "bot/GameRecorder.h"
#include "game/SceneContract.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(BotPlay, DownsALevelOnePlaneInEveryOneOfTenGames) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Engine engine(engine::EngineConfig{.settingsPath = "", .seed = seed, .language = "English"});
    torreta::registerScenes(engine);
    engine.loadSceneNow(torreta::kSceneGame);
    torreta::bot::attachBot(engine.scene(), {}, seed);
    torreta::bot::GameRecorder recorder;
    for (int frame = 0; frame < 180 * 60 && recorder.record().planesDowned == 0; ++frame) {
      engine.frame(kFrame);
      recorder.observe(engine.scene(), kFrame);
    }
    EXPECT_GE(recorder.record().planesDowned, 1) << "seed " << seed;
    EXPECT_EQ(recorder.record().level, 1) << "seed " << seed;
    EXPECT_GT(recorder.record().shotsFired, 0) << "seed " << seed;
  }
}

}  // namespace
