/*
 * Plays score hits, key hits and stored levels against the game's objects and checks score, lives,
 * settings and what the scene shows. Stored values are written before the scene starts, so that
 * the start can pick them up. Name entry is a chain: a hit runs the sequence that Teclado returns,
 * which edits the name, adds or removes a numbered mark and locks the keys for half a second.
 * Simulated time therefore has to pass between two hits that should both count. The "empezar" key
 * ends the chain by storing name and record and going back to the menu.
 */
#include <gtest/gtest.h>

#include "base/SettingsKeys.h"
#include "game/Medallas.h"
#include "game/MiniJuego.h"
#include "platform/render/Renderables.h"

namespace {

using mini_juego::Fixture;
namespace keys = torreta::keys;

TEST(ComunJuegoPuntos, EachHitAddsOneHundredAndEveryFiveHundredGiveALife) {
  Fixture fx;
  fx.start();
  auto& comun = fx.comun();
  comun.SumaPuntos();
  EXPECT_EQ(comun.puntos, 100);
  EXPECT_EQ(fx.parts.textPuntos->text, "POINTS\n100");

  comun.vida = 3;
  fx.parts.vidaImg->fillAmount = 0.5f;
  // One hit came before the loop, so i from 1 to 498 brings the total to 499, one short of the
  // bonus.
  for (int i = 1; i < 499; ++i) comun.SumaPuntos();
  EXPECT_EQ(comun.vida, 3);
  comun.SumaPuntos();  // the 500th hit
  EXPECT_EQ(comun.vida, 4);
  // One life is worth 0.14 of the bar: 0.5 + 0.14 = 0.64.
  EXPECT_NEAR(fx.parts.vidaImg->fillAmount, 0.64f, 1e-5f);
  EXPECT_EQ(comun.puntosSumaVida(), 0);
  EXPECT_EQ(fx.parts.textPuntos->text, "POINTS\n50000");

  // Another full round of 500 at the cap of six lives. The bonus counter goes back to zero here
  // too, so the lost life is not saved up for later.
  comun.vida = 6;
  for (int i = 0; i < 500; ++i) comun.SumaPuntos();
  EXPECT_EQ(comun.vida, 6);  // the bonus is lost with every life present
  EXPECT_EQ(comun.puntosSumaVida(), 0);
}

TEST(ComunJuegoPuntos, StartShowsTheStoredRecordAndName) {
  Fixture fx;
  fx.engine().settings().setInt(keys::kSaveRecor, 1500);
  fx.engine().settings().setString(keys::kSaveNombreSave, "LUIS");
  fx.start();
  EXPECT_EQ(fx.comun().record, 1500);
  EXPECT_EQ(fx.parts.textRecord->text, "LUIS\nSCORE\n1500");
  EXPECT_EQ(fx.parts.nombre->text, "LUIS");
  EXPECT_EQ(fx.comun().numeroNombre(), 4);
  EXPECT_EQ(fx.parts.textPuntos->text, "POINTS\n0");
}

class NameEntry : public testing::Test {
 protected:
  void SetUp() override {
    // Three stored characters, so the first letter typed in these tests is the fourth.
    fx.engine().settings().setString(keys::kSaveNombreSave, "ANA");
    fx.start();
    fx.seconds(5.1f);  // past the level banner
    fx.comun().terminaJuego = 0;
    fx.comun().puntos = 2300;
    fx.comun().TecladoOn();
  }
  // A shell hit on a key, as the shell reports it.
  void hit(const std::string& key, engine::Vec3 at = {0.5f, 3.2f, 11.8f}) {
    engine::SceneObject* k = fx.scene().find(key);
    fx.comun().startSequence(fx.comun().Teclado(key, k, at));
  }
  // A mark carries the length the name has after its letter: the first letter added to ANA leaves
  // mark 4. The characters of the stored name have no marks.
  engine::SceneObject* mark(int n) { return fx.scene().find("prefAgujero(Clone)" + std::to_string(n)); }
  std::string name() { return fx.parts.nombre->text; }

  Fixture fx;
};

TEST_F(NameEntry, OpeningShowsTheKeyboardAndTheStoredNameAndFreesTheTurret) {
  EXPECT_TRUE(fx.parts.teclado->activeSelf());
  EXPECT_TRUE(fx.comun().nombreOnOff->activeSelf());
  EXPECT_FALSE(fx.comun().btnFinJuego->activeSelf());
  EXPECT_EQ(name(), "ANA");
  EXPECT_EQ(fx.torre().btnFinOnOff, 1);
}

TEST_F(NameEntry, LetterAppendsWithAMarkAndLocksForHalfASecond) {
  // Forced before the hit, because this draw picks the mark's texture offset; 2 gives the -0.275
  // checked below.
  fx.engine().random().force({2});
  hit("B", {0.5f, 3.2f, 11.8f});
  EXPECT_EQ(name(), "ANAB");
  ASSERT_NE(mark(4), nullptr);
  // At the contact's x and y, one unit in front of the key.
  const engine::Vec3 p = mark(4)->position();
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_FLOAT_EQ(p.y, 3.2f);
  EXPECT_FLOAT_EQ(p.z, fx.scene().find("B")->position().z - 1.0f);
  EXPECT_FLOAT_EQ(mark(4)->get<engine::MeshRenderer>()->material().textureOffset.y, -0.275f);

  hit("A");
  EXPECT_EQ(name(), "ANAB");  // dropped, not queued
  fx.seconds(0.5f);
  // In UTF-8 this letter takes two bytes but it counts as one character, so its mark is number 5,
  // not 6.
  hit("Ñ");
  EXPECT_EQ(name(), "ANABÑ");
  EXPECT_NE(mark(5), nullptr);
  // Another half second shows that the dropped A does not turn up late.
  fx.seconds(0.5f);
  EXPECT_EQ(name(), "ANABÑ");
}

TEST_F(NameEntry, AtrasDeletesTheLastCharacterAndItsMark) {
  hit("Ñ");
  fx.seconds(0.5f);
  ASSERT_EQ(name(), "ANAÑ");
  // Both bytes of the letter have to go; cutting only the last one would leave a broken string.
  hit("atras");
  fx.frames(1);
  EXPECT_EQ(name(), "ANA");
  EXPECT_EQ(mark(4), nullptr);
  hit("atras");  // dropped: a deletion locks the keys for half a second, as a letter does
  EXPECT_EQ(name(), "ANA");
  // Four deletions on a name of three letters: the last one finds it empty and must leave the
  // count at 0, not -1.
  for (const char* left : {"AN", "A", "", ""}) {
    fx.seconds(0.5f);
    hit("atras");  // a character of the stored name: no mark to remove
    EXPECT_EQ(name(), left);
  }
  EXPECT_EQ(fx.comun().numeroNombre(), 0);
  // The deletion just before had nothing left to delete, yet it locked the keys all the same.
  hit("B");  // the lock holds letters back too
  EXPECT_EQ(name(), "");
}

TEST_F(NameEntry, OpeningAgainGoesBackToTheStoredNameWithItsCountAndMarks) {
  hit("B");
  fx.seconds(0.5f);
  ASSERT_EQ(name(), "ANAB");
  fx.comun().TecladoOn();  // the end sequence opens the entry after the button already did
  EXPECT_EQ(name(), "ANA");
  EXPECT_EQ(fx.comun().numeroNombre(), 3);
  fx.frames(1);
  EXPECT_EQ(mark(4), nullptr);
  // With the count back at 3, C takes mark 4 again, and the deletions below find letters and marks
  // still in step.
  hit("C");
  fx.seconds(0.5f);
  hit("atras");
  EXPECT_EQ(name(), "ANA");
  fx.seconds(0.5f);
  hit("atras");
  EXPECT_EQ(name(), "AN");
}

TEST_F(NameEntry, NineCharactersAtMostButCommandsStillWork) {
  // Three stored letters and eight hits would make eleven; the last two hits are refused and the
  // name stops at nine.
  for (int i = 0; i < 8; ++i) {
    hit("B");
    fx.seconds(0.5f);
  }
  EXPECT_EQ(name(), "ANABBBBBB");
  hit("A");
  EXPECT_EQ(name(), "ANABBBBBB");
  // No time has passed since the refused A, so a refused letter does not lock the keys.
  hit("atras");
  EXPECT_EQ(name(), "ANABBBBB");
}

TEST_F(NameEntry, EmpezarStoresNameAndRecordThenReturnsToTheMenu) {
  hit("B");
  fx.seconds(0.5f);
  hit("empezar");
  auto& store = fx.engine().settings();
  EXPECT_EQ(store.getString(keys::kSaveNombreSave), "ANAB");
  EXPECT_EQ(store.getInt(keys::kSaveRecor), 2300);
  EXPECT_EQ(fx.parts.textRecord->text, "ANAB\nSCORE\n2300");
  EXPECT_FALSE(fx.comun().nombreOnOff->activeSelf());
  // Times from the hit on "empezar": nothing shown at 0.9 s, the congratulation at 1.1 s, still in
  // the game at 5.9 s and in the menu at 6.1 s.
  fx.seconds(0.9f);
  EXPECT_FALSE(fx.parts.fondoFin->activeSelf());
  fx.seconds(0.2f);
  EXPECT_EQ(fx.parts.textNivel->text, "NEW\nRECORD\n2300\nCONGRATULATION");
  EXPECT_TRUE(fx.parts.fondoFin->activeSelf());
  fx.seconds(4.8f);
  EXPECT_EQ(fx.engine().activeSceneName(), "juego");
  fx.seconds(0.2f);
  EXPECT_EQ(fx.engine().activeSceneName(), "inicio");
}

TEST(NameEntrySpanish, CongratulationIsInSpanish) {
  Fixture fx(mini_juego::inLanguage("Spanish"));
  fx.start();
  fx.comun().puntos = 900;
  // The entry opens here with the level banner still running, so the congratulation has to replace
  // the banner's text.
  fx.comun().TecladoOn();
  fx.comun().startSequence(fx.comun().Teclado("empezar", fx.scene().find("empezar"), {}));
  fx.seconds(1.1f);
  EXPECT_EQ(fx.parts.textNivel->text, "NUEVO\nRECORD\n900\nENHORABUENA");
  EXPECT_EQ(fx.engine().settings().getString(keys::kSaveNombreSave), "");  // an empty name is stored
}

TEST(Medallas, ShowsOneMedalByTheLastLevelCompleted) {
  struct Case {
    int level;
    bool shown[3];
  };
  // The rows sit on both sides of each limit: 3 gives no medal, 4 to 10 the third image, 11 to 15
  // the second, and 16 the first.
  const Case cases[] = {{3, {false, false, false}}, {4, {false, false, true}},  {10, {false, false, true}},
                        {11, {false, true, false}}, {15, {false, true, false}}, {16, {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    testing_support::SceneFixture fx;
    fx.engine().settings().setInt(keys::kSaveNivel, c.level);
    std::vector<engine::Image*> images;
    fx.build([&](engine::Scene& scene) {
      auto& medallas = scene.create("Medallas").add<torreta::Medallas>();
      for (int i = 0; i < 3; ++i) {
        auto& image = scene.create("Medalla" + std::to_string(i)).add<engine::Image>();
        image.setEnabled(false);  // the scene's state below level 4
        images.push_back(&image);
        medallas.medalla.push_back(&image);
      }
    });
    fx.frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->enabled(), c.shown[i]) << "medal " << i;
  }
}

}  // namespace
