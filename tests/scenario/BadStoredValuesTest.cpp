// A settings file edited (or damaged) by hand, played by the torreta executable on the real
// scenes: switches, the advertising handshake and the tilt at rest holding values the game never
// stores (beyond their range, beyond 32 bits, decimals, text, blobs, numbers no device reads)
// play as on a first run, with a warning, and the buttons that toggle them work again.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonValue;
using scenario::ProcessResult;
using scenario::TorretaProcess;

// Values of an integer key the game could never have written, as SQL.
const char* const kBadIntegers[] = {"2", "-1", "100", "2147483647", "4294967297", "3.7", "'1'", "x'01'"};

// Writes rows straight into the process's settings file, as a database tool would.
void storeRaw(const TorretaProcess& process, const std::vector<std::string>& rows) {
  std::filesystem::create_directories(process.dataDir());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((process.dataDir() + "/settings.db").c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE settings ( key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
  for (const std::string& row : rows) sql += "INSERT INTO settings VALUES (" + row + ");";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// The script's dumps, over a store holding these rows; `warned` says whether the run must warn.
std::vector<JsonValue> play(const std::vector<std::string>& rows, const std::string& script, bool warned) {
  TorretaProcess process;
  if (!rows.empty()) storeRaw(process, rows);
  const ProcessResult result = process.runScript(script);
  EXPECT_EQ(result.exitCode, 0) << result.err.substr(0, 2000);
  EXPECT_EQ(result.err.find("warning: settings:") != std::string::npos, warned) << result.err.substr(0, 2000);
  return result.dumps();
}

std::string row(const char* key, const char* kind, const std::string& value) {
  return std::string("'") + key + "', " + kind + ", " + value;
}

double heading(const JsonValue& dump) {
  return dump.at("objects").at("torreta").at("euler").items.at(1).number;
}

TEST(BadStoredValues, AHandshakeStateTheGameNeverStoresLetsNewGameStartAGame) {
  const std::string newGame =
      "scene inicio\nwait 1\nclick BtnNuevoJuego\nframes 1\nclick BtnCerrarAnuncio\nclick "
      "BtnNuevoJuego\nwait 7\n"
      "dump\n";
  for (const std::string value : {"4", "-1", "100", "2147483647", "4294967297", "3.7", "'1'", "x'01'"}) {
    SCOPED_TRACE("Publicidad " + value);
    const auto dumps = play({row("Publicidad", "0", value)}, newGame, true);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("scene").text, "juego");
    EXPECT_EQ(dumps[0].at("settings").at("Publicidad").number, 0);
  }
}

// Each switch: the script that shows what it does, and what a first run shows.
struct Switch {
  const char* key;
  std::string script;
  std::function<void(const JsonValue& dump, const JsonValue& firstRun)> check;
};

TEST(BadStoredValues, SwitchesTheGameNeverStoresPlayAsOnAFirstRunAndToggleAgain) {
  const Switch switches[] = {
      {"SaveMando", "scene juego\nwatch torreta scrol\ntilt 0.5 -0.7 -0.5\nwait 2\ndump\n",
       [](const JsonValue& dump, const JsonValue& firstRun) {
         EXPECT_DOUBLE_EQ(heading(dump), heading(firstRun)) << "the tilt steers";
         EXPECT_TRUE(dump.at("objects").at("scrol").at("active").boolean) << "no joystick";
       }},
      {"SaveAudio", "scene juego\nframes 2\ndump\nclick BtnPausa\nclick BtnOptions\nclick BtnAudio\ndump\n",
       [](const JsonValue& dump, const JsonValue& firstRun) {
         EXPECT_EQ(dump.at("master").number, firstRun.at("master").number);
       }},
      {"SaveBtnJois",
       "scene juego\nframes 2\ndump\nclick BtnPausa\nclick BtnOptions\nclick BtnVelocidades\ndump\n",
       nullptr},
  };
  for (const Switch& s : switches) {
    const auto firstRun = play({}, s.script, false);
    ASSERT_FALSE(firstRun.empty());
    for (const char* value : kBadIntegers) {
      SCOPED_TRACE(std::string(s.key) + " " + value);
      const auto dumps = play({row(s.key, "0", value)}, s.script, true);
      ASSERT_EQ(dumps.size(), firstRun.size());
      if (s.check) s.check(dumps[0], firstRun[0]);
      // The button that toggles the switch moves it off the first-run value, as on a first run.
      if (dumps.size() > 1) {
        EXPECT_EQ(dumps[1].at("settings").at(s.key).number, 1);
      }
    }
  }
}

// Under the tilt scheme, a rest no device reads (not finite, beyond 2 g) aims as never calibrated.
TEST(BadStoredValues, ATiltRestNoDeviceReadsAimsAsNeverCalibrated) {
  const std::string script = "scene juego\nwatch torreta\ntilt 0 -0.7071 -0.7071\nwait 2\ndump\n";
  const auto never = play({row("SaveMando", "0", "1")}, script, false);
  ASSERT_EQ(never.size(), 1u);
  for (const char* axis : {"SaveInitAxisX", "SaveInitAxisY", "SaveInitAxisZ"}) {
    for (const char* value : {"9e999", "-9e999", "1e6", "3.4e38", "2.5"}) {
      SCOPED_TRACE(std::string(axis) + " " + value);
      const auto dumps = play({row("SaveMando", "0", "1"), row(axis, "1", value)}, script, true);
      ASSERT_EQ(dumps.size(), 1u);
      EXPECT_DOUBLE_EQ(heading(dumps[0]), heading(never[0]));
    }
  }
}

// A store an older build left with a first-run marker but only part of its group (killed
// between two sets): the marker counts as absent, the group is written again, with a warning.
TEST(BadStoredValues, AFirstRunMarkerOverAnIncompleteGroupIsRepairedAtTheNextStart) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* scene;
    const char* key;  // a key of the group that was missing
    double value;     // its first-run value
  };
  std::vector<std::string> nineVolumes = {row("AudOptionInicio", "0", "1")};
  for (const char* key :
       {"AudioTorreta", "AudioCanon", "AudioBalaCanon", "AudioBalaEnemigo", "AudioTorreImpacto",
        "AudioTorreExplota", "AudioBombaCae", "AudioAvionMotor", "AudioRadar"})
    nineVolumes.push_back(row(key, "1", "0.3"));
  const Case cases[] = {
      {"the audio marker without the master volume", nineVolumes, "inicio", "AudioTotal", 0.5},
      {"the speed marker without the cannon's speed",
       {row("SaveSpeedJoiInicio", "1", "1.0"), row("SaveSpeedBtn", "1", "0.7")},
       "juego",
       "SaveSpeedBtnCanon",
       0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dumps = play(c.rows, std::string("scene ") + c.scene + "\nframes 2\ndump\n", true);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(dumps[0].at("settings").at(c.key).number),
                    static_cast<float>(c.value));
    EXPECT_FLOAT_EQ(static_cast<float>(dumps[0].at("master").number), 0.5f) << "the game plays silent";
  }
}

}  // namespace
