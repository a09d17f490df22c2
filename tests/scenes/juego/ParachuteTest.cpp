// The supply parachute in the real game scene: the controller's template and a real shell.

#include <gtest/gtest.h>

#include "JuegoPlay.h"
#include "game/Energia.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace {

using juego_play::Play;

// Copies the controller's template as a supply drop does, its drop point and crate forced.
torreta::Energia& dropParachute(Play& play, int x, int z, int r) {
  engine::SceneObject& copy = play.scene().instantiate(play.comun().instaVida);
  play.engine().random().force({double(x), double(z), double(r)});
  play.frames(1);
  EXPECT_EQ(play.engine().random().forcedLeft(), 0u);
  return *copy.get<torreta::Energia>();
}

TEST(JuegoParachute, TheTemplateFallsStraightDownWithItsCrateUnderTheCanopy) {
  Play play;
  torreta::Energia& energia = dropParachute(play, 40, -20, 7);
  engine::SceneObject& root = energia.object();
  EXPECT_EQ(root.name(), "Paracaidas(Clone)");
  EXPECT_NEAR(root.forward().y, -1.0f, 1e-4f);
  ASSERT_EQ(energia.rangoVida(), 1);
  EXPECT_TRUE(energia.caja[1]->activeInHierarchy());
  EXPECT_LT(energia.caja[1]->position().y, root.findChild("modelo")->findChild("campana")->position().y);
  EXPECT_EQ(energia.puntoIcono->parent(), play.scene().find("PuntosRadarPadre"));
  EXPECT_EQ(energia.puntoIcono->tag(), "puntoRadar");
  // The sweep meets the icon's volume on the radar points' layer.
  engine::SceneObject& icon = *energia.puntoIcono->child(0);
  EXPECT_EQ(icon.tag(), "puntoRadar");
  ASSERT_NE(icon.get<engine::Image>(), nullptr);
  ASSERT_NE(icon.get<engine::SphereCollider>(), nullptr);
  EXPECT_EQ(icon.get<engine::SphereCollider>()->layer, torreta::layers::kRadarPoint);
  EXPECT_EQ(icon.get<engine::SphereCollider>()->mask, torreta::layers::kHud);
}

TEST(JuegoParachute, AShellFiredFromTheTurretHitsItAndAddsFiftyRounds) {
  Play play;
  torreta::Energia& energia = dropParachute(play, 30, 30, 8);  // ammunition
  engine::Ref<engine::SceneObject> parachute = &energia.object();
  engine::Ref<engine::SceneObject> point = energia.puntoIcono;
  play.comun().randonVidaOn = 1;
  // Aim at a point over the cabin, then pause (the parachute hangs still, the cannon still
  // fires) and hang the parachute's hit box there.
  const engine::Vec3 aim{8, 12, 30};
  ASSERT_TRUE(play.aimAt(aim));
  play.tap("BtnPausa");
  ASSERT_EQ(play.torre().btnPausaOnOff, 1);
  const engine::Vec3 box = parachute->findChild("modelo")->findChild("colisionParacaidas")->position();
  parachute->setPosition(parachute->position() + (aim - box));
  play.frames(1);

  const int rounds = play.disparo().municionCount;
  const int carried = play.disparo().sumaBalas;
  play.press("BtnDisparo");
  play.frames(1);
  play.release("BtnDisparo");
  play.seconds(1.0f);
  EXPECT_FALSE(parachute) << "the shell hit it";
  EXPECT_FALSE(point);
  EXPECT_EQ(play.disparo().sumaBalas, carried + 50);
  EXPECT_GT(play.disparo().municionCount, rounds + 40);
  EXPECT_EQ(play.comun().randonVidaOn, 0);
}

}  // namespace
