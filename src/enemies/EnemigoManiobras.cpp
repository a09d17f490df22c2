// Enemigo: the break-away after an attack run. Straight for 2..4 s, then a random manoeuvre
// (none, a right turn, a climbing left turn or a loop) with its clip, until the sensor changes
// the state. It goes on while the game is paused and after the plane is shot down.

#include "base/GameRules.h"
#include "enemies/Enemigo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace torreta {

using engine::Sequence;

namespace {
constexpr rules::Range kStraightSeconds{2, 4};  // flown straight after the run
constexpr rules::Range kManoeuvreDelay{1, 2};   // seconds from the draw to the manoeuvre
// How fast the loop turns and the pitch of the manoeuvre's clip.
constexpr float kManoeuvreSpeedMin = 0.5f;
constexpr float kManoeuvreSpeedMax = 1.5f;
}  // namespace

void Enemigo::Intelijencia_3() {
  const float dt = time().deltaTime();
  object().translateAhead(kBreakAwaySpeed * dt);
  if (pausaInteli == kEscapeManiobra && aleatorio != kRecta) {
    jiroSpeed = 6.0f * dt;
    switch (aleatorio) {
      case kGiroDerecha:
        object().rotate({0, jiroSpeed, 0.25f * jiroSpeed});
        break;
      case kGiroIzquierda:
        object().rotate({-0.25f * jiroSpeed, -jiroSpeed, 0});
        break;
      case kLoop:
        // The loop's speed adds a fixed step per frame on top of the per-second one.
        jiroSpeed = 6.0f * dt + speedJiro;
        object().rotate({-0.03f * jiroSpeed, 0, 0});
        break;
      default:
        break;
    }
  }
  if (pausaInteli == kEscapeEmpieza) {
    pausaInteli = kEscapeRecta;
    balaOnOff = 1;
    jiroSpeed = 0;
    tiempoRandom = static_cast<float>(random().range(kStraightSeconds.min, kStraightSeconds.max));
    tiempo = time().now() + tiempoRandom;
  }
  if (time().now() > tiempo && pausaInteli == kEscapeRecta) {
    pausaInteli = kEscapeManiobra;
    const int valor = random().range(kManoeuvreDelay.min, kManoeuvreDelay.max);
    aleatorio = random().range(kRecta, kLoop);
    speedJiro = random().range(kManoeuvreSpeedMin, kManoeuvreSpeedMax);
    startSequence(Inte_3(valor));
  }
}

Sequence Enemigo::Inte_3(int valor) {
  co_await engine::wait(static_cast<float>(valor));
  if (para != 0) co_return;
  switch (aleatorio) {
    case kLoop:
      playClip("loopin", speedJiro);
      break;
    case kGiroIzquierda:
      playClip("derecha");
      break;
    case kGiroDerecha:
      playClip("izquierda");
      break;
    default:
      break;
  }
}

}  // namespace torreta
