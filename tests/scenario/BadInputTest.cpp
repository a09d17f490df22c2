// Scripts that once broke the game, played by the torreta executable on the real scenes: each
// must end normally, or with exit 2 and its message, never with a crash.

#include <gtest/gtest.h>

#include <string>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::ProcessResult;
using scenario::TorretaProcess;

TEST(BadInput, AForcedDrawOutsideItsRangeIsBroughtIntoIt) {
  for (const char* script :
       {"random -1\nscene juego\nframes 3\ndump\n", "random 9\nscene inicio\nframes 3\ndump\n",
        "random 1e300 -1e300\nscene juego\nwait 2\ndump\n"}) {
    SCOPED_TRACE(script);
    const ProcessResult result = TorretaProcess().runScript(script);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.dumps().size(), 1u);
    EXPECT_NE(result.err.find("is outside"), std::string::npos) << result.err;
  }
}

// A settings file the player edited: every stored value reads through the range the game can
// produce, and a value outside it reads as on a first run.
TEST(BadInput, StoredValuesOutsideWhatTheGameStoresReadAsOnAFirstRun) {
  std::string hugeName(1 << 20, 'A');
  hugeName.replace(10, 12, "\x1b[2J\x1b]0;x\x07\xff");
  struct Case {
    const char* name;
    std::string settings;
    const char* enemies;  // planes of the first level
    std::string record;   // the record label
  };
  const Case cases[] = {
      {"level at the int limit", "set int SaveContinua 1\nset int SaveNivel 2147483647\n", "3", "\nSCORE\n0"},
      {"negative level", "set int SaveContinua 1\nset int SaveNivel -5\nset int SaveNivelJefe -7\n", "3",
       "\nSCORE\n0"},
      {"a level it can store", "set int SaveContinua 1\nset int SaveNivel 4\n", "7", "\nSCORE\n0"},
      {"a megabyte of name with escapes", "set string SaveNombreSave " + hugeName + "\n", "3", "\nSCORE\n0"},
      {"continuation bytes only", "set string SaveNombreSave \x80\x80\x80\xbf\n", "3", "\nSCORE\n0"},
      {"ten letters", "set string SaveNombreSave ABCDEFGHIJ\nset int SaveRecor 900\n", "3", "\nSCORE\n900"},
      {"a name typed on the keyboard", "set string SaveNombreSave AÑO7\nset int SaveRecor -100\n", "3",
       "AÑO7\nSCORE\n0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = TorretaProcess().runScript(c.settings + "scene juego\nwait 3\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err.substr(0, 2000);
    const auto dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const scenario::JsonValue& texts = dumps[0].at("texts");
    EXPECT_EQ(texts.at("TexEnemigo").text, c.enemies);
    EXPECT_EQ(texts.at("TextRecord").text, c.record);
  }
}

}  // namespace
