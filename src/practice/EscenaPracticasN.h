#pragma once
// The practice range's controller on "LineaAvionPrueba": sends four target planes at the start
// and, for each one downed, a replacement five seconds later while four or more targets remain
// to be downed. The count itself lives in the game controller (`ComunJuego::nuEnemigoRefe`),
// which ends the practice when it reaches 0.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace torreta {

class ComunJuego;

class EscenaPracticasN : public engine::Component {
 public:
  static constexpr int kPlanesAtStart = 4;
  static constexpr float kReplacementDelay = 5.0f;

  engine::Template avionDer;  // circles in the positive direction; copies are "AvionPruebaDer(Clone)"
  engine::Template avionIzq;  // circles in the negative direction
  engine::Ref<ComunJuego> scrComunJuego;

  void onStart() override;

  // The opening spawn of four planes.
  void SalenInicio();
  // Started by a target plane when it is hit: counts it and sends a replacement when one is due.
  engine::Sequence SalenAlMorir();

 private:
  // Copies a template drawn 6 in 10 `avionDer`, 4 in 10 `avionIzq`, at this object's position
  // with the template's own rotation.
  void spawnPlane();
};

}  // namespace torreta
