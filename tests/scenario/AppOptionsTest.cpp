// The command line of the torreta executable, read by parseArguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/AppOptions.h"

namespace {

// Lays the arguments out as main receives them: program name first and a null pointer at the end
// that the count leaves out. The name is inserted before any pointer is taken, because an
// insertion moves the strings and would leave earlier pointers dangling.
torreta::ParseResult parse(std::vector<std::string> args) {
  args.insert(args.begin(), "torreta");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return torreta::parseArguments(static_cast<int>(args.size()), argv.data());
}

TEST(AppOptions, NoArgumentsGiveTheDefaults) {
  const auto result = parse({});
  ASSERT_TRUE(result.ok()) << result.error;
  const torreta::AppOptions& o = result.options;
  EXPECT_FALSE(o.headless);
  // The seed is optional rather than zero by default, so a seed of 0 given by the user can be told
  // from none.
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_EQ(o.seconds, 10);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.frames, 0);
}

TEST(AppOptions, ReadsEveryOptionInBothForms) {
  // Values come both as a separate argument and after an equals sign, as in --data-dir=/tmp/d and
  // --seconds=2.5.
  const auto result =
      parse({"--headless", "--script", "s.txt", "--data-dir=/tmp/d", "--seed", "18446744073709551615",
             "--lang", "Spanish", "--seconds=2.5", "--fullscreen", "--size", "640x480", "--scene", "juego",
             "--noaudio", "--screenshot", "shot.png", "--frames", "3"});
  ASSERT_TRUE(result.ok()) << result.error;
  const torreta::AppOptions& o = result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  // This is 2^64 - 1, the largest 64-bit seed. A signed type could not hold it and a double would
  // round it up to 2^64.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.lang, "Spanish");
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.scene, "juego");
  EXPECT_TRUE(o.noAudio);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.frames, 3);
}

TEST(AppOptions, AutoplayRunsHeadlessWithItsGamesAndSkill) {
  const auto result = parse({"--autoplay", "--games", "200", "--seed", "7", "--skill", "0.25"});
  ASSERT_TRUE(result.ok()) << result.error;
  // Nothing on the command line asked for headless here; --autoplay switches it on.
  EXPECT_TRUE(result.options.headless);
  EXPECT_TRUE(result.options.autoplay);
  EXPECT_EQ(result.options.games, 200);
  EXPECT_EQ(result.options.skill, 0.25);
  // The words stand for fixed levels on the same 0 to 1 scale that numbers use.
  const std::vector<std::pair<std::string, double>> named = {
      {"casual", 0.25}, {"good", 0.6}, {"perfect", 1.0}};
  for (const auto& [name, level] : named)
    EXPECT_EQ(parse({"--autoplay", "--skill", name}).options.skill, level);
  EXPECT_EQ(parse({"--autoplay"}).options.games, 1);
  EXPECT_FALSE(parse({"--autoplay"}).options.skill.has_value());
}

TEST(AppOptions, AScriptRunsHeadlessUnlessItsEndIsDrawn) {
  const auto result = parse({"--script", "s.txt"});
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.options.headless);
  const auto picture = parse({"--script", "s.txt", "--screenshot", "end.png"});
  ASSERT_TRUE(picture.ok());
  // Asking for a screenshot keeps the run from going headless, although the script alone would
  // make it so.
  EXPECT_FALSE(picture.options.headless);
}

TEST(AppOptions, RefusesWhatItCannotRead) {
  // The rows cover unknown or stray words, missing or malformed values, values out of range, and
  // options that do not go together. "nan" needs its own row because every ordered comparison with
  // it is false, so a check for too small or too large lets it through. The last rows show that
  // --games and --skill need --autoplay, which in turn excludes a script, a screenshot and a
  // starting scene.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"stray"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "1x"},
      {"--seed", "99999999999999999999"},
      {"--seconds", "-1"},
      {"--seconds", "nan"},
      {"--seconds", "inf"},
      {"--seconds", "1e10"},  // would never end
      {"--seconds", "1e20"},  // would overflow the frame count
      {"--seconds", "86400.1"},
      {"--size", "1280"},
      {"--size", "0x720"},
      {"--size", "x"},
      {"--frames", "-2"},
      {"--frames", "1.5"},
      {"--lang="},
      {"--headless=1"},
      {"--fullscreen", "--windowed"},
      {"--autoplay", "--games", "0"},
      {"--autoplay", "--games", "-3"},
      {"--autoplay", "--games", "100001"},
      {"--autoplay", "--skill", "-0.1"},
      {"--autoplay", "--skill", "1.5"},
      {"--autoplay", "--skill", "1e9"},
      {"--autoplay", "--skill", "nan"},
      {"--autoplay", "--skill", "expert"},
      {"--autoplay", "--script", "s.txt"},
      {"--autoplay", "--screenshot", "a.png"},
      {"--autoplay", "--scene", "inicio"},
      {"--games", "3"},
      {"--skill", "0.5"},
  };
  for (const auto& args : bad) {
    const auto result = parse(args);
    EXPECT_FALSE(result.ok()) << args.front();
    // A refusal carries exit code 2 and a message that points to --help, whatever the cause.
    EXPECT_EQ(result.exitCode, 2) << args.front();
    EXPECT_NE(result.error.find("--help"), std::string::npos) << result.error;
  }
  // The upper limit is inclusive: 86400 passes while 86400.1 above is refused.
  EXPECT_TRUE(parse({"--seconds", "86400"}).ok()) << "a day, the longest wait, is fine";
}

TEST(AppOptions, HelpListsEveryOption) {
  const std::string help = torreta::usageText();
  // The list is written out by hand, so a new option is only covered once its name is added here.
  for (const char* option : {"--headless", "--script", "--data-dir", "--seed", "--lang", "--seconds",
                             "--fullscreen", "--windowed", "--size", "--scene", "--noaudio", "--version",
                             "--help", "--screenshot", "--frames", "--autoplay", "--games", "--skill"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(AppOptions, SettingsLiveInTheDataDirectory) {
  torreta::AppOptions options;
  options.dataDir = "/tmp/x";
  EXPECT_EQ(torreta::settingsPath(options), "/tmp/x/settings.db");
  // A trailing slash must not be doubled, so both spellings of the directory lead to the same
  // file.
  options.dataDir = "/tmp/x/";
  EXPECT_EQ(torreta::settingsPath(options), "/tmp/x/settings.db");
}

}  // namespace
