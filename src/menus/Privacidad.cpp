/*
 * Swaps between the consent panel and the full text, and removes its own object once an answer is
 * stored.
 */
#include "menus/Privacidad.h"

#include "base/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

void Privacidad::onStart() {
  // Any nonzero value counts as answered, and neither panel is then switched on.
  if (settings().getInt(keys::kPrivacidad) != 0) {
    object().remove();
    return;
  }
  panelPrivacidad->setActive(true);
}

void Privacidad::Aceptar() {
  settings().setInt(keys::kPrivacidad, 1);
  panelPrivacidad->setActive(false);
  object().remove();
}

void Privacidad::VerPrivacidad() {
  panelPrivacidad->setActive(false);
  privacidad->setActive(true);
}

void Privacidad::Atras() {
  panelPrivacidad->setActive(true);
  privacidad->setActive(false);
}

}  // namespace torreta
