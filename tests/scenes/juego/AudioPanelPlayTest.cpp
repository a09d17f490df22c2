// The audio options panel of the real game scene, shown as the controls options show it and
// worked with a finger: a held slider previews its sound at the finger's volume, and lifting
// it stores the key and retunes what is sounding, the engines of the planes in the air included.

#include <gtest/gtest.h>

#include <string>

#include "base/SettingsKeys.h"
#include "menus/AudioOpciones.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiSystem.h"
#include "scenes/juego/JuegoPlay.h"

namespace {

using juego_play::Play;
namespace keys = torreta::keys;

constexpr int kFinger = 3;

// Drags the slider named `name` with a finger from its left end to `value` (0..1), holding it.
void drag(Play& play, const std::string& name, float value) {
  const auto rect = play.object(name).get<engine::UiElement>()->canvasRect();
  const float y = rect.centre().y;
  play.pointer(engine::PointerEvent::Kind::Down, kFinger, {rect.min.x, y});
  play.pointer(engine::PointerEvent::Kind::Move, kFinger, {rect.min.x + value * rect.extent().x, y});
  play.frames(1);
}

void lift(Play& play, const std::string& name) {
  play.pointer(engine::PointerEvent::Kind::Up, kFinger, play.centreOf(name));
  play.frames(1);
}

TEST(AudioPanelPlay, TheEngineSliderPreviewsThenRetunesEveryPlaneInTheAir) {
  Play play;
  play.seconds(7);  // the level banner, then the first plane
  const auto planes = play.scene().findAllWithTag("enemigo");
  ASSERT_FALSE(planes.empty());
  engine::SceneObject& panel = play.object("FondoAudOpciones");
  ASSERT_FALSE(panel.activeSelf());
  panel.setActive(true);
  play.frames(1);
  auto& preview = *panel.get<engine::AudioSource>();

  drag(play, "SliAudAvionMotor", 0.8f);
  EXPECT_EQ(preview.clip->name,
            play.scene().find("FondoAudOpciones")->get<torreta::AudioOpciones>()->cliAvionMotor->name);
  EXPECT_TRUE(preview.isPlaying());
  EXPECT_NEAR(preview.volume(), 0.8f, 0.01f);
  EXPECT_NEAR(play.engine().settings().getFloat(keys::kAudioAvionMotor), 0.05f, 1e-6)
      << "nothing stored while held";

  lift(play, "SliAudAvionMotor");
  EXPECT_NEAR(play.engine().settings().getFloat(keys::kAudioAvionMotor), 0.8f, 0.01f);
  EXPECT_FALSE(preview.isPlaying());
  for (engine::SceneObject* plane : play.scene().findAllWithTag("enemigo")) {
    if (auto* motor = plane->get<engine::AudioSource>()) {
      EXPECT_NEAR(motor->volume(), 0.8f, 0.01f) << plane->name();
    }
  }
}

TEST(AudioPanelPlay, TheTurretSlidersRetuneTheTurretAndTheMasterSliderTheWholeGame) {
  Play play;
  play.frames(2);
  play.object("FondoAudOpciones").setActive(true);
  play.frames(1);
  // The first opening replaces the turret's first-game volumes with the panel's own.
  EXPECT_FLOAT_EQ(play.torre().audioSource->volume(), 0.1f);
  drag(play, "SliAudTorreta", 0.3f);
  lift(play, "SliAudTorreta");
  EXPECT_NEAR(play.torre().audioSource->volume(), 0.3f, 0.01f);
  drag(play, "SliAudBalaCanon", 0.6f);
  lift(play, "SliAudBalaCanon");
  EXPECT_NEAR(play.object("direBala").get<engine::AudioSource>()->volume(), 0.6f, 0.01f);
  EXPECT_NEAR(play.object("direBala1").get<engine::AudioSource>()->volume(), 0.6f, 0.01f);
  drag(play, "SliAudTotal", 0.25f);
  EXPECT_NEAR(play.engine().audio().masterVolume(), 0.25f, 0.01f) << "the master follows the finger";
  lift(play, "SliAudTotal");
  EXPECT_NEAR(play.engine().settings().getFloat(keys::kAudioTotal), 0.25f, 0.01f);
  play.tap("BtnAtrasAudOpciones");
  EXPECT_FALSE(play.object("FondoAudOpciones").activeSelf());
}

// Opened from the pause menu as a player does, the panel covers every control beneath it: the
// pause button, the fire button and the joystick take no press there, and a tap on the pause
// button leaves the game paused.
TEST(AudioPanelPlay, NothingBeneathTheOpenPanelTakesAPress) {
  Play play;
  play.seconds(6);
  play.tap("BtnPausa");
  play.tap("BtnOptions");
  play.tap("BtnAudioOptions");
  play.seconds(0.5f);
  ASSERT_TRUE(play.object("FondoAudOpciones").activeInHierarchy());
  ASSERT_EQ(play.torre().btnPausaOnOff, 1);
  const engine::SceneObject& panelCanvas = play.object("CanvasAudOpciones");
  const auto onPanel = [&](const engine::UiElement* top) {
    for (const engine::SceneObject* o = top ? &top->object() : nullptr; o; o = o->parent())
      if (o == &panelCanvas) return true;
    return false;
  };
  for (const char* control : {"BtnPausa", "BtnDisparo", "scrol"}) {
    const auto rect = play.object(control).get<engine::UiElement>()->canvasRect();
    for (const engine::Vec2 share :
         {engine::Vec2{0.5f, 0.5f}, {0.05f, 0.05f}, {0.95f, 0.95f}, {0.05f, 0.95f}}) {
      const engine::Vec2 at = rect.min + share * rect.extent();
      EXPECT_TRUE(onPanel(play.scene().ui().hitTest(at)))
          << control << " at (" << at.x << ", " << at.y << ")";
    }
  }
  play.tap("BtnPausa");
  play.seconds(0.2f);
  EXPECT_EQ(play.torre().btnPausaOnOff, 1) << "the game resumed under the panel";
}

}  // namespace
