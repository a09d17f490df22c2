// The audio options as a player reaches them in a game: paused, the controls options, the audio
// button; a held slider previews its sound at the slider's volume, lifting it stores the key and
// retunes the sounds of the running game; on a French system the captions are the English ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/SceneContract.h"
#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;

// The way to the panel: the pause button, the controls options, their audio button.
constexpr const char* kOpenAudioOptions =
    "click BtnPausa\n"
    "click BtnOptions\n"
    "click BtnAudioOptions\n"
    "wait 0.5\n";

// Picks one object's sound out of a dump. The result refers into the dump, so the dump must
// outlive it, and the object has to be among those the script watches.
const JsonValue& sound(const JsonValue& dump, const char* object) {
  return dump.at("objects").at(object).at("sound");
}

TEST(AudioScenario, AHeldSliderPreviewsItsSoundAndLiftingItStoresAndRetunesTheGame) {
  scenario::TorretaProcess process;
  const scenario::ProcessResult result =
      process.runScript(std::string("lang French\n"
                                    "scene juego\n"
                                    "wait 7\n") +  // the first plane is up
                        kOpenAudioOptions +
                        "watch FondoAudOpciones torreta \"avionEnemigo(Clone)\" "
                        "\"avionEnemigo1(Clone)\"\n"
                        "dump\n"
                        "hold SliAudAvionMotor 0.8\n"
                        "dump\n"
                        "release SliAudAvionMotor\n"
                        "slide SliAudTorreta 0.3\n"
                        "hold SliAudTotal 0.25\n"
                        "dump\n"
                        "release SliAudTotal\n"
                        "dump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<JsonValue> dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 4u);

  const JsonValue& opened = dumps[0];
  ASSERT_TRUE(opened.at("objects").at("FondoAudOpciones").at("active").boolean);
  const JsonValue& texts = opened.at("texts");
  EXPECT_EQ(texts.at("TexAudTorreta").text, "TURRET TURN");
  EXPECT_EQ(texts.at("TexAudCanon").text, "GIRO CAÑON");
  EXPECT_EQ(texts.at("TexAudBombaCae").text, "LAUNCH PUMP");
  EXPECT_EQ(texts.at("TexAudTotal").text, "TOTAL AUDIO");
  EXPECT_EQ(opened.at("settings").at("AudOptionInicio").number, 1) << "the first opening marks the store";

  const JsonValue& held = sound(dumps[1], "FondoAudOpciones");
  EXPECT_EQ(held.at("clip").text, "planeEngine");
  EXPECT_TRUE(held.at("playing").boolean) << "the sample plays while the slider is held";
  EXPECT_NEAR(held.at("volume").number, 0.8, 1e-6);
  EXPECT_NEAR(dumps[1].at("settings").at("AudioAvionMotor").number, 0.05, 1e-6) << "not stored while held";

  const JsonValue& master = dumps[2];
  EXPECT_NEAR(master.at("master").number, 0.25, 1e-6) << "the master volume follows the finger";
  EXPECT_NEAR(master.at("settings").at("AudioTotal").number, 0.5, 1e-6);
  EXPECT_NEAR(master.at("settings").at("AudioAvionMotor").number, 0.8, 1e-6);
  EXPECT_NEAR(master.at("settings").at("AudioTorreta").number, 0.3, 1e-6);
  EXPECT_NEAR(sound(master, "torreta").at("volume").number, 0.3, 1e-6) << "the turret's sound is retuned";
  int planes = 0;
  for (const char* plane : {"avionEnemigo(Clone)", "avionEnemigo1(Clone)"}) {
    const JsonValue& watched = master.at("objects").at(plane);
    if (watched.isNull()) continue;
    ++planes;
    EXPECT_NEAR(watched.at("sound").at("volume").number, 0.8, 1e-6) << plane << "'s engine is retuned";
  }
  EXPECT_GE(planes, 1) << "a plane is in the air";

  const JsonValue& saved = dumps[3];
  EXPECT_NEAR(saved.at("settings").at("AudioTotal").number, 0.25, 1e-6);
  EXPECT_FALSE(sound(saved, "FondoAudOpciones").at("playing").boolean) << "a save stops the preview";
}

// Sliders still held when the panel is closed with X store nothing when the finger lifts, and
// the next menu plays at the stored master volume.
TEST(AudioScenario, SlidersLetGoAfterThePanelClosedStoreNothing) {
  scenario::TorretaProcess process;
  const scenario::ProcessResult result = process.runScript(std::string("lang English\n"
                                                                       "scene juego\n"
                                                                       "wait 1\n") +
                                                           kOpenAudioOptions +
                                                           "hold SliAudTotal 0.2\n"
                                                           "hold SliAudRadar 0.9\n"
                                                           "click BtnAtrasAudOpciones\n"
                                                           "release SliAudTotal\n"
                                                           "release SliAudRadar\n"
                                                           "dump\n"
                                                           "scene inicio\n"
                                                           "dump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<JsonValue> dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 2u);
  for (const JsonValue& dump : dumps) {
    EXPECT_NEAR(dump.at("settings").at("AudioTotal").number, 0.5, 1e-6);
    EXPECT_NEAR(dump.at("settings").at("AudioRadar").number, 0.05, 1e-6);
  }
  EXPECT_NEAR(dumps[1].at("master").number, 0.5, 1e-6) << "the menu plays at the stored master volume";
}

// The master volume the player set in the audio options is the one the game plays at: the
// sound switch silences it and gives it back, and neither resuming nor a new game puts the game
// back to full volume.
TEST(AudioScenario, TheMasterVolumeSetInTheGameHoldsThroughResumeSoundSwitchAndANewGame) {
  scenario::TorretaProcess process;
  const scenario::ProcessResult result = process.runScript(std::string("lang English\n"
                                                                       "scene juego\n"
                                                                       "wait 1\n"
                                                                       "dump\n") +
                                                           kOpenAudioOptions +
                                                           "slide SliAudTotal 0.2\n"
                                                           "click BtnAtrasAudOpciones\n"
                                                           "wait 0.3\n"
                                                           "click BtnOptions\n"
                                                           "click BtnAtras\n"
                                                           "dump\n"
                                                           "click BtnPausa\n"
                                                           "click BtnOptions\n"
                                                           "click BtnAudio\n"
                                                           "dump\n"
                                                           "click BtnAudio\n"
                                                           "click BtnOptions\n"
                                                           "click BtnAtras\n"
                                                           "dump\n"
                                                           "scene juego\n"
                                                           "dump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<JsonValue> dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_NEAR(dumps[0].at("master").number, 0.5, 1e-6)
      << "a fresh store plays at the first-run master volume";
  EXPECT_NEAR(dumps[1].at("master").number, 0.2, 1e-6) << "resuming keeps the master volume";
  EXPECT_NEAR(dumps[2].at("master").number, 0.0, 1e-6) << "the sound switch silences the game";
  EXPECT_NEAR(dumps[3].at("master").number, 0.2, 1e-6) << "and gives the master volume back";
  EXPECT_NEAR(dumps[4].at("master").number, 0.2, 1e-6) << "a new game plays at it too";
}

// The sound switched off in the game's controls options is off in the main menu as well, and
// switched back on there the menu plays at the master volume again.
TEST(AudioScenario, TheSoundSwitchedOffInTheGameStaysOffInTheMenu) {
  scenario::TorretaProcess process;
  const scenario::ProcessResult result = process.runScript(
      "lang English\n"
      "scene inicio\n"
      "wait 1\n"
      "dump\n"
      "scene juego\n"
      "wait 1\n"
      "click BtnPausa\n"
      "click BtnOptions\n"
      "click BtnAudio\n"
      "click BtnOptions\n"
      "click BtnAtras\n"
      "scene inicio\n"
      "wait 1\n"
      "dump\n"
      "scene juego\n"
      "wait 1\n"
      "click BtnPausa\n"
      "click BtnOptions\n"
      "click BtnAudio\n"
      "scene inicio\n"
      "wait 1\n"
      "dump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<JsonValue> dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NEAR(dumps[0].at("master").number, 0.5, 1e-6) << "the menu plays at the first-run master volume";
  EXPECT_NEAR(dumps[1].at("master").number, 0.0, 1e-6) << "the sound switched off in the game";
  EXPECT_NEAR(dumps[2].at("master").number, 0.5, 1e-6) << "and back on";
}

}  // namespace
