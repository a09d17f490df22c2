#pragma once
// "SaveInvert" holds the sign of the vertical tilt mapping, 1 or -1. A fresh install has never
// written it and reads 0, which would freeze the tilt's elevation; every reader therefore takes
// anything but -1 as 1, and the controls panel writes the settled value on its first visit.

#include "base/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

inline int storedInversion(const engine::SettingsStore& store) {
  return store.getInt(keys::kSaveInvert) == -1 ? -1 : 1;
}

}  // namespace torreta
