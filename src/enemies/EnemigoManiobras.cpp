// Enemigo: the break-away after an attack run. Straight for 2..4 s, then a random manoeuvre
// (none, a right turn, a climbing left turn or a loop) with its clip, until the sensor changes
// the state. It goes on while the game is paused and after the plane is shot down.

#include "enemies/Enemigo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace torreta {

void Enemigo::Intelijencia_3() {
  const float dt = time().deltaTime();
  object().translateAhead(kBreakAwaySpeed * dt);
  if (pausaInteli == 2 && aleatorio != 0) {
    jiroSpeed = 6.0f * dt;
    switch (aleatorio) {
      case 1:
        object().rotate({0, jiroSpeed, 0.25f * jiroSpeed});
        break;
      case 2:
        object().rotate({-0.25f * jiroSpeed, -jiroSpeed, 0});
        break;
      case 3:
        // The loop's speed adds a fixed step per frame on top of the per-second one.
        jiroSpeed = 6.0f * dt + speedJiro;
        object().rotate({-0.03f * jiroSpeed, 0, 0});
        break;
      default:
        break;
    }
  }
  if (pausaInteli == 0) {
    pausaInteli = 1;
    balaOnOff = 1;
    jiroSpeed = 0;
    tiempoRandom = static_cast<float>(random().range(2, 4));
    tiempo = time().now() + tiempoRandom;
  }
  if (time().now() > tiempo && pausaInteli == 1) {
    pausaInteli = 2;
    const int valor = random().range(1, 2);
    aleatorio = random().range(0, 3);
    speedJiro = random().range(0.5f, 1.5f);
    startSequence(Inte_3(valor));
  }
}

Sequence Enemigo::Inte_3(int valor) {
  co_await engine::wait(static_cast<float>(valor));
  if (para != 0) co_return;
  switch (aleatorio) {
    case 3:
      playClip("loopin", speedJiro);
      break;
    case 2:
      playClip("derecha");
      break;
    case 1:
      playClip("izquierda");
      break;
    default:
      break;
  }
}

}  // namespace torreta
