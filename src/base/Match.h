#pragma once
// One game in progress as the pieces of play see it: the lives, score, record and planes left,
// and the calls that change them. The turret and the enemies sit below the game's controller
// ("comunJuego", `ComunJuego` in game/) and reach it through this interface, which the
// controller implements; they find it with `get<Match>()` on the controller's object.

#include <string>

#include "base/GameRules.h"
#include "base/GameTally.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class Match : public engine::Component {
 public:
  int vida = rules::kVidas;
  int puntos = 0;
  int record = 0;
  // 1 while a game is on; 0 from its end to the next start.
  int terminaJuego = 1;
  // Planes of the wave still to down, shown on `textEnemigo`.
  int nuEnemigoRefe = 0;
  engine::Ref<engine::Text> textEnemigo;
  engine::Ref<engine::SceneObject> destructorNivel;  // the level sweep, switched on by the boss
  engine::Ref<engine::SceneObject> btnFinJuego;
  engine::Ref<engine::SceneObject> fondoFin;
  // This game's counts, for its summary and its hall of fame entry.
  GameTally tally;

  // Adds the points of what was downed and shows the score.
  virtual void SumaPuntos() = 0;
  // Shows the score after points that came without a hit (the boss's bonus).
  virtual void addPoints() = 0;
  // One plane of the wave downed: the count, and the next level when none is left.
  virtual void NumeroEnemigos() = 0;
  // The next level.
  virtual void Niveles() = 0;
  // One life lost (the cabin blew up).
  virtual engine::Sequence RestaVidas() = 0;
  virtual void ReiniciarJuego() = 0;
  // Opens the name entry.
  virtual void TecladoOn() = 0;
  // A shell hit the name entry's key `caracter` at `posicion`.
  virtual engine::Sequence Teclado(std::string caracter, engine::Ref<engine::SceneObject> otro,
                                   engine::Vec3 posicion) = 0;
};

}  // namespace torreta
