#include "base/DestruirExplosion.h"

#include "base/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

// Awake runs when the object is first switched on; start only at the top of the next frame, so
// the life is counted from here.
void DestruirExplosion::onAwake() {
  tiempo_ = time().now();
}

void DestruirExplosion::onStart() {
  if (auto* sonido = object().get<engine::AudioSource>())
    sonido->setVolume(settings().getFloat(keys::kAudioTorreExplota));
  startSequence(Destruir());
}

engine::Sequence DestruirExplosion::Destruir() {
  const double vivido = time().now() - tiempo_;
  co_await engine::wait(kVida - static_cast<float>(vivido));
  object().remove();
}

}  // namespace torreta
