// The main menu's hall of fame: its button opens the panel at once, in the system's language,
// with the rows as stored and the last game's entry highlighted.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/HallOfFameStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

namespace {

using Row = engine::HallOfFameStore::Row;

// A main menu with its own engine. Construction and open() are separate steps, so a test can fill
// the hall of fame in between and the scene finds it when it loads.
struct Menu {
  explicit Menu(const std::string& language = "English")
      : engine(engine::EngineConfig{.settingsPath = "", .seed = 1, .language = language}) {
    // The scenes must be registered before open() can load one by its name, and the two settings
    // are stored ahead of that load as well.
    torreta::registerScenes(engine);
    engine.settings().setInt("privacidad", 1);
    engine.settings().setInt("SaveURL", 1);
  }
  void open() {
    engine.loadSceneNow(torreta::kSceneMenu);
    engine.frame(1.0f / 60);
  }
  // The name must exist in the loaded scene, as the result is dereferenced at once; text() also
  // needs a Text on that object.
  engine::SceneObject& find(const char* name) { return *engine.scene().find(name); }
  std::string text(const char* name) { return find(name).get<engine::Text>()->text; }
  // Declared before the engine, so it is built first and destroyed last, and covers the engine's
  // whole life.
  engine::LogCapture log;
  engine::Engine engine;
};

TEST(SalonFama, TheButtonOpensTheHallAtOnceWithTheLastGameHighlighted) {
  Menu menu;
  // The final 1 is the index of the highlighted row, counted from 0, while the labels count from
  // 1: it means the "---" row, shown in SalonNombre2.
  menu.engine.hallOfFame().replace({{"ANA", 900, 7, "2027-01-02"}, {"---", 300, 2, "2027-01-01"}}, 1);
  menu.open();
  EXPECT_TRUE(menu.find("MarcoSalonFama").get<engine::Image>()->enabled())
      << "a game entered: the button says so";
  EXPECT_FALSE(menu.find("PanelSalonFama").activeInHierarchy());
  menu.find("BtnSalonFama").get<engine::Button>()->click();
  EXPECT_TRUE(menu.find("PanelSalonFama").activeInHierarchy()) << "no advertisement before it";
  EXPECT_EQ(menu.engine.settings().getInt("Publicidad"), 0);
  EXPECT_EQ(menu.text("SalonNombre1"), "ANA");
  EXPECT_EQ(menu.text("SalonPuntos1"), "900");
  EXPECT_EQ(menu.text("SalonNivel1"), "7");
  EXPECT_EQ(menu.text("SalonFecha1"), "2027-01-02");
  EXPECT_EQ(menu.text("SalonNombre2"), "---");
  // Only two rows are stored, so the third stays blank.
  EXPECT_EQ(menu.text("SalonNombre3"), "");
  const engine::SceneObject& glow = menu.find("SalonResalte");
  EXPECT_TRUE(glow.get<engine::Image>()->enabled());
  // The highlight is matched to its row by height alone.
  EXPECT_EQ(glow.position().y, menu.find("SalonNombre2").position().y);
  EXPECT_FALSE(menu.find("SalonVacio").activeInHierarchy());
  EXPECT_FALSE(menu.find("MarcoSalonFama").get<engine::Image>()->enabled()) << "seen";
  menu.find("BtnCerrarSalonFama").get<engine::Button>()->click();
  EXPECT_FALSE(menu.find("PanelSalonFama").activeInHierarchy());
}

TEST(SalonFama, AnEmptyHallSaysSoInEachLanguage) {
  struct Case {
    const char* language;
    const char* title;
  };
  for (const Case& c : {Case{"Spanish", "SALÓN DE LA FAMA"}, Case{"English", "HALL OF FAME"},
                        Case{"Portuguese", "HALL DA FAMA"}, Case{"French", "TABLEAU D'HONNEUR"}}) {
    // The language is part of the engine's configuration, so each case needs a menu of its own.
    Menu menu(c.language);
    menu.open();
    // With no game entered, the frame around the button is dark even before the hall has been
    // opened.
    EXPECT_FALSE(menu.find("MarcoSalonFama").get<engine::Image>()->enabled());
    menu.find("BtnSalonFama").get<engine::Button>()->click();
    EXPECT_EQ(menu.text("SalonTitulo"), c.title);
    EXPECT_TRUE(menu.find("SalonVacio").activeInHierarchy()) << c.language;
    EXPECT_FALSE(menu.find("SalonResalte").get<engine::Image>()->enabled());
  }
}

}  // namespace
