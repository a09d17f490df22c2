// torreta --autoplay: whole games played by the bot, one JSON line each and a summary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/JsonReader.h"
#include "scenario/TorretaProcess.h"

namespace {

using scenario::JsonReader;
using scenario::ProcessResult;
using scenario::TorretaProcess;

// GoogleTest builds a new fixture for each test, so tests share no process_, while runs within one
// test use the same one. A fatal failure in SetUp skips the test body, so nothing is launched
// without a binary path.
class Autoplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TorretaProcess::binary().empty())
      GTEST_FAIL() << "TORRETA_BINARY is not set; run the tests through ctest";
  }
  TorretaProcess process_;
};

TEST_F(Autoplay, EveryGameIsALineAndTheSameSeedPlaysTheSameGames) {
  // A casual player's games are the short ones.
  const std::vector<std::string> args = {"--autoplay", "--games", "2", "--seed", "4", "--skill", "casual"};
  const ProcessResult first = process_.run(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::vector<std::string> lines = first.outLines();
  // Two game lines plus the summary. This has to be fatal because lines[0] to lines[2] are indexed
  // below.
  ASSERT_EQ(lines.size(), 3u) << first.out;
  for (std::size_t i = 0; i < 2; ++i) {
    const auto game = JsonReader::parse(lines[i]);
    // Game i reports the base seed plus i, so --seed 4 with two games gives 4 and 5.
    EXPECT_EQ(game.at("seed").number, 4.0 + static_cast<double>(i));
    EXPECT_GE(game.at("level").number, 1);
    EXPECT_GT(game.at("points").number, 0);
    EXPECT_GT(game.at("planesDowned").number, 0);
    EXPECT_GT(game.at("gameSeconds").number, 0);
    const double accuracy = game.at("accuracy").number;
    EXPECT_TRUE(accuracy > 0 && accuracy <= 1) << accuracy;
    const std::string ended = game.at("endedBy").text;
    EXPECT_TRUE(ended == "bullets" || ended == "bombs" || ended == "boss bombs" || ended == "side bombers" ||
                ended == "time limit")
        << ended;
    // Only presence is checked here, since a count such as bombsShot may be zero in a valid game.
    for (const char* key : {"bombsShot", "livesLostToBullets", "livesLostToBombs", "shotsFired", "nameTyped"})
      EXPECT_NE(game.find(key), nullptr) << key;
    // A fresh store has no record, so every game ends in the name entry, typed by the bot.
    EXPECT_TRUE(game.at("nameTyped").boolean);
  }
  const auto summary = JsonReader::parse(lines[2]);
  EXPECT_TRUE(summary.at("summary").boolean);
  EXPECT_EQ(summary.at("games").number, 2);
  EXPECT_NE(summary.find("levelMedian"), nullptr);

  const ProcessResult again = process_.run(args);
  // The whole output is compared as text, so no field may depend on the clock or on what the first
  // run left behind.
  EXPECT_EQ(again.out, first.out);
}

TEST_F(Autoplay, BadInputIsRefusedWithExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--autoplay", "--games", "0"},
      {"--autoplay", "--skill", "-1"},
      {"--autoplay", "--skill", "1000"},
      {"--autoplay", "--script", "x.txt"},
  };
  for (const auto& args : bad) {
    const ProcessResult result = process_.run(args);
    // args[1] labels the failure, so every row needs at least two arguments.
    EXPECT_EQ(result.exitCode, 2) << args[1];
    // Standard output carries the JSON lines, so a refused run must print none and explain itself
    // on the error stream.
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("torreta:"), std::string::npos) << result.err;
  }
}

}  // namespace
