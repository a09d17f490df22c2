#include "practice/EscenaPracticasN.h"

#include "base/GameRules.h"
#include "game/ComunJuego.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace torreta {

using engine::Sequence;
using engine::Template;

void EscenaPracticasN::onStart() {
  SalenInicio();
}

void EscenaPracticasN::SalenInicio() {
  for (int i = 0; i < kPlanesAtStart; ++i) spawnPlane();
}

Sequence EscenaPracticasN::SalenAlMorir() {
  // The count drops inside the controller's first step, so the check below includes this hit.
  scrComunJuego->startSequence(scrComunJuego->Practicas());
  // Fewer than four to go: the planes still in the air finish the practice.
  if (scrComunJuego->nuEnemigoRefe < kPlanesAtStart) co_return;
  co_await engine::wait(kReplacementDelay);
  spawnPlane();
}

void EscenaPracticasN::spawnPlane() {
  const Template& chosen =
      random().range(rules::kSorteoLado.min, rules::kSorteoLado.max) <= rules::kHastaLadoDer ? avionDer
                                                                                             : avionIzq;
  engine::SceneObject& copy = scene().instantiate(chosen);
  copy.setPosition(object().position());
}

}  // namespace torreta
