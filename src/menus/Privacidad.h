#pragma once
// The privacy consent panel: shows at every start of its scene until the player accepts the
// notice ("privacidad" = 1), after which it never shows again. The full text can be read and
// left again; reading it is not an answer.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class Privacidad : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panelPrivacidad;  // the consent panel with its buttons
  engine::Ref<engine::SceneObject> privacidad;       // the full text with a back button

  void onStart() override;
  void Aceptar();
  void VerPrivacidad();
  void Atras();
};

}  // namespace torreta
