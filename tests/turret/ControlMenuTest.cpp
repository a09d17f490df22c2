/*
 * Checks two settings panels, ControlMenu and CotrolMando, by calling their handlers directly and
 * reading what changes in the settings store, the lights and knobs, the master volume and the
 * running turret. A builder creates the scene objects, hands them to the component and keeps
 * references in Panel or Mando for the test to inspect. Stored choices that a panel must show at
 * startup have to be written before its scene is built. Each fixture has its own engine, so
 * settings and click counts build up within a test but do not carry over to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/SettingsKeys.h"
#include "game/MiniJuego.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "turret/ControlMenu.h"
#include "turret/CotrolMando.h"
#include "turret/Movimiento.h"

namespace {

namespace keys = torreta::keys;
using engine::SceneObject;
using torreta::ControlMenu;

constexpr engine::Color kGreen{0.2f, 0.85f, 0.3f, 1};

// The game screen's joystick and left fire button, and a controls panel with every part it
// looks up, in the small game scene (or alone, without a turret).
struct Panel {
  engine::Ref<ControlMenu> menu;
  engine::Ref<SceneObject> scrol, fuegoIzq, audOpciones, sliders, opciones, needleTorre, needleCanon;
  engine::Ref<engine::Image> luzGiro, luzJoist, luzAudio, inver1, inver2, gaugeTorre, gaugeCanon;
  engine::Ref<engine::Slider> sliTorreta, sliCanon;
};

engine::Image& image(engine::Scene& scene, const char* name, SceneObject* parent) {
  return scene.create(name, parent).add<engine::Image>();
}

// The game screen's object named `name`, or a new one on `canvas` when there is no game screen.
SceneObject& screenObject(engine::Scene& scene, const char* name, SceneObject& canvas) {
  // Looking first avoids a second object with the same name, which would leave it unclear whether
  // the menu and the test hold the same one.
  if (SceneObject* found = scene.find(name)) return *found;
  return scene.create(name, &canvas);
}

// Creates the objects first, then the component, then fills in its fields, leaving in `p` what the
// tests check. It must run after the game scene's own objects exist, or screenObject() would make
// duplicates of the joystick and the fire button.
void buildPanel(engine::Scene& scene, Panel& p) {
  SceneObject& canvas = scene.create("CanvasControles");
  canvas.add<engine::Canvas>();
  p.scrol = &screenObject(scene, "Scrol", canvas);
  p.fuegoIzq = &screenObject(scene, "BtnFuegoIzq", canvas);
  p.audOpciones = &scene.create("FondoAudOpciones", &canvas);
  // Starts hidden, so a test that finds it active knows that something opened it.
  p.audOpciones->setActive(false);
  SceneObject& root = scene.create("FondoOpciones", &canvas);
  root.add<engine::AudioSource>().clip = mini_juego::clip("click");
  p.luzGiro = &image(scene, "ImgLuzGiro", &root);
  p.luzJoist = &image(scene, "ImgLuzJoist", &root);
  SceneObject& mandos = scene.create("BtnMandos", &root);
  p.luzAudio = &image(scene, "ImgLuzAudioOn", &root);
  std::vector<SceneObject*> buttons;
  // The order matters: the menu's button fields below are filled by index into this list.
  for (const char* name : {"BtnAudio", "BtnAudioOptions", "BtnInvertir", "BtnCalibrar", "BtnOptions"})
    buttons.push_back(&scene.create(name, &root));
  p.sliders = &scene.create("Deslizadores", &root);
  p.sliTorreta = &scene.create("SliTorreta", p.sliders.get()).add<engine::Slider>();
  p.sliCanon = &scene.create("SliCanon", p.sliders.get()).add<engine::Slider>();
  // The fields can be filled after the component is added because awakes run only once the scene
  // builder has returned.
  auto& menu = root.add<ControlMenu>();
  menu.lucesSprite_0 = "verde";
  menu.lucesSprite_1 = "apagada";
  menu.lucesSprite_2 = "roja";
  // The parts its builder hands it.
  menu.luces_0 = p.luzGiro;
  menu.luces_1 = p.luzJoist;
  menu.luces_2 = p.luzAudio;
  menu.btnMando = &mandos;
  menu.btnAudio = buttons[0];
  menu.btnAudioPtions = buttons[1];
  menu.btnInvertir = buttons[2];
  menu.btnCalibrar = buttons[3];
  menu.btnOptions = buttons[4];
  menu.sliderJoisSpeed = p.sliTorreta;
  menu.sliderJoisSpeedCanon = p.sliCanon;
  menu.inver1 = p.inver1 = &image(scene, "Inver1", &root);
  menu.inver2 = p.inver2 = &image(scene, "Inver2", &root);
  menu.imgSliJoisTorre = p.gaugeTorre = &image(scene, "GaugeTorre", &root);
  menu.traImgSliTorre = p.needleTorre = &scene.create("AgujaTorre", &root);
  menu.imgSliJoisCanon = p.gaugeCanon = &image(scene, "GaugeCanon", &root);
  menu.traImgSliCanon = p.needleCanon = &scene.create("AgujaCanon", &root);
  menu.sliderPadre = p.sliders;
  p.opciones = &scene.create("PaginaOpciones", &canvas);
  // The open position is given an x and y other than zero, so the tests can tell that closing
  // changes x alone and that opening brings back this exact place.
  p.opciones->setLocalPosition({40, 10, 0});
  menu.panelOpciones = p.opciones;
  p.menu = &menu;
}

// Holds the panel under test and shortcuts to its surroundings. Write settings through store()
// before start(); menu() and the references in `panel` are usable only after it.
class PanelFixture : public mini_juego::Fixture {
 public:
  // With the turret and its aiming component, or the panel alone.
  void start(bool withTurret = true) {
    build(
        [this, withTurret](engine::Scene& scene) {
          if (withTurret) {
            // The game scene, with its own controls page taken away for the one under test.
            mini_juego::builder(parts)(scene);
            // Taken away before buildPanel() runs, so that lookups of these names reach the test's
            // own objects. The joystick and the left fire button stay, and screenObject() picks
            // them up.
            for (const char* page : {"FondoOpciones", "BtnOptions", "FondoAudOpciones"})
              if (SceneObject* real = scene.find(page)) real->remove();
          }
          buildPanel(scene, panel);
        },
        "juego");
    // One frame lets the components start, so the tests see the panel with the stored choices
    // already shown.
    frames(1);
  }
  ControlMenu& menu() { return *panel.menu; }
  engine::SettingsStore& store() { return engine().settings(); }
  float z(const char* name) { return scene().find(name)->localEuler().z; }
  engine::Vec3 scale(const char* name) { return scene().find(name)->localScale(); }
  int clicks() { return engine().audio().playCount("click"); }
  Panel panel;
};

TEST(ControlMenuStart, ShowsTheStoredChoices) {
  struct Case {
    int mando, audio, invert, btnJois;
  };
  // The two cases set every switch to opposite values, so no check can pass on a fixed default.
  // The speeds are the same in both.
  for (const Case c : {Case{0, 0, 1, 0}, Case{1, 1, -1, 1}}) {
    PanelFixture fx;
    fx.store().setInt(keys::kSaveMando, c.mando);
    fx.store().setInt(keys::kSaveAudio, c.audio);
    fx.store().setInt(keys::kSaveInvert, c.invert);
    fx.store().setInt(keys::kSaveBtnJois, c.btnJois);
    fx.store().setFloat(keys::kSaveSpeedBtn, 0.4f);
    fx.store().setFloat(keys::kSaveSpeedBtnCanon, 0.8f);
    fx.store().setFloat(keys::kSaveSpeedJoiInicio, 1);
    fx.start();
    SCOPED_TRACE(c.mando);
    auto& p = fx.panel;
    EXPECT_EQ(ControlMenu::instancia.get(), &fx.menu());
    const bool tilt = c.mando == 1;
    EXPECT_EQ(p.scrol->activeSelf(), !tilt);
    EXPECT_EQ(p.fuegoIzq->activeSelf(), tilt);
    EXPECT_EQ(p.luzGiro->sprite, tilt ? "verde" : "apagada");
    EXPECT_EQ(p.luzJoist->sprite, tilt ? "apagada" : "verde");
    // The knob lies at 0 for tilt and 270 for the joystick. Angles go through wrap360 because a
    // quarter turn back may read as -90 or as 270.
    EXPECT_NEAR(engine::wrap360(fx.z("BtnMandos")), tilt ? 0 : 270, 1e-3f);
    // The stored sound value is 1 when the sound is off, hence the red light and the turned knob
    // for 1.
    EXPECT_EQ(p.luzAudio->sprite, c.audio == 1 ? "roja" : "verde");
    EXPECT_NEAR(engine::wrap360(fx.z("BtnAudio")), c.audio == 1 ? 270 : 0, 1e-3f);
    // The stored inversion, 1 or -1, is used directly as the button's y scale, so -1 shows it
    // upside down.
    EXPECT_EQ(fx.scale("BtnInvertir"), engine::Vec3(1, static_cast<float>(c.invert), 1));
    EXPECT_EQ(p.inver1->color, c.invert == 1 ? kGreen : engine::Color::white());
    EXPECT_EQ(p.inver2->color, c.invert == 1 ? engine::Color::white() : kGreen);
    EXPECT_EQ(p.sliders->activeSelf(), c.btnJois == 0);
    EXPECT_FLOAT_EQ(p.sliTorreta->value(), 0.4f);
    EXPECT_FLOAT_EQ(p.gaugeTorre->fillAmount, 0.4f);
    // A full slider turns a needle by 53 degrees, and the two needles turn opposite ways: 0.4
    // gives 21.2, so the turret's reads 338.8, while 0.8 puts the cannon's at 42.4.
    EXPECT_NEAR(engine::wrap360(p.needleTorre->localEuler().z), 360 - 0.4f * 53, 1e-2f);
    EXPECT_FLOAT_EQ(p.gaugeCanon->fillAmount, 0.8f);
    EXPECT_NEAR(p.needleCanon->localEuler().z, 0.8f * 53, 1e-2f);
  }
}

TEST(ControlMenuStart, FreshInstallSettlesTheInversionAtOne) {
  PanelFixture fx;
  fx.start();
  // The test stored no inversion, yet 1 is there after the start. The switch then moves between 1
  // and -1; a 0 would have no sign to flip and would flatten the button.
  EXPECT_EQ(fx.store().getInt(keys::kSaveInvert), 1);
  EXPECT_EQ(fx.scale("BtnInvertir"), engine::Vec3(1, 1, 1));
  EXPECT_EQ(fx.panel.inver1->color, kGreen);
  fx.menu().SelecInvertir();
  EXPECT_EQ(fx.store().getInt(keys::kSaveInvert), -1);
  EXPECT_EQ(fx.scale("BtnInvertir"), engine::Vec3(1, -1, 1));
  EXPECT_EQ(fx.panel.inver2->color, kGreen);
  fx.menu().SelecInvertir();
  EXPECT_EQ(fx.store().getInt(keys::kSaveInvert), 1);
  EXPECT_EQ(fx.clicks(), 2);
}

TEST(ControlMenuSwitches, SchemeShowsTheControlsOfTheSchemeAndClicksOnlyWithSound) {
  PanelFixture fx;
  fx.start();
  fx.menu().SelecMando();
  EXPECT_EQ(fx.store().getInt(keys::kSaveMando), 1);
  EXPECT_FALSE(fx.panel.scrol->activeSelf());
  EXPECT_TRUE(fx.panel.fuegoIzq->activeSelf());
  EXPECT_EQ(fx.panel.luzGiro->sprite, "verde");
  EXPECT_EQ(fx.clicks(), 1);
  // Written straight to the store, not through SelecAudio(), which shows that the scheme switch
  // reads the sound setting at the moment it is pressed.
  fx.store().setInt(keys::kSaveAudio, 1);
  fx.menu().SelecMando();
  EXPECT_EQ(fx.store().getInt(keys::kSaveMando), 0);
  EXPECT_TRUE(fx.panel.scrol->activeSelf());
  EXPECT_FALSE(fx.panel.fuegoIzq->activeSelf());
  EXPECT_NEAR(engine::wrap360(fx.z("BtnMandos")), 270, 1e-3f);
  EXPECT_EQ(fx.clicks(), 1);  // sound off: silent
  // The calibration button still clicks (inaudible at master volume 0).
  fx.menu().BotonCalibrarOn();
  // A pressed button is drawn flipped by a negative y scale, and letting go turns it upright at
  // the same size. The press and release together take the click count from 1 to 3.
  EXPECT_EQ(fx.scale("BtnCalibrar"), engine::Vec3(3.594151f, -3.594151f, 3.594151f));
  fx.menu().BotonCalibrarOff();
  EXPECT_EQ(fx.scale("BtnCalibrar"), engine::Vec3(3.594151f, 3.594151f, 3.594151f));
  EXPECT_EQ(fx.clicks(), 3);
}

TEST(ControlMenuSwitches, SoundSwitchSetsTheMasterVolume) {
  PanelFixture fx;
  // A volume other than full shows that switching the sound back on restores the stored level, not
  // simply 1.
  fx.store().setFloat(keys::kAudioTotal, 0.6f);
  fx.start();
  fx.menu().SelecAudio();
  EXPECT_EQ(fx.store().getInt(keys::kSaveAudio), 1);
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0);
  EXPECT_EQ(fx.panel.luzAudio->sprite, "roja");
  // The press that turns the sound off is silent, while the one that turns it on again clicks, so
  // the new state decides.
  EXPECT_EQ(fx.clicks(), 0);
  fx.menu().SelecAudio();
  EXPECT_EQ(fx.store().getInt(keys::kSaveAudio), 0);
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0.6f);
  EXPECT_EQ(fx.panel.luzAudio->sprite, "verde");
  EXPECT_EQ(fx.clicks(), 1);
}

TEST(ControlMenuSliders, ReleasedSpeedsAreStoredAndTakenUpByTheRunningTurret) {
  PanelFixture fx;
  fx.start();
  auto& p = fx.panel;
  // The slider is moved first and the handlers are called by hand: one brings the gauge up to
  // date, the other stores the speed as on release.
  p.sliCanon->setValueFromUser(0);
  fx.menu().SliJoisCanon();
  EXPECT_FLOAT_EQ(p.gaugeCanon->fillAmount, 0);
  fx.menu().SliJoiCanonGuarda();
  // A cannon speed of 0 is stored as 0.02, and the turret and Movimiento take that same value,
  // while the slider itself stays at 0.
  EXPECT_FLOAT_EQ(fx.store().getFloat(keys::kSaveSpeedBtnCanon), 0.02f);
  EXPECT_FLOAT_EQ(p.sliCanon->value(), 0);
  EXPECT_FLOAT_EQ(fx.torre().speedBtn, 0.02f);
  EXPECT_FLOAT_EQ(torreta::Movimiento::instancia->speedBtnCanon, 0.02f);

  p.sliTorreta->setValueFromUser(0);
  fx.menu().SliJoisTorretaGuardar();
  // The turret speed has no such floor: 0 is stored and taken up as 0.
  EXPECT_FLOAT_EQ(fx.store().getFloat(keys::kSaveSpeedBtn), 0);
  EXPECT_FLOAT_EQ(fx.torre().speedBtnTorreta, 0);
  p.sliTorreta->setValueFromUser(0.9f);
  fx.menu().SliJoisTorreta();
  // 0.9 of 53 degrees is 47.7, so the needle reads 312.3.
  EXPECT_NEAR(engine::wrap360(p.needleTorre->localEuler().z), 360 - 0.9f * 53, 1e-2f);
  fx.menu().SliJoisTorretaGuardar();
  EXPECT_FLOAT_EQ(torreta::Movimiento::instancia->speedBtn, 0.9f);
}

TEST(ControlMenuSliders, WithoutATurretTheSpeedIsStoredAllTheSame) {
  PanelFixture fx;
  // Without the game scene there is no turret to take up the speed, so the handler has to manage
  // with the store alone.
  fx.start(false);
  fx.panel.sliCanon->setValueFromUser(0.3f);
  fx.menu().SliJoiCanonGuarda();
  EXPECT_FLOAT_EQ(fx.store().getFloat(keys::kSaveSpeedBtnCanon), 0.3f);
  // Each press flips the stored value: 1 hides the sliders, and the next press shows them again.
  fx.menu().BtnJoistickSpeed();
  EXPECT_EQ(fx.store().getInt(keys::kSaveBtnJois), 1);
  EXPECT_FALSE(fx.panel.sliders->activeSelf());
  fx.menu().BtnJoistickSpeed();
  EXPECT_TRUE(fx.panel.sliders->activeSelf());
}

TEST(ControlMenuButtons, AudioOptionsOpenAfterAFifthOfASecond) {
  PanelFixture fx;
  fx.start();
  fx.menu().SelecAudioPciones();
  EXPECT_NEAR(engine::wrap360(fx.z("BtnAudioOptions")), 270, 1e-3f);
  // Six frames are 0.1 s, before the delay ends; seven more make 13 frames, about 0.217 s, just
  // past the 0.2 s mark.
  fx.frames(6);
  EXPECT_FALSE(fx.panel.audOpciones->activeSelf());
  fx.frames(7);
  EXPECT_TRUE(fx.panel.audOpciones->activeSelf());
  EXPECT_NEAR(fx.z("BtnAudioOptions"), 0, 1e-3f);
  fx.menu().ApagaAudioOpciones();
  EXPECT_FALSE(fx.panel.audOpciones->activeSelf());
}

TEST(ControlMenuButtons, OptionsButtonOpensThePageAndTheRestartClosesIt) {
  PanelFixture fx;
  fx.start();
  // The page is closed by moving it far off along x, not by deactivating it, so its position is
  // what tells open from closed.
  EXPECT_EQ(fx.panel.opciones->localPosition(), engine::Vec3(7022, 10, 0));  // starts closed
  fx.panel.audOpciones->setActive(true);
  fx.menu().BotonOpcionesOn();
  EXPECT_EQ(fx.scale("BtnOptions"), engine::Vec3(3.803246f, -3.803246f, 3.803246f));
  EXPECT_FALSE(fx.panel.audOpciones->activeSelf());
  EXPECT_EQ(fx.panel.opciones->localPosition(), engine::Vec3(40, 10, 0));
  // The restart in place from the pause menu, once the advertisement has been shown.
  fx.store().setInt(keys::kPublicidad, 2);
  // Points other than zero make the reset by the restart visible.
  fx.comun().puntos = 300;
  // The capture has to exist before the restart, or the message logged during it would be missed.
  engine::LogCapture log;
  fx.torre().ReinicioMenu();
  EXPECT_EQ(fx.comun().puntos, 0);
  EXPECT_EQ(fx.store().getInt(keys::kPublicidad), 3);
  EXPECT_EQ(fx.scale("BtnOptions"), engine::Vec3(3.803246f, 3.803246f, 3.803246f));
  EXPECT_EQ(fx.panel.opciones->localPosition(), engine::Vec3(7022, 10, 0));
  EXPECT_TRUE(log.contains("Off"));
}

// The small panel of the scheme and sound switches.
struct Mando {
  engine::Ref<torreta::CotrolMando> panel;
  engine::Ref<engine::Image> luzGiro, luzJoist, luzAudio;
  engine::Ref<SceneObject> knob, audioKnob;
  engine::Ref<engine::Button> reinicio;
};

// Every part is made here and handed over, so this panel needs no game scene. Its third light
// sprite is "encendida" for sound on, where the other panel uses "roja" for sound off.
void buildMando(engine::Scene& scene, Mando& m) {
  SceneObject& canvas = scene.create("Canvas");
  canvas.add<engine::Canvas>();
  SceneObject& root = scene.create("ControlMando", &canvas);
  root.add<engine::AudioSource>().clip = mini_juego::clip("click");
  auto& panel = root.add<torreta::CotrolMando>();
  panel.lucesSprite_0 = "verde";
  panel.lucesSprite_1 = "apagada";
  panel.lucesSprite_2 = "encendida";
  panel.luces_0 = m.luzGiro = &image(scene, "LuzGiro", &root);
  panel.luces_1 = m.luzJoist = &image(scene, "LuzJoist", &root);
  panel.luces_2 = m.luzAudio = &image(scene, "LuzAudio", &root);
  panel.btnMando = m.knob = &scene.create("Mando", &root);
  panel.btnAudio = m.audioKnob = &scene.create("Audio", &root);
  panel.btnReinicio = m.reinicio = &scene.create("BtnReinicio", &root).add<engine::Button>();
  m.panel = &panel;
}

TEST(CotrolMando, ShowsTheSchemeASecondAfterItStartsAndLocksTheRestartInPractice) {
  for (const char* sceneName : {"juego", "practicas"}) {
    testing_support::SceneFixture fx;
    fx.engine().settings().setInt(keys::kSaveMando, 1);
    Mando m;
    fx.build([&m](engine::Scene& s) { buildMando(s, m); }, sceneName);
    // A sprite the panel does not use marks the light as untouched, so any later change must come
    // from the panel.
    m.luzGiro->sprite = "square";
    // 54 frames leave the light alone; 12 more reach 1.1 s, past the one-second delay.
    fx.seconds(0.9f);
    EXPECT_EQ(m.luzGiro->sprite, "square");
    fx.seconds(0.2f);
    EXPECT_EQ(m.luzGiro->sprite, "verde");
    EXPECT_EQ(m.luzJoist->sprite, "apagada");
    // The scene's name decides this, which is why the same panel is built under both names.
    EXPECT_EQ(m.reinicio->interactable, std::string(sceneName) != "practicas");
  }
}

TEST(CotrolMando, SwitchesStoreTheChoiceAndSetTheMasterVolume) {
  testing_support::SceneFixture fx;
  Mando m;
  fx.build([&m](engine::Scene& s) { buildMando(s, m); });
  // The switches are used after a single frame, well before the delayed first display, and must
  // already work then.
  fx.frames(1);
  auto& store = fx.engine().settings();
  m.panel->SelecMando();
  EXPECT_EQ(store.getInt(keys::kSaveMando), 1);
  EXPECT_NEAR(engine::wrap360(m.knob->euler().z), 0, 1e-3f);
  EXPECT_EQ(fx.engine().audio().playCount("click"), 1);
  m.panel->SelecAudio();
  EXPECT_EQ(store.getInt(keys::kSaveAudio), 1);
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0);
  EXPECT_EQ(m.luzAudio->sprite, "apagada");
  EXPECT_NEAR(engine::wrap360(m.audioKnob->euler().z), 270, 1e-3f);
  m.panel->SelecMando();
  EXPECT_EQ(store.getInt(keys::kSaveMando), 0);
  // Still 1: neither the press that turned the sound off nor this scheme change made with it off
  // has clicked. Turning the sound on below brings the count to 2.
  EXPECT_EQ(fx.engine().audio().playCount("click"), 1);
  m.panel->SelecAudio();
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0.5f) << "the (first-run) master volume";
  EXPECT_EQ(m.luzAudio->sprite, "encendida");
  EXPECT_EQ(fx.engine().audio().playCount("click"), 2);
}

}  // namespace
