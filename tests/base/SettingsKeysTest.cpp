/*
 * Checks the key list kAll against a hand-written set of the stored spellings, so a key renamed,
 * added or dropped on one side alone fails the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/SettingsKeys.h"

namespace {

// The keys as earlier releases stored them: a misspelt constant would lose players' progress.
TEST(SettingsKeys, EveryKeyIsSpelledAsStoredAndListedOnce) {
  const std::set<std::string> stored = {
      "AudOptionInicio",    "AudioTorreta",      "AudioCanon",    "AudioBalaCanon",  "AudioBalaEnemigo",
      "AudioTorreImpacto",  "AudioTorreExplota", "AudioBombaCae", "AudioAvionMotor", "AudioRadar",
      "AudioTotal",         "SaveMando",         "SaveInvert",    "SaveSpeedBtn",    "SaveSpeedBtnCanon",
      "SaveSpeedJoiInicio", "SaveBtnJois",       "SaveAudio",     "SaveInitAxisX",   "SaveInitAxisY",
      "SaveInitAxisZ",      "SaveContinua",      "SaveNivel",     "SaveNivelJefe",   "SaveMunicion",
      "SaveSumaBalas",      "SavecargaBalaIni",  "SaveRecor",     "SaveNombreSave",  "SaveAnimNumero",
      "Publicidad",         "PubliOff",          "privacidad",    "SaveURL"};
  std::set<std::string> listed;
  // insert returns false in second for a key already present; the comparison below could not show
  // a duplicate, because a set keeps one copy of it.
  for (const char* key : torreta::keys::kAll) EXPECT_TRUE(listed.insert(key).second) << key << " twice";
  EXPECT_EQ(listed, stored);
}

}  // namespace
