// The torreta executable run as a child process: its command line, headless scripts, script
// errors with their line numbers, and the JSON it prints.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenario/TorretaProcess.h"
#include "scenes/Scenes.h"

namespace {

using scenario::JsonValue;
using scenario::ProcessResult;
using scenario::TorretaProcess;

// Runs the built program as a child process, with plain arguments or with a script, and judges it
// by its exit code, its standard output and its error text. The fixture gives each test its own
// process_, whose folder holds the files the test writes and the settings the program keeps. The
// tests pin three exit codes: 0 for a normal end, 2 for a bad command line, scene or script, and 1
// for a settings folder that cannot be made or written. Dumps printed before a script error still
// count as output.
class Executable : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to start a
    // program that has no path.
    if (TorretaProcess::binary().empty())
      GTEST_FAIL() << "TORRETA_BINARY is not set; run the tests through ctest";
  }
  TorretaProcess process_;
};

TEST_F(Executable, HelpAndVersion) {
  const ProcessResult help = process_.run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
  const ProcessResult version = process_.run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a "begins
  // with" check.
  EXPECT_EQ(version.out.rfind("torreta ", 0), 0u) << version.out;
}

TEST_F(Executable, ABadCommandLineExitsWithTwo) {
  const ProcessResult result = process_.run({"--headless", "--seconds", "soon"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("--seconds"), std::string::npos) << result.err;
  // The complaint goes to the error stream alone, so a caller that parses standard output never
  // meets text that is not JSON.
  EXPECT_EQ(result.out, "");
}

TEST_F(Executable, AScriptThatEndsNormallyExitsWithZero) {
  // Time moves in steps of 1/60 s: 3 frames give 0.05 s, then 0.5 s adds 30 frames and the second
  // dump reads 33/60 = 0.55 s. The comment line and the blank line cost no time.
  const ProcessResult result = process_.runScript("# smoke\nframes 3\ndump\n\nwait 0.5\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 2u) << result.out;
  EXPECT_NEAR(dumps[0].at("time").number, 3.0 / 60, 1e-6);
  EXPECT_NEAR(dumps[1].at("time").number, 33.0 / 60, 1e-6);
}

TEST_F(Executable, AScriptErrorNamesItsLineAndExitsWithTwo) {
  const ProcessResult result = process_.runScript("frames 1\ndump\n# a comment\n\nfly away\ndump\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("script:5: unknown command 'fly'"), std::string::npos) << result.err;
  EXPECT_EQ(result.dumps().size(), 1u) << "the run stops at the bad line";
}

TEST_F(Executable, ABadValueAndAMissingButtonAreErrorsWithTheirLines) {
  const ProcessResult badValue = process_.runScript("set int SaveNivel\n");
  EXPECT_EQ(badValue.exitCode, 2);
  EXPECT_NE(badValue.err.find("script:1: 'set' needs a value"), std::string::npos) << badValue.err;

  const ProcessResult missingButton = process_.runScript("frames 1\n\nclick BtnNada\n");
  EXPECT_EQ(missingButton.exitCode, 2);
  EXPECT_NE(missingButton.err.find("script:3: no object named 'BtnNada'"), std::string::npos)
      << missingButton.err;
}

TEST_F(Executable, AMissingScriptFileIsAnError) {
  // Nothing creates none.txt, so its path is sure to be missing.
  const ProcessResult result =
      process_.run({"--headless", "--script", (process_.dir() / "none.txt").string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("cannot read the script"), std::string::npos) << result.err;
  // On Linux a directory can be opened for reading and fails only when it is read, so it is tried
  // apart from the missing file and must have a message of its own.
  const ProcessResult folder =
      process_.run({"--headless", "--script", process_.dir().string(), "--data-dir", process_.dataDir()});
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_NE(folder.err.find("is a directory"), std::string::npos) << folder.err;
}

TEST_F(Executable, SetThenDumpShowsTheSettingsTyped) {
  // A string value runs to the end of its line, which keeps the space in "ANA MARIA". 0.25 is
  // exact in binary, so the test can compare it with plain equality.
  const ProcessResult result = process_.runScript(
      "set int SaveRecor 2500\nset float AudioTotal 0.25\nset string SaveNombreSave ANA MARIA\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  const JsonValue& settings = dumps[0].at("settings");
  EXPECT_EQ(settings.at("SaveRecor").number, 2500);
  // The integral flag is what shows that the type survived the trip, since the number alone would
  // read the same for an int and a float.
  EXPECT_TRUE(settings.at("SaveRecor").integral);
  EXPECT_EQ(settings.at("AudioTotal").number, 0.25);
  EXPECT_FALSE(settings.at("AudioTotal").integral);
  EXPECT_EQ(settings.at("SaveNombreSave").text, "ANA MARIA");
}

TEST_F(Executable, StringsAreEscapedForAnyParser) {
  // A tab, quotes, backslashes, letters outside ASCII, a byte that is not UTF-8 and a key
  // with a quote in it.
  const std::string tricky = "a\t\"b\" \\c\\\\ cañón ÑANDÚ € 😀 \x01 end";
  // In the "bad" value, 0xff can never occur in UTF-8, and 0xc3 opens a two-byte letter that "("
  // cannot complete. Each becomes one U+FFFD and the "(" is kept. The last key stands between
  // quotes in the script and comes back as k and one backslash, so that backslash does not escape
  // the closing quote.
  const ProcessResult result = process_.runScript("set string nombre " + tricky +
                                                  "\nset string bad \xff\xc3(\nset int \"k\\\" 1\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A dump takes exactly one line, which lets a reader split the output at line ends before
  // parsing it.
  ASSERT_EQ(result.outLines().size(), 1u);
  EXPECT_EQ(result.out.find('\t'), std::string::npos) << "control characters are escaped";
  const JsonValue dump = scenario::JsonReader::parse(result.outLines()[0]);
  const JsonValue& settings = dump.at("settings");
  EXPECT_EQ(settings.at("nombre").text, tricky);
  EXPECT_EQ(settings.at("bad").text, "\xEF\xBF\xBD\xEF\xBF\xBD(") << "invalid bytes become U+FFFD";
  EXPECT_EQ(settings.at("k\\").number, 1);
}

TEST_F(Executable, TheDataDirectoryIsMadeAndKeepsTheSettings) {
  // Neither "a" nor "b" exists yet, so the program has to make both levels.
  const std::string nested = (process_.dir() / "a" / "b").string();
  const std::string writes = (process_.dir() / "writes.txt").string();
  // The temporary stream closes at the end of the statement, so the script is wholly on disk
  // before the child process opens it.
  std::ofstream(writes) << "set int SaveRecor 77\nset string SaveNombreSave ANA\n";
  const ProcessResult first = process_.run({"--headless", "--script", writes, "--data-dir", nested});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(nested) / "settings.db"));

  const std::string reads = (process_.dir() / "reads.txt").string();
  std::ofstream(reads) << "dump\n";
  // The second script sets nothing, so the values it dumps can only come from what the first
  // process stored in the same folder.
  const ProcessResult second = process_.run({"--headless", "--script", reads, "--data-dir", nested});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto dumps = second.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].at("settings").at("SaveRecor").number, 77);
  EXPECT_EQ(dumps[0].at("settings").at("SaveNombreSave").text, "ANA");
}

TEST_F(Executable, ASettingsFolderThatCannotBeMadeOrWrittenExitsWithOne) {
  // A regular file cannot have children, so making "file/sub" fails for every user, root included.
  const std::string blocker = (process_.dir() / "file").string();
  std::ofstream(blocker) << "x";
  const ProcessResult cannotMake =
      process_.run({"--headless", "--seconds", "0", "--data-dir", blocker + "/sub"});
  EXPECT_EQ(cannotMake.exitCode, 1);
  EXPECT_NE(cannotMake.err.find("cannot make the settings folder '" + blocker + "/sub'"), std::string::npos)
      << cannotMake.err;
  EXPECT_EQ(cannotMake.out, "");

  // Even root cannot make files in a folder of the kernel's.
  const ProcessResult cannotWrite =
      process_.run({"--headless", "--seconds", "0", "--data-dir", "/proc/self"});
  EXPECT_EQ(cannotWrite.exitCode, 1);
  EXPECT_NE(cannotWrite.err.find("cannot write in the settings folder '/proc/self'"), std::string::npos)
      << cannotWrite.err;
}

TEST_F(Executable, HeadlessWithoutAScriptRunsTheStartSceneAndDumpsOnce) {
  const ProcessResult result =
      process_.run({"--headless", "--seconds", "0.5", "--data-dir", process_.dataDir()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto dumps = result.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].at("scene").text, torreta::startScene());
  EXPECT_NEAR(dumps[0].at("time").number, 0.5, 1e-6);
}

TEST_F(Executable, AnUnknownSceneOptionIsAnError) {
  const ProcessResult result = process_.runScript("dump\n", {"--scene", "nowhere"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("no scene named 'nowhere'"), std::string::npos) << result.err;
}

}  // namespace
