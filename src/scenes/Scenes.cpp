#include "scenes/Scenes.h"

namespace torreta {

void registerScenes(engine::Engine& /*engine*/) {}

const char* startScene() { return kSceneGame; }

}  // namespace torreta
