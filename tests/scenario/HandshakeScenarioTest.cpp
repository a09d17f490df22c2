// The advertising handshake played through scripts, as a player meets it: a first press asks
// for an advertisement, the house card covers the screen until closed, the next press acts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;
using scenario::TorretaProcess;

using scenario::play;

int publicidad(const JsonValue& dump) {
  const JsonValue* key = dump.at("settings").find("Publicidad");
  return key ? static_cast<int>(key->number) : 0;
}

bool cardShown(const JsonValue& dump) {
  const JsonValue& card = dump.at("objects").at("AnuncioCasa");
  return !card.isNull() && card.at("active").boolean;
}

TEST(HandshakeScenario, ThePauseMenusRestartsGoThroughTheInterstitial) {
  const auto dumps = play(R"(lang English
scene juego
watch AnuncioCasa BannerCasa
wait 6
click BtnPausa
click BtnReinicioMenu
dump
frames 1
dump
click BtnCerrarAnuncio
frames 1
click BtnReinicioMenu
dump
frames 1
dump
click BtnPausa
click BtnReinicio
frames 1
click BtnCerrarAnuncio
click BtnReinicio
wait 2.1
dump
)");
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_EQ(publicidad(dumps[0]), 1);
  EXPECT_FALSE(cardShown(dumps[0]));
  EXPECT_TRUE(dumps[0].at("objects").at("BannerCasa").at("active").boolean)
      << "the banner shows while the game runs";
  EXPECT_EQ(publicidad(dumps[1]), 2);
  EXPECT_TRUE(cardShown(dumps[1]));
  // Restarted in place: the same scene runs on, its clock unbroken.
  EXPECT_EQ(publicidad(dumps[2]), 3);
  EXPECT_FALSE(cardShown(dumps[2]));
  EXPECT_EQ(publicidad(dumps[3]), 0);
  EXPECT_GT(dumps[3].at("time").number, 6);
  // The other restart reloads the scene: its clock starts again.
  EXPECT_EQ(dumps[4].at("scene").text, "juego");
  EXPECT_LT(dumps[4].at("time").number, 1);
  EXPECT_EQ(publicidad(dumps[4]), 0);
}

bool frameShown(const JsonValue& dump, const char* frame) {
  return dump.at("objects").at(frame).at("enabled").boolean;
}

// Restart level lights its frame from the press that asks for the advertisement: once the card
// is closed the player sees which press is due; the press that acts puts the frame away, as
// the level goes on in the same scene.
TEST(HandshakeScenario, RestartLevelShowsItsFrameUntilItsSecondPressActs) {
  const auto dumps = play(R"(lang English
scene juego
watch MarcoReinicioMenu MarcoReinicio AnuncioCasa
wait 6
click BtnPausa
dump
click BtnReinicioMenu
dump
frames 1
click BtnCerrarAnuncio
frames 1
dump
click BtnReinicioMenu
dump
frames 1
dump
)");
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_FALSE(frameShown(dumps[0], "MarcoReinicioMenu"));
  EXPECT_EQ(publicidad(dumps[1]), 1);
  EXPECT_TRUE(frameShown(dumps[1], "MarcoReinicioMenu"));
  EXPECT_EQ(publicidad(dumps[2]), 2);
  EXPECT_FALSE(cardShown(dumps[2]));
  EXPECT_TRUE(frameShown(dumps[2], "MarcoReinicioMenu")) << "the second press is due";
  EXPECT_FALSE(frameShown(dumps[2], "MarcoReinicio")) << "start again was not pressed";
  EXPECT_EQ(publicidad(dumps[3]), 3);
  EXPECT_FALSE(frameShown(dumps[3], "MarcoReinicioMenu"));
  EXPECT_EQ(publicidad(dumps[4]), 0);
  EXPECT_FALSE(frameShown(dumps[4], "MarcoReinicioMenu"));
}

// Start again asks for the advertisement and restart level then acts: the level goes on in the
// same scene with no frame left lit.
TEST(HandshakeScenario, ARestartInPlaceLeavesNoFrameLit) {
  const auto dumps = play(R"(lang English
scene juego
watch MarcoReinicioMenu MarcoReinicio AnuncioCasa
wait 6
click BtnPausa
click BtnReinicio
frames 1
click BtnCerrarAnuncio
frames 1
dump
click BtnReinicioMenu
frames 1
dump
)");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(publicidad(dumps[0]), 2);
  EXPECT_TRUE(frameShown(dumps[0], "MarcoReinicio"));
  EXPECT_EQ(dumps[1].at("scene").text, "juego");
  EXPECT_GT(dumps[1].at("time").number, 6) << "restarted in place";
  EXPECT_FALSE(frameShown(dumps[1], "MarcoReinicio"));
  EXPECT_FALSE(frameShown(dumps[1], "MarcoReinicioMenu"));
}

}  // namespace
