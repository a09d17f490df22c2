#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/SettingsKeys.h"
#include "game/MiniJuego.h"
#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "turret/Movimiento.h"

namespace {

namespace keys = torreta::keys;
using torreta::Movimiento;

// The game scene with the turret's aiming component and the elevation indicator "Avion" it
// looks up at hand.
class TiltFixture : public mini_juego::Fixture {
 public:
  void start() {
    build(mini_juego::builder(parts), "juego");
    movimiento = scene().find("torreta")->get<Movimiento>();
    movimiento->audRota = mini_juego::clip("audRota");
    indicator = scene().find("Avion");
    frames(1);
  }
  Movimiento& mov() { return *movimiento; }
  engine::Vec3& reading() { return engine().device().acceleration; }
  float heading() { return engine::wrap360(scene().find("torreta")->localEuler().y); }
  // Degrees above level, from the rotation itself (Euler angles read back past 90 degrees
  // come out as another triple).
  float elevation() {
    engine::Quat q = parts.canon->localRotation();
    if (q.w < 0) q = -q;
    return glm::degrees(2 * std::asin(std::clamp(-q.x, -1.0f, 1.0f)));
  }

  engine::Ref<Movimiento> movimiento;
  engine::Ref<engine::SceneObject> indicator;
};

// A phone held up in landscape, leaning back by half a right angle.
constexpr engine::Vec3 kRest{0, -0.7071f, -0.7071f};

TEST(MovimientoStart, FreshInstallSetsUpTheJoystickScheme) {
  TiltFixture fx;
  fx.start();
  EXPECT_EQ(Movimiento::instancia.get(), &fx.mov());
  EXPECT_TRUE(fx.mov().joystick);
  EXPECT_FALSE(fx.mov().gyroscopio);
  EXPECT_EQ(fx.mov().direccion, -1);
  EXPECT_FLOAT_EQ(fx.mov().speed, 2);
  EXPECT_FLOAT_EQ(fx.mov().angulo, 40);
  EXPECT_EQ(fx.mov().initAxis, engine::Vec3(0));
  EXPECT_FLOAT_EQ(fx.mov().speedBtn, 0.5f);  // written by the turret's first run
  EXPECT_FLOAT_EQ(fx.mov().speedBtnCanon, 0.5f);
}

TEST(MovimientoStart, TiltSchemeTakesTheStoredInversionAndRestReading) {
  struct Case {
    int stored;
    int direccion;
  };
  for (const Case c : {Case{1, 1}, Case{-1, -1}, Case{0, 1}}) {
    TiltFixture fx;
    auto& store = fx.engine().settings();
    store.setInt(keys::kSaveMando, 1);
    store.setInt(keys::kSaveInvert, c.stored);
    store.setFloat(keys::kSaveInitAxisX, 0.1f);
    store.setFloat(keys::kSaveInitAxisY, -0.6f);
    store.setFloat(keys::kSaveInitAxisZ, -0.8f);
    fx.reading() = {0.1f, -0.6f, -0.8f};
    fx.start();
    SCOPED_TRACE(c.stored);
    EXPECT_TRUE(fx.mov().gyroscopio);
    EXPECT_FALSE(fx.mov().joystick);
    EXPECT_EQ(fx.mov().direccion, c.direccion);  // a fresh 0 never freezes the elevation
    EXPECT_FLOAT_EQ(fx.mov().speed, 1.3f);
    EXPECT_EQ(fx.mov().initAxis, engine::Vec3(0.1f, -0.6f, -0.8f));
  }
}

TEST(MovimientoCalibration, StoresTheReadingUnderTheTiltSchemeOnly) {
  TiltFixture fx;
  fx.start();
  auto& store = fx.engine().settings();
  fx.reading() = {0.2f, -0.5f, -0.84f};
  fx.mov().Calibrar();  // joystick scheme: nothing
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveInitAxisX), 0);
  EXPECT_EQ(fx.mov().initAxis, engine::Vec3(0));

  store.setInt(keys::kSaveMando, 1);
  fx.mov().CambioMando();  // to the tilt scheme: calibrates at once
  EXPECT_TRUE(fx.mov().gyroscopio);
  EXPECT_FLOAT_EQ(fx.mov().angulo, 90);
  EXPECT_EQ(fx.mov().initAxis, engine::Vec3(0.2f, -0.5f, -0.84f));
  fx.parts.canon->setLocalEuler({-20, 0, 0});
  fx.mov().dir = {0.3f, 0, 0};
  fx.reading() = {0, -0.6f, -0.8f};
  {
    engine::LogCapture log;
    fx.mov().Calibrar();
    EXPECT_TRUE(log.contains("Calibrando"));
  }
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveInitAxisX), 0);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveInitAxisY), -0.6f);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveInitAxisZ), -0.8f);
  EXPECT_NEAR(fx.elevation(), 0, 1e-4f);
  EXPECT_EQ(fx.mov().dir, engine::Vec3(0));
  EXPECT_EQ(fx.indicator->localPosition(), engine::Vec3(0));

  // Back to the joystick: the rest reading is cleared in memory, kept in the store.
  fx.parts.canon->setLocalEuler({-20, 0, 0});
  store.setInt(keys::kSaveMando, 0);
  fx.mov().CambioMando();
  EXPECT_TRUE(fx.mov().joystick);
  EXPECT_EQ(fx.mov().initAxis, engine::Vec3(0));
  EXPECT_NEAR(fx.elevation(), 0, 1e-4f);
  EXPECT_EQ(fx.scene().find("Target")->localPosition(), engine::Vec3(0, 0, 0.02f));
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveInitAxisY), -0.6f);
}

// Holds the device at `offset` from the rest reading for `seconds` and returns the change of
// heading and elevation over the last `measured` seconds (the smoothing has settled by then).
struct Turn {
  float heading, elevation;
};
Turn tiltFor(TiltFixture& fx, engine::Vec3 offset, float seconds, float measured, float dt) {
  fx.reading() = kRest + offset;
  fx.seconds(seconds - measured, dt);
  const float h0 = fx.heading(), e0 = fx.elevation();
  fx.seconds(measured, dt);
  return {engine::wrap360(fx.heading() - h0 + 180) - 180, fx.elevation() - e0};
}

TEST(MovimientoTilt, AimsAtTheTiltRatesRelativeToTheRestReading) {
  // 0.5 g of steering beyond the 0.04 g dead zone, at 0.9 per g and 1.3 degrees per 1/60 s.
  const float perSecond = (0.5f - 0.04f) * 0.9f * 1.3f * 60;
  for (const float dt : {1.0f / 60, 1.0f / 144}) {
    TiltFixture fx;
    fx.engine().settings().setInt(keys::kSaveMando, 1);
    fx.reading() = kRest;
    fx.start();
    fx.mov().Calibrar();
    SCOPED_TRACE(dt);
    const Turn right = tiltFor(fx, {0.5f, 0, 0}, 3, 1, dt);
    EXPECT_NEAR(right.heading, perSecond, 0.5f);
    EXPECT_NEAR(right.elevation, 0, 1e-3f);
    const Turn left = tiltFor(fx, {-0.5f, 0, 0}, 3, 1, dt);
    EXPECT_NEAR(left.heading, -perSecond, 0.5f);
    EXPECT_NEAR(tiltFor(fx, {0.03f, 0, 0}, 2, 1, dt).heading, 0, 1e-3f);  // inside the dead zone
  }
}

TEST(MovimientoTilt, InversionChoosesWhichTiltRaisesTheBarrels) {
  struct Case {
    int invert;
    float z;  // the top of the device away from the player reads more negative
    bool raises;
  };
  for (const Case c :
       {Case{1, -0.3f, true}, Case{1, 0.3f, false}, Case{-1, 0.3f, true}, Case{-1, -0.3f, false}}) {
    TiltFixture fx;
    auto& store = fx.engine().settings();
    store.setInt(keys::kSaveMando, 1);
    store.setInt(keys::kSaveInvert, c.invert);
    fx.reading() = kRest;
    fx.start();
    fx.mov().Calibrar();
    SCOPED_TRACE(testing::Message() << c.invert << " " << c.z);
    fx.reading() = kRest + engine::Vec3(0, 0, c.z);
    fx.seconds(0.5f);
    EXPECT_EQ(fx.elevation() > 1, c.raises);
    // Held long enough the barrels stop at 30 degrees; tilting back lowers them to level.
    fx.reading() = kRest + engine::Vec3(0, 0, c.raises ? c.z : -c.z);
    fx.seconds(3);
    EXPECT_NEAR(fx.elevation(), 30, 1);
    EXPECT_NEAR(fx.indicator->localPosition().y, 100 * fx.parts.canon->localRotation().x, 1e-3f);
    fx.reading() = kRest + engine::Vec3(0, 0, -c.z * (c.raises ? 1 : -1));
    fx.seconds(3);
    EXPECT_NEAR(fx.elevation(), 0, 1e-3f);
  }
}

TEST(MovimientoTilt, HoldsStillWhileThePauseIsOnAndResumesAfterIt) {
  TiltFixture fx;
  fx.engine().settings().setInt(keys::kSaveMando, 1);
  fx.reading() = kRest;
  fx.start();
  fx.mov().Calibrar();
  fx.torre().PausaMenu();
  EXPECT_NEAR(tiltFor(fx, {0.5f, 0, 0}, 1, 1, 1.0f / 60).heading, 0, 1e-4f);
  fx.torre().PausaMenu();
  EXPECT_GT(tiltFor(fx, {0.5f, 0, 0}, 1, 1, 1.0f / 60).heading, 10);
  // The game over, the tilt stands still until the name entry opens.
  fx.comun().terminaJuego = 0;
  EXPECT_NEAR(tiltFor(fx, {0.5f, 0, 0}, 1, 1, 1.0f / 60).heading, 0, 1e-4f);
  fx.torre().btnFinOnOff = 1;
  EXPECT_GT(tiltFor(fx, {0.5f, 0, 0}, 1, 1, 1.0f / 60).heading, 10);
}

TEST(MovimientoTilt, NeverCalibratedTakesTheFirstReadingAsRest) {
  // The scheme chosen on the main menu's small panel, where no calibration can run.
  TiltFixture fx;
  fx.engine().settings().setInt(keys::kSaveMando, 1);
  fx.reading() = kRest;
  fx.start();
  fx.seconds(1);
  EXPECT_NEAR(fx.heading(), 0, 1e-4f);
  EXPECT_NEAR(fx.elevation(), 0, 1e-4f);
  EXPECT_FLOAT_EQ(fx.engine().settings().getFloat(keys::kSaveInitAxisZ), kRest.z);
}

TEST(MovimientoTilt, TurningSoundPlaysTheTurningClipOnAFirmTilt) {
  TiltFixture fx;
  fx.engine().settings().setInt(keys::kSaveMando, 1);
  fx.reading() = kRest;
  fx.start();
  fx.mov().Calibrar();
  fx.torre().BtnPause();  // the click leaves its clip on the turret's source
  fx.torre().BtnPause();
  fx.reading() = kRest + engine::Vec3(0.5f, 0, 0);
  fx.frames(12);  // the click plays to its end first
  ASSERT_TRUE(fx.torre().audioSource->isPlaying());
  EXPECT_EQ(fx.torre().audioSource->clip->name, "audRota");
  fx.reading() = kRest + engine::Vec3(0.1f, 0, 0);
  fx.frames(1);
  EXPECT_FALSE(fx.torre().audioSource->isPlaying());
}

TEST(MovimientoJoystick, OwnPathClampsTheKnobAndRisesToItsOwnLimit) {
  TiltFixture fx;
  fx.start();
  fx.mov().ScrolPulsar();
  fx.parts.knob->setLocalPosition({0.5f, -0.7f, 0});
  fx.frames(1);
  EXPECT_EQ(fx.mov().movimiento, engine::Vec3(0.5f, 0, 0));
  EXPECT_NEAR(fx.elevation(), 0, 1e-4f);
  // At factor 0.5, full deflection rises half a degree per second: hold it until the limit.
  fx.engine().settings().setFloat(keys::kSaveSpeedBtnCanon, 400);
  fx.mov().RecargarSpeedMandos();
  for (int i = 0; i < 120; ++i) {
    fx.parts.knob->setLocalPosition({0, 3, 0});
    fx.frames(1);
  }
  EXPECT_NEAR(fx.elevation(), 98.634f, 0.01f);
  fx.mov().ScrolSoltar();
  EXPECT_FALSE(fx.mov().moviTorreta);
  EXPECT_EQ(fx.parts.knob->localPosition(), engine::Vec3(0));
}

}  // namespace
