/*
 * Checks the best-ten table on two levels. The first tests work on plain entries and settings,
 * where insert returns the row a game took, or -1 when it stays out. The last one brings a real
 * game to its end and reads the table back through the engine; there the place kept in the
 * controller's tally is what lets the typed name find its row again.
 */
#include <gtest/gtest.h>

#include "base/SettingsKeys.h"
#include "game/HallOfFame.h"
#include "game/MiniJuego.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

namespace hall = torreta::hall;
namespace keys = torreta::keys;
using hall::Entry;

std::vector<int> pointsOf(const std::vector<Entry>& rows) {
  std::vector<int> out;
  for (const Entry& e : rows) out.push_back(e.points);
  return out;
}

TEST(HallOfFame, GamesTakeTheirPlaceBestFirstAndTiesGoBelowTheOlder) {
  std::vector<Entry> rows;
  EXPECT_EQ(hall::insert(rows, {"A", 500, 3, "2027-01-01"}), 0);
  EXPECT_EQ(hall::insert(rows, {"B", 900, 5, "2027-01-01"}), 0);
  // Place 2, counted from 0, since both B with 900 and A with 500 stay above it.
  EXPECT_EQ(hall::insert(rows, {"C", 500, 4, "2027-01-02"}), 2) << "level with A: below it";
  EXPECT_EQ(hall::insert(rows, {"D", 700, 4, "2027-01-02"}), 1);
  EXPECT_EQ(hall::insert(rows, {"E", 0, 1, "2027-01-02"}), -1) << "a game without points stays out";
  EXPECT_EQ(pointsOf(rows), (std::vector<int>{900, 700, 500, 500}));
  EXPECT_EQ(rows[2].name, "A");
  EXPECT_EQ(rows[3].name, "C");
}

TEST(HallOfFame, TheEleventhDropsOutAndAGameMustBeatTheTenth) {
  std::vector<Entry> rows;
  // Filled from 1000 down to 100, so each game lands at the end and the tenth row has 100 points.
  for (int i = 10; i >= 1; --i) ASSERT_GE(hall::insert(rows, {"N", 100 * i, 1, "2027-01-01"}), 0);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(hall::placeFor(rows, 100), -1) << "level with the tenth is not enough";
  EXPECT_EQ(hall::insert(rows, {"LAST", 100, 1, "2027-01-01"}), -1);
  EXPECT_EQ(hall::insert(rows, {"NEW", 150, 1, "2027-01-01"}), 9);
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back().name, "NEW");
  EXPECT_EQ(hall::insert(rows, {"TOP", 5000, 1, "2027-01-01"}), 0);
  EXPECT_EQ(pointsOf(rows), (std::vector<int>{5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}));
}

TEST(HallOfFame, AGameEntersUnderTheLastNameTypedOrThreeDashes) {
  struct Case {
    const char* stored;
    const char* entered;
  };
  // A stored name is taken only in the right form: here capitals with a digit pass, Ñ included,
  // while lower case and ten letters give three dashes.
  for (const Case& c : {Case{"", "---"}, Case{"ANA", "ANA"}, Case{"PEÑA1", "PEÑA1"}, Case{"ana", "---"},
                        Case{"ABCDEFGHIJ", "---"}}) {
    auto settings = engine::SettingsStore::open("");
    settings->setString(keys::kSaveNombreSave, c.stored);
    engine::LogCapture log;
    EXPECT_EQ(hall::enteringName(*settings), c.entered) << c.stored;
  }
}

TEST(HallOfFame, WhatTheFileHoldsIsReadBackSane) {
  engine::LogCapture log;
  // The second row keeps its 900 points, but its name, level 0 and date fall back to ---, 1 and an
  // empty date. The row with -5 points goes, level 2000000 becomes 1, and what remains is sorted
  // by points.
  const auto rows = hall::sane({{"ANA", 300, 2, "2027-01-01"},
                                {"<script>", 900, 0, "yesterday"},
                                {"---", -5, 3, "2027-01-01"},
                                {"LUIS", 400, 2000000, "2027-01-01"}});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (Entry{"---", 900, 1, ""}));
  EXPECT_EQ(rows[1], (Entry{"LUIS", 400, 1, "2027-01-01"}));
  EXPECT_EQ(rows[2], (Entry{"ANA", 300, 2, "2027-01-01"}));
  EXPECT_TRUE(log.contains("left out"));
  EXPECT_TRUE(log.contains("out of order"));
  std::vector<Entry> many(12, Entry{"A", 10, 1, "2027-01-01"});
  EXPECT_EQ(hall::sane(many).size(), 10u);
}

// The game end enters the game under the stored name; the typed record name replaces it.
TEST(HallOfFame, AnEndedGameEntersAndTheTypedNameReplacesTheStoredOne) {
  mini_juego::Fixture fx;
  fx.engine().settings().setString(keys::kSaveNombreSave, "ANA");
  // A record far above the 2300 points keeps this end from counting as a new record, so the row
  // enters under the stored name.
  fx.engine().settings().setInt(keys::kSaveRecor, 100000);
  fx.start();
  auto& comun = fx.comun();
  comun.puntos = 2300;
  // With no lives left, RestaVidas goes straight to the end of the game.
  comun.vida = 0;
  comun.startSequence(comun.RestaVidas());
  fx.frames(2);
  EXPECT_EQ(comun.terminaJuego, 0);
  ASSERT_EQ(comun.tally.hallPlace, 0);
  auto rows = hall::read(fx.engine());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "ANA");
  EXPECT_EQ(rows[0].points, 2300);
  EXPECT_EQ(rows[0].level, comun.nivel());
  EXPECT_EQ(rows[0].date, hall::today());
  EXPECT_EQ(fx.engine().hallOfFame().newPlace(), 0);
  hall::renameEntry(fx.engine(), comun.tally.hallPlace, "PEPE");
  EXPECT_EQ(hall::read(fx.engine())[0].name, "PEPE");
  hall::renameEntry(fx.engine(), comun.tally.hallPlace, "");
  EXPECT_EQ(hall::read(fx.engine())[0].name, "---");
}

}  // namespace
