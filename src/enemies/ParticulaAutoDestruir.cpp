#include "enemies/ParticulaAutoDestruir.h"

#include "base/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

// Awake runs when the object is first switched on, which is when its sound starts; start comes
// only at the top of the next frame.
void ParticulaAutoDestruir::onAwake() {
  encendido_ = time().now();
}

void ParticulaAutoDestruir::onStart() {
  if (auto* sonido = object().get<engine::AudioSource>()) {
    sonido->setVolume(settings().getFloat(keys::kAudioTorreExplota));
    sonido->setPitch(random().range(kTonoMin, kTonoMax));
  }
  startSequence(Destruir());
}

engine::Sequence ParticulaAutoDestruir::Destruir() {
  const double vivido = time().now() - encendido_;
  co_await engine::wait(duracion() - static_cast<float>(vivido));
  object().remove();
}

// The clip's length at pitch 1: a higher pitch ends the sound sooner but not the effect.
float ParticulaAutoDestruir::duracion() const {
  const auto* sonido = object().get<engine::AudioSource>();
  return sonido && sonido->clip ? sonido->clip->length() : 0.0f;
}

}  // namespace torreta
