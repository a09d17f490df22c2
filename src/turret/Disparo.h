#pragma once
// The twin cannon's magazine and barrels: one shell per animation hook call while the magazine
// holds shells, the empty click, the muzzle flashes, and the reload after the fire button is
// let go (one shell every 0.2 s from 5 s after release, held while the game is paused).

#include "base/GameRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

class torretaN;

class Disparo : public engine::Component {
 public:
  engine::AudioClipRef disparo;   // not used
  engine::AudioClipRef disparo1;  // not used
  engine::AudioClipRef audBalaOff;
  Ref<SceneObject> partDisparo;
  Ref<SceneObject> partDisparo1;
  engine::Template bala;
  Ref<SceneObject> direBala;   // right muzzle point
  Ref<SceneObject> direBala1;  // left muzzle point
  int municionCount = rules::kCargaInicial;
  int sumaBalas = rules::kCargaInicial;
  int cargaBalaIni = 0;
  Ref<engine::Text> municionTex;  // "TexMunicion"
  int disParoOn1 = 0;
  int disParoOn2 = 0;
  Ref<torretaN> scrTorreta;
  // The audio source on this object (the empty click).
  Ref<engine::AudioSource> audioSource;

  void onStart() override;

  void DisparoDeAnimaDer();
  void DisparoDeAnimaIzq();
  void RetardoRecargaDisparos();
  void RetardoCancelaRecargoDisparos();
  void SumaBalas();
  void PrimeraCarga();
  // Shows `municionCount` on the label.
  void MostrarMunicion();

 private:
  void shoot(Ref<SceneObject> muzzle, Ref<SceneObject> flashOn, float flashDelay, Ref<SceneObject> flashOff);
  void RecargaMunicion();
  Sequence Punta(float delay, Ref<SceneObject> flash);
};

}  // namespace torreta
