/*
 * Reads the stored level once at start and switches the medal images to match.
 */
#include "game/Medallas.h"

#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

void Medallas::onStart() {
  const int nivel = stored::read(settings(), stored::kNivel);
  if (nivel >= 4) setMedalla(2, true);
  // Level 16 passes all three tests, so each later block must switch off what an earlier one lit.
  if (nivel >= 11) {
    setMedalla(1, true);
    setMedalla(2, false);
  }
  if (nivel >= 16) {
    setMedalla(0, true);
    setMedalla(1, false);
    setMedalla(2, false);
  }
}

void Medallas::setMedalla(int index, bool on) {
  if (index < static_cast<int>(medalla.size()) && medalla[index]) medalla[index]->setEnabled(on);
}

}  // namespace torreta
