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

class torretaN;

class Disparo : public engine::Component {
 public:
  engine::AudioClipRef disparo;   // not used
  engine::AudioClipRef disparo1;  // not used
  engine::AudioClipRef audBalaOff;
  engine::Ref<engine::SceneObject> partDisparo;
  engine::Ref<engine::SceneObject> partDisparo1;
  engine::Template bala;
  engine::Ref<engine::SceneObject> direBala;   // right muzzle point
  engine::Ref<engine::SceneObject> direBala1;  // left muzzle point
  int municionCount = rules::kCargaInicial;
  int sumaBalas = rules::kCargaInicial;
  int cargaBalaIni = 0;
  engine::Ref<engine::Text> municionTex;  // "TexMunicion"
  int disParoOn1 = 0;
  int disParoOn2 = 0;
  engine::Ref<torretaN> scrTorreta;
  // The audio source on this object (the empty click).
  engine::Ref<engine::AudioSource> audioSource;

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
  void shoot(engine::Ref<engine::SceneObject> muzzle, engine::Ref<engine::SceneObject> flashOn,
             float flashDelay, engine::Ref<engine::SceneObject> flashOff);
  void RecargaMunicion();
  engine::Sequence Punta(float delay, engine::Ref<engine::SceneObject> flash);
};

}  // namespace torreta
