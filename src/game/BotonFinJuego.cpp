#include "game/BotonFinJuego.h"

#include "base/GameRules.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/core/Random.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

namespace {
constexpr int kFinishedShot = 20;  // after this shot the panel's animation moves on
constexpr int kBreakableImages = 8;

void playAt(engine::AudioSource* source, float volume) {
  if (!source) return;
  source->setVolume(volume);
  source->play();
}
}  // namespace

// The panel is set up afresh each time the end of a game shows it. It waits for the rest of that
// frame because the end of the game stores its outcome ("SaveAnimNumero") after showing it.
// Meanwhile "finJuego" is cleared at once: a 3 left by the last burst would let the controller
// settle before this burst has fired.
void BotonFinJuego::onEnable() {
  if (auto* anim = animator()) {
    anim->bindEvent("DisparoCristal", [this] { DisparoCristal(); });
    anim->setInt("finJuego", 0);
  }
  startSequence(Preparar());
}

Sequence BotonFinJuego::Preparar() {
  co_await engine::wait(0);
  LimpiaCristal();
}

void BotonFinJuego::LimpiaCristal() {
  animNumero_ = stored::read(settings(), stored::kAnimNumero);
  if (auto* anim = animator()) anim->setInt("finJuego", animNumero_);
  settings().setInt(keys::kSaveAnimNumero, 0);
  if (!disparos) return;
  const auto& marks = disparos->children();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    marks[i]->setActive(false);
    if (i >= agujeros.size() || !agujeros[i]) continue;
    agujeros[i]->setEnabled(true);
    if (SceneObject* crack = agujeros[i]->object().child(0)) crack->setActive(false);
  }
}

void BotonFinJuego::DisparoCristal() {
  if (metralleta) playAt(metralleta.get(), settings().getFloat(keys::kAudioTorreImpacto));
  if (disparos)
    for (SceneObject* mark : disparos->children()) mark->setActive(false);
  startSequence(Retardo());
}

Sequence BotonFinJuego::Retardo() {
  for (std::size_t i = 0; disparos && i < disparos->childCount(); ++i) {
    SceneObject* mark = disparos->child(i);
    mark->setActive(true);
    if (auto* sound = mark->get<engine::AudioSource>())
      sound->setVolume(settings().getFloat(keys::kAudioTorreImpacto));
    const engine::Vec3 at = mark->localPosition();
    const float dx = static_cast<float>(random().range(rules::kDesvioMarca.min, rules::kDesvioMarca.max));
    const float dy = static_cast<float>(random().range(rules::kDesvioMarca.min, rules::kDesvioMarca.max));
    mark->setLocalPosition({at.x + dx, at.y + dy, 0});
    breakGlassImage();
    co_await engine::wait(kShotInterval);
    if (i == kFinishedShot)
      if (auto* anim = animator()) anim->setInt("finJuego", 3);
  }
}

void BotonFinJuego::breakGlassImage() {
  const int f = random().range(0, kBreakableImages - 1);
  if (animNumero_ != 2 || f >= static_cast<int>(agujeros.size())) return;
  Ref<engine::Image>& image = agujeros[static_cast<std::size_t>(f)];
  if (!image || !image->enabled()) return;
  image->setEnabled(false);
  if (SceneObject* crack = image->object().child(0)) {
    if (auto* sound = crack->get<engine::AudioSource>())
      sound->setVolume(settings().getFloat(keys::kAudioTorreImpacto));
    crack->setActive(true);
  }
}

}  // namespace torreta
