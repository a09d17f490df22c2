/*
 * Switches the control scheme and the sound from two knobs and keeps both choices in the settings,
 * not in fields. Each press reads the stored value, writes the opposite one, then updates the
 * lamps and the knob to match. The scheme's display goes through one method, used both after the
 * start delay and on each change.
 */
#include "turret/CotrolMando.h"

#include "base/MasterVolume.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "turret/ControlKnobs.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
namespace {

// An unset knob is skipped, so a scene may leave either one out.
void turnWorld(const Ref<SceneObject>& o, float z) {
  if (o) o->setEuler({0, 0, z});
}

}  // namespace

void CotrolMando::onAwake() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
}

void CotrolMando::onStart() {
  engine::logInfo("SaveAudio " + std::to_string(stored::readOrReset(settings(), stored::kAudio)));
  startSequence(Inicio());
}

engine::Sequence CotrolMando::Inicio() {
  co_await engine::wait(1.0f);
  showScheme(stored::readOrReset(settings(), stored::kMando));
  if (engine().activeSceneName() == kScenePractice && btnReinicio) btnReinicio->interactable = false;
}

void CotrolMando::showScheme(int mando) {
  const bool tilt = mando == 1;
  knobs::setSprite(luces_0, tilt ? lucesSprite_0 : lucesSprite_1);
  knobs::setSprite(luces_1, tilt ? lucesSprite_1 : lucesSprite_0);
  turnWorld(btnMando, tilt ? knobs::kOn : knobs::kOff);
}

// Stored values are 1 for tilt and 0 for joystick, so 1 - mando swaps them. The click plays only
// while the stored sound value is 0, which means sound on.
void CotrolMando::SelecMando() {
  const int mando = stored::readOrReset(settings(), stored::kMando);
  if (mando == 0 || mando == 1) {
    settings().setInt(keys::kSaveMando, 1 - mando);
    showScheme(1 - mando);
  }
  if (stored::readOrReset(settings(), stored::kAudio) == 0 && audioSource) audioSource->play();
}

void CotrolMando::SelecAudio() {
  engine::logInfo("Audio");
  const int sonido = stored::readOrReset(settings(), stored::kAudio);
  if (sonido == 1) {
    settings().setInt(keys::kSaveAudio, 0);
    knobs::setSprite(luces_2, lucesSprite_2);
    // Volume comes back before the click starts; at master volume 0 it would be silent.
    audio().setMasterVolume(audibleMasterVolume(settings()));
    if (audioSource) audioSource->play();
    turnWorld(btnAudio, knobs::kOn);
  } else if (sonido == 0) {
    settings().setInt(keys::kSaveAudio, 1);
    knobs::setSprite(luces_2, lucesSprite_1);
    audio().setMasterVolume(0);
    turnWorld(btnAudio, knobs::kOff);
  }
}

}  // namespace torreta
