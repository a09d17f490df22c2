// The real scenes played through scripts by the torreta executable, as a player would, with a
// fresh settings store each time. A test of a scene that this build does not register yet is
// skipped.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenario/TorretaProcess.h"
#include "scenes/Scenes.h"

namespace {

using scenario::JsonValue;
using scenario::ProcessResult;
using scenario::TorretaProcess;

// Checks the game and menu scenes in two ways. Some tests build an engine inside the test and
// inspect the objects of the loaded scene; the others play a script through the executable and
// read the settings and labels in its dumps. A TorretaProcess carries the settings store, so
// scenes played in one script share it and a later scene can overwrite what an earlier one wrote.
// The helpers compare stored floats, type included, and pull a number out of a label.
void expectFloats(const JsonValue& settings, const std::vector<std::pair<const char*, double>>& expected) {
  for (const auto& [key, value] : expected) {
    const JsonValue* stored = settings.find(key);
    // The assertion returns from this helper alone: the remaining keys go unchecked while the
    // calling test carries on. It must come before the lines that dereference the pointer.
    ASSERT_NE(stored, nullptr) << key << " was not written";
    EXPECT_FALSE(stored->integral) << key << " is stored as a float";
    // The tolerance absorbs single precision, in which 0.1 is really about 0.1000000015.
    EXPECT_NEAR(stored->number, value, 1e-6) << key;
  }
}

// The number in a label such as "97": the last run of digits in it, or -1 when there is none.
int numberIn(const std::string& text) {
  // For "A 12 b", end is 3 and start is 1, so the text handed to stoi is "12 b", and stoi stops at
  // the space and gives 12. A minus sign is not a digit, so it is left out of the number.
  const auto end = text.find_last_of("0123456789");
  if (end == std::string::npos) return -1;
  const auto start = text.find_last_not_of("0123456789", end);
  return std::stoi(text.substr(start == std::string::npos ? 0 : start + 1, end + 1));
}

TEST(GameScenario, TheGameHasTheFireButtonAndTheJoystickScriptsUse) {
  engine::Engine engine;
  torreta::registerScenes(engine);
  engine.loadSceneNow(torreta::kSceneGame);
  const engine::PlayerControls& controls = engine.scene().controls;
  // This has to be an assertion, as the lines below dereference all three pointers.
  ASSERT_TRUE(controls.fire && controls.pause && controls.joystick);
  EXPECT_EQ(controls.fire->object().name(), torreta::names::kBtnDisparo.name);
  EXPECT_EQ(controls.pause->object().name(), torreta::names::kBtnPausa.name);
  EXPECT_EQ(controls.joystick->object().name(), torreta::names::kScrol.name);
}

// An "X" in a panel's corner reads as closing that panel, so in the game it closes one and does
// nothing else; the pause panel's way straight back to the menu says where it leads.
TEST(GameScenario, OnlyPanelClosersReadXAndTheExitSaysWhereItLeads) {
  for (const auto& [language, exitCaption] : {std::pair{"English", "EXIT"}, std::pair{"Spanish", "SALIR"}}) {
    // Each language gets an engine of its own, set before the scene is loaded, so the captions
    // read below belong to that language.
    engine::Engine engine(engine::EngineConfig{.settingsPath = "", .language = language});
    torreta::registerScenes(engine);
    engine.loadSceneNow(torreta::kSceneGame);
    for (const auto& object : engine.scene().objects()) {
      // Objects that are not buttons, and buttons without a "texto" child that holds text, have no
      // caption to judge and are passed over.
      if (object->get<engine::Button>() == nullptr) continue;
      const engine::SceneObject* label = object->findChild("texto");
      const engine::Text* caption = label ? label->get<engine::Text>() : nullptr;
      if (caption == nullptr) continue;
      if (object->name() == "BtnExit") {
        EXPECT_EQ(caption->text, exitCaption) << language;
      }
      // The rule runs from the caption to the name: whichever button reads "X" must be this one,
      // and BtnExit is held to it too.
      if (caption->text == "X") {
        EXPECT_EQ(object->name(), "BtnAtrasAudOpciones") << language;
      }
    }
  }
}

TEST(GameScenario, AFreshStoreGetsTheGamesFirstRunValues) {
  TorretaProcess process;
  const auto dumps = scenario::play(process, "scene juego\nwait 1\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  const JsonValue& settings = dumps[0].at("settings");
  // The turret writes its joystick speeds and its own two volumes; the controller the boss level.
  expectFloats(settings, {{"SaveSpeedJoiInicio", 1.0},
                          {"SaveSpeedBtn", 0.5},
                          {"SaveSpeedBtnCanon", 0.5},
                          {"AudioTorreta", 0.2},
                          {"AudioCanon", 0.15}});
  ASSERT_NE(settings.find("SaveNivelJefe"), nullptr);
  // Unlike the five values above, the boss level is kept as an integer, so it is checked apart
  // from expectFloats.
  EXPECT_TRUE(settings.at("SaveNivelJefe").integral);
  EXPECT_EQ(settings.at("SaveNivelJefe").number, 10);
  EXPECT_EQ(settings.find("AudOptionInicio"), nullptr) << "only the audio options write the marker";
  EXPECT_EQ(settings.find("SaveRecor"), nullptr) << "a fresh store has no record";
}

TEST(GameScenario, AFreshStoreGetsTheMenusFirstRunValues) {
  TorretaProcess process;
  const auto dumps = scenario::play(process, "scene inicio\nwait 1\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  const JsonValue& settings = dumps[0].at("settings");
  // AudioTorreta and AudioCanon appear here with 0.1 each, where the game scene writes 0.2 and
  // 0.15 to an empty store. The value found therefore depends on which scene ran last.
  expectFloats(settings, {{"AudioTorreta", 0.1},
                          {"AudioCanon", 0.1},
                          {"AudioBalaCanon", 0.05},
                          {"AudioBalaEnemigo", 0.05},
                          {"AudioTorreImpacto", 0.05},
                          {"AudioTorreExplota", 0.05},
                          {"AudioBombaCae", 0.05},
                          {"AudioAvionMotor", 0.05},
                          {"AudioTotal", 0.5},
                          {"AudioRadar", 0.05}});
  // The lookup tells a stored 0 from a key that was never written, which the value alone could
  // not.
  ASSERT_NE(settings.find("SaveContinua"), nullptr) << "every start of the menu writes it";
  EXPECT_EQ(settings.at("SaveContinua").number, 0);
  EXPECT_EQ(settings.find("AudOptionInicio"), nullptr);
}

TEST(GameScenario, TheTurretsVolumesLastUntilTheNextMenuStart) {
  TorretaProcess process;
  // Both scenes run in one script on one store. The menu finds 0.2 and 0.15 already there and
  // still ends with 0.1 and 0.1, so it replaces these two volumes instead of only filling in
  // missing ones.
  const auto dumps = scenario::play(process, "scene juego\nwait 1\ndump\nscene inicio\nwait 1\ndump\n");
  ASSERT_EQ(dumps.size(), 2u);
  expectFloats(dumps[0].at("settings"), {{"AudioTorreta", 0.2}, {"AudioCanon", 0.15}});
  expectFloats(dumps[1].at("settings"), {{"AudioTorreta", 0.1}, {"AudioCanon", 0.1}});
}

TEST(GameScenario, FiringFromTheTurretCountsTheAmmunitionLabelDown) {
  TorretaProcess process;
  // The first dump comes before any shot and gives the full count of 100. The second is taken
  // after one second with the fire held on.
  const auto dumps = scenario::play(process,
                                    "scene juego\n"
                                    "watch TexMunicion\n"
                                    "dump\n"
                                    "wait 6\n"
                                    "fire on\n"
                                    "wait 1\n"
                                    "dump\n"
                                    "fire off\n");
  ASSERT_EQ(dumps.size(), 2u);
  ASSERT_NE(dumps[0].at("texts").find("TexMunicion"), nullptr) << "the ammunition label is shown";
  EXPECT_EQ(numberIn(dumps[0].at("texts").at("TexMunicion").text), 100);
  const int left = numberIn(dumps[1].at("texts").at("TexMunicion").text);
  // The lower bound also catches a label without digits, for which numberIn returns -1.
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 100) << dumps[1].at("texts").at("TexMunicion").text;
  // The same label is read by two routes, the list of texts and the watched object, and both must
  // give the same count.
  EXPECT_EQ(numberIn(dumps[1].at("objects").at("TexMunicion").at("text").text), left);
}

TEST(GameScenario, TheSameSeedPlaysTheSameGame) {
  const std::string script =
      "scene juego\nwait 3\njoystick 1 0.5\nwait 2\njoystick off\nfire on\nwait 5\ndump\n";
  // Two processes with separate stores, so nothing the first game saves can steer the second.
  TorretaProcess first, second;
  const ProcessResult a = first.runScript(script, {"--seed", "7"});
  const ProcessResult b = second.runScript(script, {"--seed", "7"});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  // The whole output is compared as text, so a random draw outside the seed, or a value taken from
  // the real clock, would show up here as soon as it reached the dump.
  EXPECT_EQ(a.out, b.out) << "a replay must give the same dump";
}

}  // namespace
