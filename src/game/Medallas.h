#pragma once
// Shows one of three medal images by the last level completed ("SaveNivel"): index 2 from level
// 4, index 1 from 11, index 0 (the highest) from 16. Below 4 the images keep the scene's state.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class Medallas : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> medalla;  // three images, 0 highest, 2 lowest

  void onStart() override;

 private:
  void setMedalla(int index, bool on);
};

}  // namespace torreta
