#pragma once
// The start scene "inicio", built in code.

#include "platform/core/Scene.h"

namespace torreta {

void buildInicio(engine::Scene& scene);

}  // namespace torreta
