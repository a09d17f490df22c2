#pragma once
// The small controls panel: only the control scheme switch and the sound switch. It shows the
// stored scheme one second after it starts, and in the practice range it makes its restart
// button non-interactable. Its knobs are turned in world space.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class CotrolMando : public engine::Component {
 public:
  // All set by the scene. Lamp pictures by sprite name: the selected scheme; the scheme not
  // selected and sound off; sound on.
  std::string lucesSprite_0 = "lampOn";
  std::string lucesSprite_1 = "lampOff";
  std::string lucesSprite_2 = "lampOn";
  engine::Ref<engine::Image> luces_0;         // tilt scheme lamp
  engine::Ref<engine::Image> luces_1;         // joystick scheme lamp
  engine::Ref<engine::Image> luces_2;         // sound lamp
  engine::Ref<engine::SceneObject> btnMando;  // world z 0 tilt, -90 joystick
  engine::Ref<engine::SceneObject> btnAudio;  // world z 0 sound on, -90 off
  engine::Ref<engine::Button> btnReinicio;

  engine::Ref<engine::AudioSource> audioSource;  // the click

  void onAwake() override;
  void onStart() override;

  void SelecMando();
  void SelecAudio();

 private:
  engine::Sequence Inicio();
  void showScheme(int mando);
};

}  // namespace torreta
