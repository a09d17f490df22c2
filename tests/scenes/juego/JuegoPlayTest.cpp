/*
 * Plays the game scene through juego_play::Play and checks what a player would see and hear:
 * captions, shells, points, the pause menu, the change of level and the name typed by gunfire.
 * Each test builds its own Play, so no state passes from one to the next. Presses and joystick
 * moves are queued and take effect as frames are stepped, which is why a wait stands between an
 * action and its check. Many waits sit just past a delay of the game, such as 5.1 s for the 5 s
 * banner. Some tests write ammunition, lives or points straight into the components to reach a
 * situation quickly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/SettingsKeys.h"
#include "game/Keyboard.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiSystem.h"
#include "scenes/juego/JuegoPlay.h"

namespace {

using juego_play::Play;
namespace keys = torreta::keys;

// The firing test relies on the order of this list: the shell of direBala first, that of direBala1
// second.
std::vector<engine::SceneObject*> shells(Play& play) {
  return play.scene().findAllWithTag("bala");
}

// Gives the point that aimAt steers towards. An unknown name throws, so a mistyped key ends the
// test instead of sending the shot elsewhere.
engine::Vec3 keyCentre(const std::string& name) {
  for (const torreta::KeySpot& spot : torreta::keyboardLayout())
    if (name == spot.name) return spot.centre;
  throw std::runtime_error("no key " + name);
}

TEST(JuegoScene, TheGlassIsSilentUntilAHoleShows) {
  Play play;
  play.seconds(1);
  EXPECT_EQ(play.engine().audio().playCount("glassHit"), 0);
}

TEST(JuegoScene, StartsWithAFullMagazineLevelOneAndEverythingTheComponentsLookUp) {
  Play play;
  EXPECT_EQ(play.text("TexMunicion"), "100");
  EXPECT_EQ(play.text("TexEnemigo"), "3");
  EXPECT_EQ(play.comun().nivel(), 1);
  for (const char* name : {"comunJuego",
                           "torreta",
                           "cañones",
                           "Main Camera",
                           "scrol",
                           "jostick",
                           "BtnDisparo",
                           "BtnPausa",
                           "Marca",
                           "Ubicacion",
                           "PuntosRadarPadre",
                           "Magnitudes",
                           "Target",
                           "VidaImg",
                           "CristalBalas",
                           "fondoFin",
                           "FondoPausa",
                           "direBala",
                           "direBala1",
                           "Teclado",
                           "empezar",
                           "atras",
                           "Ñ",
                           "Z",
                           "0",
                           "9",
                           "limiteAvion",
                           "centroTorre",
                           "objetivo2",
                           "SueltaBomba",
                           "LineaAvionPrueba",
                           "Linea"})
    EXPECT_NE(play.scene().find(name), nullptr) << name;
  EXPECT_EQ(play.object("Linea").parent(), &play.object("LineaAvionPrueba")) << "not the radar's line";
  EXPECT_TRUE(play.comun().instanAvion2Der && play.comun().instanAvion2Izq && play.comun().enemigoNivel);
  EXPECT_EQ(play.object("CristalBalas").childCount(), 27u);
  EXPECT_EQ(play.comun().cielos.size(), 5u);
  EXPECT_EQ(play.object("Teclado").childCount(), 39u);  // 27 letters, 10 digits, 2 commands
  EXPECT_FALSE(play.object("Teclado").activeSelf());
  // Far off to the side while the game runs; pausing brings the panel to x = 0.
  EXPECT_FLOAT_EQ(play.object("FondoPausa").localPosition().x, 7022.0f);
}

TEST(JuegoScene, HoldingTheJoystickTurnsTheTurretAndRaisesTheCannonToItsLimit) {
  Play play;
  play.joystickDown();
  play.joystickTo(1, 0);
  play.seconds(1.0f);
  // Full deflection turns 35 degrees a second, held here for one second.
  EXPECT_NEAR(play.heading(), 35, 0.7f);
  play.joystickTo(0, 1);
  play.seconds(0.5f);
  // The cannon rises 25 degrees a second, so half a second gives 12.5.
  EXPECT_NEAR(play.elevation(), 12.5f, 0.5f);
  play.seconds(1.5f);
  // Two seconds at full speed would give 50 degrees, so this value can only be the stop. The
  // tolerance is tight because the stop does not depend on frame timing.
  EXPECT_NEAR(play.elevation(), 27.692f, 1e-3f);
  play.joystickUp();
  play.frames(1);
  EXPECT_EQ(play.object("jostick").localPosition(), engine::Vec3(0, 0, 0));
}

TEST(JuegoScene, HoldingFireSendsShellsFromBothMuzzlesAtOneHundredUnitsPerSecond) {
  Play play;
  // The muzzle positions are read before firing and serve as reference for the shells. The turret
  // still faces along z, so a shell keeps the x of its muzzle.
  const engine::Vec3 right = play.object("direBala").position();
  const engine::Vec3 left = play.object("direBala1").position();
  play.press("BtnDisparo");
  play.frames(1);
  play.seconds(0.15f);
  auto fired = shells(play);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[0]->position().x, right.x, 1e-3f);
  EXPECT_NEAR(fired[1]->position().x, left.x, 1e-3f);
  const engine::Vec3 before = fired[0]->position();
  play.seconds(0.2f);
  // 100 units a second for 0.2 s is 20 units.
  EXPECT_NEAR(fired[0]->position().z - before.z, 20.0f, 0.05f);

  // Together with the waits above, fire has been held for just under a second, which makes five
  // loops: 5 * 2 = 10 shells off the 100.
  play.seconds(0.6f);
  play.release("BtnDisparo");
  play.frames(1);
  EXPECT_EQ(play.text("TexMunicion"), "90");  // one second: five loops of two barrels
  EXPECT_EQ(play.disparo().municionCount, 90);
  EXPECT_FALSE(play.torre().animator->getBool("disparo"));
  // Reloading starts 5 s after the release, so 0.1 s later just one shell is back.
  play.seconds(5.1f);
  EXPECT_EQ(play.text("TexMunicion"), "91");
}

TEST(JuegoScene, EmptyMagazineClicksAndReloadsFiveSecondsAfterRelease) {
  Play play;
  // With one shell left, half a second of fire empties the magazine and goes on into the empty
  // click.
  play.disparo().municionCount = 1;
  play.press("BtnDisparo");
  play.seconds(0.5f);
  play.release("BtnDisparo");
  play.frames(1);
  EXPECT_EQ(play.text("TexMunicion"), "0");
  EXPECT_GE(play.engine().audio().playCount(play.disparo().audBalaOff->name), 1);
  // These two waits enclose the 5 s mark: nothing is back at 4.9 s, one shell at 5.1 s.
  play.seconds(4.9f);
  EXPECT_EQ(play.text("TexMunicion"), "0");
  play.seconds(0.2f);
  EXPECT_EQ(play.text("TexMunicion"), "1");
}

TEST(JuegoScene, AShellThatHitsAPlaneScoresOneHundred) {
  Play play;
  play.seconds(5.1f);  // the banner is over and the first plane is out
  const std::vector<engine::SceneObject*> planes = play.scene().findAllWithTag("enemigo");
  ASSERT_EQ(planes.size(), 1u);
  play.tap("BtnPausa");  // paused planes hold still; the cannon still fires
  ASSERT_EQ(play.torre().btnPausaOnOff, 1);
  engine::SceneObject& plane = *planes[0];
  // Level with the cannon's pivot and 40 units ahead, so the turret hits it without being aimed.
  plane.setPosition({0.3f, torreta::cabin::kCannonPivot.y, 40});
  plane.setEuler({0, 90, 0});
  play.frames(2);

  // Held for a single frame, the button gives one shell, which is why the score must be exactly
  // 100. At 100 units a second the shell needs about 0.4 s to arrive.
  play.press("BtnDisparo");
  play.frames(1);
  play.release("BtnDisparo");
  play.seconds(1.0f);
  EXPECT_EQ(play.comun().puntos, 100);
  EXPECT_EQ(play.text("TextPuntos"), "POINTS\n100");
  EXPECT_TRUE(shells(play).empty());
  // The shell's explosion stays where it hit, then goes by itself.
  auto leftBehind = [&play] {
    // Looks only at active objects at the scene root, so an explosion attached to another object
    // or switched off would not count.
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* root : play.scene().roots())
      if (root->name() == "explosion" && root->activeSelf()) found.push_back(root);
    return found;
  };
  ASSERT_EQ(leftBehind().size(), 1u);
  EXPECT_NEAR(leftBehind()[0]->position().z, 37, 3.5f);  // at the plane's hit box
  play.seconds(3.0f);
  EXPECT_TRUE(leftBehind().empty());
}

// A lit frame reads as a gold border around its button: it lies beneath the button and its
// caption, and reaches past the button on every side.
TEST(JuegoScene, PausePanelFramesShowAroundTheirButtonsWithoutHidingThem) {
  Play play;
  play.tap("BtnPausa");
  // Lights the frames directly, since the test is about where they are drawn and not about what
  // lights them.
  for (const engine::Ref<engine::Image>& frame : play.torre().marco) frame->setEnabled(true);
  // Climbs from the panel to the nearest ancestor with a Canvas, whose elements are then listed in
  // the order they are drawn.
  const engine::SceneObject* holder = &play.object("FondoPausa");
  while (!holder->get<engine::Canvas>()) holder = holder->parent();
  const std::vector<engine::UiElement*> order =
      engine::UiSystem::elementsInDrawOrder(*holder->get<engine::Canvas>());
  // Gives the position in the draw order; a lower number is drawn earlier and so lies beneath. An
  // element that is not in the list gives order.size().
  const auto drawn = [&order](const engine::UiElement* e) {
    return std::find(order.begin(), order.end(), e) - order.begin();
  };
  for (const auto& [frameName, buttonName] :
       {std::pair{"MarcoReinicioMenu", "BtnReinicioMenu"}, std::pair{"MarcoReinicio", "BtnReinicio"},
        std::pair{"MarcoSalir", "BtnPracticas"}}) {
    SCOPED_TRACE(frameName);
    const auto* frame = play.object(frameName).get<engine::Image>();
    const engine::SceneObject& button = play.object(buttonName);
    // Makes sure the frame is really in the list, as the position of a missing one would mean
    // nothing in the comparisons below.
    ASSERT_LT(drawn(frame), static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(drawn(frame), drawn(button.get<engine::Image>()));
    EXPECT_LT(drawn(frame), drawn(button.findChild("texto")->get<engine::Text>()));
    const engine::UiElement::Rect outer = frame->canvasRect(),
                                  inner = button.get<engine::Button>()->canvasRect();
    EXPECT_LT(outer.min.x, inner.min.x);
    EXPECT_LT(outer.min.y, inner.min.y);
    EXPECT_GT(outer.max.x, inner.max.x);
    EXPECT_GT(outer.max.y, inner.max.y);
  }
}

TEST(JuegoScene, PauseMenuButtonsResumeRestartAndLeave) {
  Play play;
  play.tap("BtnPausa");
  EXPECT_EQ(play.torre().btnPausaOnOff, 1);
  EXPECT_FLOAT_EQ(play.object("FondoPausa").localPosition().x, 0.0f);
  play.tap("BtnAtras");
  EXPECT_EQ(play.torre().btnPausaOnOff, 0);

  play.seconds(5.1f);
  // A score that only a restart clears: it shows which of the presses below really acted.
  play.comun().puntos = 800;
  play.tap("BtnPausa");
  play.tap("BtnReinicioMenu");  // asks for the advertisement first: the scene's controller shows it
  EXPECT_EQ(play.engine().settings().getInt(keys::kPublicidad), 2);
  EXPECT_EQ(play.comun().puntos, 800);
  play.tap("BtnReinicioMenu");  // the card covers the screen: the press does not get through
  EXPECT_EQ(play.comun().puntos, 800);
  play.tap("BtnCerrarAnuncio");
  play.tap("BtnReinicioMenu");
  EXPECT_EQ(play.comun().puntos, 0);
  EXPECT_EQ(play.engine().settings().getInt(keys::kPublicidad), 0);  // acted, and the next ad is loading
  EXPECT_EQ(play.torre().btnPausaOnOff, 0);                          // the level starts again unpaused
  EXPECT_EQ(play.text("TextNivel"), "LEVEL\n1\nTARGETS\n3");

  play.tap("BtnPausa");
  play.tap("BtnExit");
  play.frames(1);
  ASSERT_EQ(play.engine().activeSceneName(), "inicio");
  play.tap("BtnAceptar");           // the privacy notice, then the invitation, cover the menu
  play.tap("BtnCerrarInvitacion");  // until answered
  play.tap("BtnNuevoJuego");        // asks for the advertisement
  play.tap("BtnCerrarAnuncio");
  play.tap("BtnNuevoJuego");
  play.seconds(5.1f);
  EXPECT_EQ(play.engine().activeSceneName(), "juego");
}

// Brings the level's plane in front of the barrels while paused and fires until it breaks up.
void shootDownThePlane(Play& play) {
  const std::vector<engine::SceneObject*> planes = play.scene().findAllWithTag("enemigo");
  ASSERT_EQ(planes.size(), 1u);
  play.tap("BtnPausa");
  planes[0]->setPosition({0, torreta::cabin::kCannonPivot.y, 40});
  play.frames(2);
  play.press("BtnDisparo");
  // One second is five loops of two barrels, so ten shells for a plane that takes eight hits.
  play.seconds(1.0f);
  play.release("BtnDisparo");
  // Shells still in the air need about 0.4 s for the 40 units, so they land before the plane may
  // move again.
  play.seconds(0.5f);
  play.tap("BtnAtras");
}

TEST(JuegoScene, LevelOneSendsItsThreePlanesOneAfterAnotherThenLevelTwoFour) {
  Play play;
  play.seconds(5.1f);
  for (int plane = 1; plane <= 3; ++plane) {
    SCOPED_TRACE(plane);
    shootDownThePlane(play);
    EXPECT_EQ(play.text("TexEnemigo"), std::to_string(3 - plane));
    // The wait also brings out the next plane, which the helper needs to find alone in the sky.
    // After the third plane it leads into level 2.
    play.seconds(5.2f);  // a plane shot down is counted 5 s later
  }
  EXPECT_EQ(play.comun().nivel(), 2);
  EXPECT_EQ(play.text("TextNivel"), "LEVEL\n2\nTARGETS\n4");
  // The stored level is one lower than the level being played: 1 stands for level 2.
  EXPECT_EQ(play.engine().settings().getInt(keys::kSaveNivel), 1);
  play.seconds(5.0f);
  EXPECT_EQ(play.scene().findAllWithTag("enemigo").size(), 1u);
  EXPECT_GE(play.comun().puntos, 3 * 8 * 100);
}

TEST(JuegoScene, TheNameEntryIsTypedByShootingTheKeyboard) {
  Play play;
  // A score of 0 against a record of 0 counts as a new record, which is what opens the name entry.
  play.engine().settings().setInt(keys::kSaveRecor, 0);
  play.comun().vida = 0;
  // RestaVidas is started by hand with the lives already at 0, so it runs the end of the game. The
  // keyboard comes up about 4 s later.
  play.comun().startSequence(play.comun().RestaVidas());  // the last life is gone
  play.seconds(4.2f);
  ASSERT_TRUE(play.object("Teclado").activeSelf());
  ASSERT_EQ(play.torre().btnFinOnOff, 1);

  // Aims first and then fires for one frame, so one shell reaches the key. The 0.7 s cover its
  // flight and also outlast the half second in which a repeated hit is ignored.
  auto shoot = [&](const std::string& key) {
    ASSERT_TRUE(play.aimAt(keyCentre(key))) << key;
    play.press("BtnDisparo");
    play.frames(1);
    play.release("BtnDisparo");
    play.seconds(0.7f);
  };
  shoot("A");
  shoot("Ñ");
  EXPECT_EQ(play.text("Nombre"), "AÑ");
  // The hole numbered 2 belongs to the second letter: it appears with it and goes again when
  // "atras" deletes that letter.
  EXPECT_NE(play.scene().find("prefAgujero(Clone)2"), nullptr);
  shoot("atras");
  EXPECT_EQ(play.text("Nombre"), "A");
  EXPECT_EQ(play.scene().find("prefAgujero(Clone)2"), nullptr);
  shoot("7");
  shoot("empezar");
  EXPECT_EQ(play.engine().settings().getString(keys::kSaveNombreSave), "A7");
  // The game was lost without a point, so the record stays 0 although a name was stored.
  EXPECT_EQ(play.engine().settings().getInt(keys::kSaveRecor), 0);
  play.seconds(6.1f);
  EXPECT_EQ(play.engine().activeSceneName(), "inicio");
}

// Both barrels hit a key 0.1 s apart when fire is held for 0.15 s: one letter is typed, and one
// deleted.
TEST(JuegoScene, KeysShotTwiceWithinHalfASecondActOnce) {
  Play play;
  play.comun().vida = 0;
  play.comun().startSequence(play.comun().RestaVidas());
  play.seconds(4.2f);
  // Held for 0.15 s so that both barrels fire at the key. The pause afterwards is longer than half
  // a second, so the next key is not taken for a repeat.
  auto shootTwice = [&](const std::string& key) {
    ASSERT_TRUE(play.aimAt(keyCentre(key))) << key;
    play.press("BtnDisparo");
    play.seconds(0.15f);
    play.release("BtnDisparo");
    play.seconds(0.7f);
  };
  shootTwice("B");
  EXPECT_EQ(play.text("Nombre"), "B");
  // An ASSERT, because the deletion below proves something only from two letters: one deletion
  // leaves "B", two would leave nothing.
  shootTwice("C");
  ASSERT_EQ(play.text("Nombre"), "BC");
  shootTwice("atras");
  EXPECT_EQ(play.text("Nombre"), "B");
}

}  // namespace
