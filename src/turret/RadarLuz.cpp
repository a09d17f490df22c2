/*
 * Alternates between following the sweep and holding still for a flash: contact with a radar point
 * sets `aniOnOff`, and the timed sequence or a deactivation clears it.
 */
#include "turret/RadarLuz.h"

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

void RadarLuz::onStart() {
  aniOnOff = false;
  aniLinea->setActive(false);
}

void RadarLuz::onUpdate() {
  // The line is not a child of the sweep, so skipping this copy is what holds it still.
  if (!aniOnOff) linea->setRotation(object().rotation());
}

void RadarLuz::onTriggerEnter(engine::Collider& other) {
  if (aniOnOff || !other.object().hasTag(tags::kPuntoRadar)) return;
  aniLinea->setActive(true);
  if (auto* blip = object().get<engine::AudioSource>()) {
    blip->setVolume(settings().getFloat(keys::kAudioRadar));
    blip->play();
  }
  aniOnOff = true;
  startSequence(RetardoLineaOff());
}

void RadarLuz::onDisable() {
  // Left set, the flag would block every later flash once the object is active again.
  if (aniOnOff) endFlash();
}

engine::Sequence RadarLuz::RetardoLineaOff() {
  co_await engine::wait(kFlashSeconds);
  endFlash();
}

void RadarLuz::endFlash() {
  aniLinea->setActive(false);
  aniOnOff = false;
}

}  // namespace torreta
