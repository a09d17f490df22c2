/*
 * Runs one bot game in a blocking loop of fixed steps, feeding the recorder after each frame. The
 * loop ends when the bot is gone, the name-entry time is spent or the game reaches its time cap;
 * the seed, skill and name check are then added to the record.
 */
#include "scenes/Autoplay.h"

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "bot/Bot.h"
#include "bot/GameRecorder.h"
#include "platform/core/Ref.h"
#include "platform/store/SettingsStore.h"

namespace torreta {
namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
}  // namespace

bot::GameRecord playAutoplayGame(engine::Engine& engine, const AutoplayGame& game) {
  engine.loadSceneNow(game.scene);
  bot::Bot& player = bot::attachBot(engine.scene(), game.skill, game.seed);
  // Copied, because the bot may be destroyed with its scene before the name is compared below.
  const std::string name = player.name;
  // The bot goes with its scene: when the game goes back to the menu, the game is done.
  const engine::Ref<bot::Bot> playing = &player;
  bot::GameRecorder recorder;
  double afterTheEnd = 0;
  while (playing) {
    engine.frame(kFrameTime);
    // The frame just run may have changed the scene; without this second test the recorder would
    // observe the wrong one.
    if (!playing) break;
    recorder.observe(engine.scene(), kFrameTime);
    if (recorder.over()) afterTheEnd += kFrameTime;
    if (afterTheEnd >= game.nameEntrySeconds) break;
    // The cap applies only while the game is on, so a finished game keeps its own ending during
    // name entry.
    if (!recorder.over() && recorder.record().gameSeconds >= game.maxGameSeconds) {
      recorder.record().endedBy = "time limit";
      break;
    }
  }
  bot::GameRecord record = recorder.record();
  record.seed = game.seed;
  record.skill = game.skill.level;
  // An empty name never counts as typed, even if the stored one is empty too.
  record.nameTyped = !name.empty() && engine.settings().getString(keys::kSaveNombreSave) == name;
  return record;
}

}  // namespace torreta
