// The main menu played through scripts as a new player meets it: the one-time panels, the
// three actions through the advertising handshake, the plane blown apart and the scene loaded
// five seconds later.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;
using scenario::TorretaProcess;

using scenario::play;

// Plays the menu through scripts and follows each action by the dumps taken between presses. The
// Publicidad setting shows how far the handshake has come: 1 right after the first press, 2 a
// frame later when the card is up, 3 right after the second press, and 0 a frame after that. The
// chosen scene then loads about five seconds after the second press. A setting that was never
// written reads as 0, the same as a stored 0. Runs through the same TorretaProcess share one
// settings store.
int intSetting(const JsonValue& dump, const char* key) {
  const JsonValue* value = dump.at("settings").find(key);
  return value ? static_cast<int>(value->number) : 0;
}

// Whether a watched object is there and active.
bool shown(const JsonValue& dump, const char* name) {
  const JsonValue& o = dump.at("objects").at(name);
  return !o.isNull() && o.at("active").boolean;
}

// The menu with the one-time panels answered, so that they do not cover it.
const char* kAnswered = "lang English\nset int privacidad 1\nset int SaveURL 1\n";

TEST(MainMenuScenario, AFreshInstallAsksForConsentAndInvitesUntilAnswered) {
  // One process object serves both runs, because the second depends on the answers the first one
  // stored.
  TorretaProcess process;
  std::string err;
  const auto first = play(process, R"(lang English
scene inicio
watch PanelPrivacidad PanelInvitacion
dump
click BtnAceptar
frames 1
dump
click BtnVisitar
frames 1
dump
)",
                          &err);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].at("scene").text, "inicio");
  EXPECT_TRUE(shown(first[0], "PanelPrivacidad"));
  EXPECT_TRUE(shown(first[0], "PanelInvitacion"));
  EXPECT_FALSE(shown(first[1], "PanelPrivacidad"));
  EXPECT_EQ(intSetting(first[1], "privacidad"), 1);
  EXPECT_TRUE(shown(first[1], "PanelInvitacion"));
  EXPECT_FALSE(shown(first[2], "PanelInvitacion"));
  EXPECT_EQ(intSetting(first[2], "SaveURL"), 1);
  // The store page is handed to the opener as an address (headless: only reported), never to a
  // shell.
  EXPECT_NE(err.find("openUrl: https://"), std::string::npos) << err;

  // The second run answers nothing. It looks for null, which is stricter than shown(): the objects
  // must not be there at all, not merely be inactive.
  const auto again = play(process, "scene inicio\nwatch Privacidad PanelInvitacion\ndump\n");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(again[0].at("objects").at("Privacidad").isNull());
  EXPECT_TRUE(again[0].at("objects").at("PanelInvitacion").isNull());
}

TEST(MainMenuScenario, NewGameShowsItsFrameAndTheCardThenBlowsThePlaneApartAndLoadsTheGame) {
  TorretaProcess process;
  // Dumps 0 and 2 are taken straight after a press, before a frame has run, and dumps 1 and 3 one
  // frame later, so each step of the handshake is seen by itself. Dump 4 falls about 4.82 s after
  // the second press (one frame plus 4.8 s) and dump 5 about 5.12 s after it, on either side of
  // the five-second load.
  const auto dumps = play(process, std::string(kAnswered) + R"(scene inicio
watch MarcoNuevoJuego AnuncioCasa Explosion
wait 0.5
click BtnNuevoJuego
dump
frames 1
dump
click BtnCerrarAnuncio
frames 1
click BtnNuevoJuego
dump
frames 1
dump
wait 4.8
dump
wait 0.3
dump
)");
  ASSERT_EQ(dumps.size(), 6u);
  EXPECT_EQ(intSetting(dumps[0], "Publicidad"), 1);
  EXPECT_TRUE(dumps[0].at("objects").at("MarcoNuevoJuego").at("enabled").boolean);
  EXPECT_EQ(intSetting(dumps[1], "Publicidad"), 2);
  EXPECT_TRUE(shown(dumps[1], "AnuncioCasa"));
  EXPECT_EQ(intSetting(dumps[2], "Publicidad"), 3);
  EXPECT_FALSE(shown(dumps[2], "AnuncioCasa"));
  // The explosion is already active in the dump taken straight after the second press, so it
  // starts with the press and not with the scene change.
  EXPECT_TRUE(shown(dumps[2], "Explosion"));
  EXPECT_EQ(intSetting(dumps[3], "Publicidad"), 0);
  EXPECT_EQ(dumps[4].at("scene").text, "inicio");
  EXPECT_EQ(dumps[5].at("scene").text, "juego");
  EXPECT_EQ(intSetting(dumps[5], "Publicidad"), 0);
  EXPECT_EQ(intSetting(dumps[5], "SaveContinua"), 0);
}

TEST(MainMenuScenario, ContinueResumesAtTheStoredLevelAfterWritingItsFlagFiveSecondsBefore) {
  TorretaProcess process;
  // The dumps around the load come 4.9 s and 5.1 s after the second press, as no frame is run in
  // between.
  const auto dumps = play(process, std::string(kAnswered) + R"(set int SaveNivel 3
scene inicio
watch TextNivel
dump
click BtnContinua
frames 1
click BtnCerrarAnuncio
click BtnContinua
dump
wait 4.9
dump
wait 0.2
dump
)");
  ASSERT_EQ(dumps.size(), 4u);
  // The stored number is one below the level shown: 3 in the store reads as level 4.
  EXPECT_EQ(dumps[0].at("objects").at("TextNivel").at("text").text, "LEVEL : 4");
  // This dump comes before any frame has run after the press, so the flag is written by the press
  // itself and is in the store well before the game loads.
  EXPECT_EQ(intSetting(dumps[1], "SaveContinua"), 1);
  EXPECT_EQ(dumps[2].at("scene").text, "inicio");
  EXPECT_EQ(dumps[3].at("scene").text, "juego");
  EXPECT_EQ(intSetting(dumps[3], "SaveContinua"), 1);
  // The text must begin with this string, and the line break after the 4 keeps a level such as 40
  // from passing.
  EXPECT_EQ(dumps[3].at("objects").at("TextNivel").at("text").text.rfind("LEVEL\n4\n", 0), 0u)
      << "the game starts at the level reached";
}

TEST(MainMenuScenario, WithTheCardsContentMissingTheHandshakeStillReachesTwoAndTheNextPressActs) {
  TorretaProcess process;
  // With no card there is nothing to close, so the script presses the same button twice and never
  // touches BtnCerrarAnuncio.
  const auto dumps = play(process, std::string(kAnswered) + R"(ads content missing
scene inicio
watch AnuncioCasa TextEstadoAnuncio
wait 0.5
click BtnNuevoJuego
frames 1
dump
click BtnNuevoJuego
frames 1
dump
wait 5.1
dump
)");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(intSetting(dumps[0], "Publicidad"), 2);
  // Null means that the card was never made, not that it is hidden. The handshake must reach 2 all
  // the same, or the second press would have nothing to act on.
  EXPECT_TRUE(dumps[0].at("objects").at("AnuncioCasa").isNull());
  EXPECT_EQ(dumps[0].at("objects").at("TextEstadoAnuncio").at("text").text,
            "Interstitial ad is not ready yet");
  EXPECT_EQ(intSetting(dumps[1], "Publicidad"), 0);
  EXPECT_EQ(dumps[2].at("scene").text, "juego");
}

TEST(MainMenuScenario, PracticeLoadsThePracticeRange) {
  TorretaProcess process;
  // Only the end is dumped here. The first press brings the card, the second starts the countdown,
  // and 5.1 s later the load is just past.
  const auto dumps = play(process, std::string(kAnswered) + R"(scene inicio
wait 0.5
click BtnPracticas
frames 1
click BtnCerrarAnuncio
click BtnPracticas
wait 5.1
dump
)");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].at("scene").text, "practicas");
  EXPECT_EQ(intSetting(dumps[0], "SaveContinua"), 0);
}

}  // namespace
