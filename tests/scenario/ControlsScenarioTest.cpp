// The pause panel and its controls options played through scripts, as a player would: pausing
// holds the game, the tilt scheme hides the joystick and aims from the device's tilt relative to
// the calibrated rest, the speed sliders take effect at once, and a fresh install's inversion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;
using scenario::ProcessResult;
using scenario::TorretaProcess;

using scenario::play;

const JsonValue& object(const JsonValue& dump, const char* name) {
  return dump.at("objects").at(name);
}
double x(const JsonValue& dump, const char* name) {
  return object(dump, name).at("pos").items.at(0).number;
}
double euler(const JsonValue& dump, const char* name, std::size_t axis) {
  return object(dump, name).at("euler").items.at(axis).number;
}
// The turret's heading, -180..180.
double heading(const JsonValue& dump) {
  const double y = euler(dump, "torreta", 1);
  return y > 180 ? y - 360 : y;
}
// The barrels' elevation above level, in degrees (a raised cannon reads x just below 360).
double elevation(const JsonValue& dump) {
  const double ex = euler(dump, "cañones", 0);
  return ex > 180 ? 360 - ex : -ex;
}
double setting(const JsonValue& dump, const char* key) {
  const JsonValue* value = dump.at("settings").find(key);
  return value ? value->number : 0;
}

// The emulated rest of a device held up in front of the player, leaning back half a right angle.
constexpr const char* kRest = "tilt 0 -0.7071 -0.7071\n";

TEST(ControlsScenario, PauseHoldsThePlanesAndTheRadarAndALevelStartResumes) {
  const auto dumps = play(
      "scene juego\n"
      "watch FondoPausa Marca avionEnemigo(Clone)\n"
      "wait 8\n"
      "click BtnPausa\n"
      "wait 0.5\n"
      "dump\n"
      "wait 2\n"
      "dump\n"
      "click BtnPausa\n"
      "wait 1\n"
      "dump\n"
      "click BtnPausa\n"
      "click BtnReinicioMenu\n"  // asks for the advertisement; the game stays paused
      "wait 0.5\n"
      "dump\n"
      "click BtnCerrarAnuncio\n"  // the advertisement has been shown and is closed
      "click BtnReinicioMenu\n"
      "wait 0.5\n"
      "dump\n");
  ASSERT_EQ(dumps.size(), 5u);
  ASSERT_FALSE(object(dumps[0], "avionEnemigo(Clone)").isNull()) << "a plane is in the air";
  EXPECT_EQ(x(dumps[0], "FondoPausa"), 0);
  EXPECT_EQ(x(dumps[1], "avionEnemigo(Clone)"), x(dumps[0], "avionEnemigo(Clone)"));
  EXPECT_EQ(euler(dumps[1], "Marca", 2), euler(dumps[0], "Marca", 2));
  EXPECT_EQ(x(dumps[2], "FondoPausa"), 7022);
  EXPECT_NE(x(dumps[2], "avionEnemigo(Clone)"), x(dumps[1], "avionEnemigo(Clone)"));
  EXPECT_NE(euler(dumps[2], "Marca", 2), euler(dumps[1], "Marca", 2));
  EXPECT_EQ(x(dumps[3], "FondoPausa"), 0);
  EXPECT_EQ(setting(dumps[3], "Publicidad"), 2) << "the advertisement shows";
  EXPECT_EQ(x(dumps[4], "FondoPausa"), 7022) << "the level that starts again resumes the game";
  EXPECT_EQ(setting(dumps[4], "Publicidad"), 0) << "acted on, and the next advertisement loading";
}

TEST(ControlsScenario, TiltSchemeHidesTheJoystickAndAimsFromTheCalibratedRest) {
  const auto dumps = play(std::string("scene juego\n") + "watch Scrol BtnFuegoIzq torreta\n" + kRest +
                          "wait 6\n"
                          "click BtnPausa\n"
                          "click BtnOptions\n"
                          "click BtnMandos\n"  // the tilt scheme: calibrates at the reading now
                          "dump\n"
                          "click BtnOptions\n"
                          "click BtnAtras\n"
                          "tilt 0.5 -0.7071 -0.7071\n"  // steered right by half a g
                          "wait 2\n"
                          "dump\n"
                          "click BtnPausa\n"
                          "click BtnOptions\n"
                          "click BtnCalibrar\n"  // held steered: this is the rest now
                          "click BtnOptions\n"
                          "click BtnAtras\n"
                          "wait 1\n"
                          "dump\n"
                          "wait 1\n"
                          "dump\n");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(setting(dumps[0], "SaveMando"), 1);
  EXPECT_FALSE(object(dumps[0], "Scrol").at("active").boolean);
  EXPECT_TRUE(object(dumps[0], "BtnFuegoIzq").at("active").boolean);
  EXPECT_NEAR(setting(dumps[0], "SaveInitAxisY"), -0.7071, 1e-4);
  EXPECT_NEAR(setting(dumps[0], "SaveInitAxisZ"), -0.7071, 1e-4);
  // (0.5 - 0.04) g x 0.9 x 1.3 degrees per 1/60 s: 32.3 degrees a second, after a fifth of a
  // second of smoothing.
  EXPECT_NEAR(heading(dumps[1]), 32.3 * 1.8, 3);
  EXPECT_NEAR(setting(dumps[2], "SaveInitAxisX"), 0.5, 1e-4);
  EXPECT_NEAR(heading(dumps[3]), heading(dumps[2]), 0.01) << "the same tilt is the rest now";
}

TEST(ControlsScenario, SpeedSlidersTakeEffectInTheRunningGame) {
  const auto dumps = play(
      "scene juego\n"
      "watch torreta cañones\n"
      "wait 6\n"
      "click BtnPausa\n"
      "click BtnOptions\n"
      "slide SliCanon 0\n"
      "slide SliTorreta 0\n"
      "click BtnOptions\n"
      "click BtnAtras\n"
      "joystick 1 1\n"
      "wait 1\n"
      "joystick off\n"
      "dump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NEAR(setting(dumps[0], "SaveSpeedBtnCanon"), 0.02, 1e-6)
      << "a cannon that cannot rise is never stored";
  EXPECT_EQ(setting(dumps[0], "SaveSpeedBtn"), 0);
  EXPECT_NEAR(heading(dumps[0]), 0, 1e-3);
  EXPECT_NEAR(elevation(dumps[0]), 1.0, 0.05) << "50 degrees a second at factor 0.02 for a second";
}

TEST(ControlsScenario, FreshInstallAimsWithTheInversionStoredByTheFirstVisit) {
  const auto dumps = play(std::string("scene juego\n") + "watch cañones\n" + kRest +
                          "wait 6\n"
                          "click BtnPausa\n"
                          "dump\n"
                          "click BtnOptions\n"
                          "click BtnMandos\n"
                          "click BtnOptions\n"
                          "click BtnAtras\n"
                          "tilt 0 -0.5 -0.9\n"  // the top leant away
                          "wait 1\n"
                          "dump\n"
                          "tilt 0 -0.7071 -0.7071\n"
                          "click BtnPausa\n"
                          "click BtnOptions\n"
                          "click BtnInvertir\n"
                          "click BtnOptions\n"
                          "click BtnAtras\n"
                          "wait 1\n"
                          "tilt 0 -0.5 -0.9\n"  // the same lean now lowers the barrels to level
                          "wait 2\n"
                          "dump\n"
                          "tilt 0 -0.85 -0.5\n"  // the top leant toward the player raises them
                          "wait 1\n"
                          "dump\n");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(setting(dumps[0], "SaveInvert"), 1) << "the controls panel settles a fresh store at 1";
  EXPECT_GT(elevation(dumps[1]), 5);
  EXPECT_EQ(setting(dumps[2], "SaveInvert"), -1);
  EXPECT_NEAR(elevation(dumps[2]), 0, 1e-3);
  EXPECT_GT(elevation(dumps[3]), 3);
}

}  // namespace
