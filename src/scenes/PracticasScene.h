#pragma once
// The practice range "practicas", built in code.

#include "platform/core/Scene.h"

namespace torreta {

void buildPracticas(engine::Scene& scene);

}  // namespace torreta
