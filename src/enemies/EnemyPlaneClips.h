#pragma once
// The plane body's clips: "derecha" and "izquierda" bank and hold, "dereCentro" levels the
// wings again, "loopin" turns the body once about its wings.

#include "platform/animation/Animation.h"

namespace torreta {

void addPlaneClips(engine::Animation& player);

}  // namespace torreta
