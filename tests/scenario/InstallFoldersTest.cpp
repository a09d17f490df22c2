// The folders the executable checks at start: its data folder found from the executable's
// folder (installed, moved, or a build tree), and the settings folder made and written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless/InstallFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Calls the folder functions directly, on small folder trees built under a temporary directory.
// The data folder is looked up by a path relative to the executable's folder, and the settings
// folder is made if needed and then tried for writing. Both answer with a FolderCheck, which holds
// the folder or a problem text that names it, and the tests check that wording because the program
// shows it to the user. XDG_DATA_HOME is changed through ScopedEnv, so each change is tied to a
// block.
TEST(DataFolder, IsFoundBesideAnInstalledAMovedOrABuildTreeExecutable) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* executableFolder;
    const char* dataFolder;  // made before the lookup
    const char* fromBin;
  };
  // The same relative path serves every layout: from usr/games, "../share/torreta" leads to
  // usr/share/torreta, and from build it leads to build/share/torreta only when the lookup starts
  // one level lower.
  const Case cases[] = {
      {"installed in /usr/games", "usr/games", "usr/share/torreta", "../share/torreta"},
      {"installed in ~/.local/bin", "home/ana/.local/bin", "home/ana/.local/share/torreta",
       "../share/torreta"},
      {"moved to /opt", "opt/torreta/bin", "opt/torreta/share/torreta", "../share/torreta"},
      {"a build tree", "build", "build/share/torreta", "../share/torreta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(dir.path() / c.executableFolder);
    fs::create_directories(dir.path() / c.dataFolder);
    const torreta::FolderCheck found = torreta::findDataFolder(dir.path() / c.executableFolder, c.fromBin);
    EXPECT_TRUE(found.ok()) << found.problem;
    // The comparison asks whether both paths lead to the same folder on disk, so the result may be
    // spelled differently, for example with ".." still in it.
    EXPECT_TRUE(fs::equivalent(found.folder, dir.path() / c.dataFolder)) << found.folder;
  }
}

TEST(DataFolder, MissingNamesTheInstalledPlace) {
  TempDir dir;
  fs::create_directories(dir.path() / "usr" / "games");
  const torreta::FolderCheck missing =
      torreta::findDataFolder(dir.path() / "usr" / "games", "../share/torreta");
  EXPECT_FALSE(missing.ok());
  const std::string expected = (dir.path() / "usr" / "share" / "torreta").string();
  // The message must carry the resolved path, usr/share/torreta, and not
  // usr/games/../share/torreta, so that the user can read where the folder belongs.
  EXPECT_NE(missing.problem.find("'" + expected + "' is missing"), std::string::npos) << missing.problem;

  // A file where the folder should be is no folder either.
  fs::create_directories(dir.path() / "usr" / "share");
  std::ofstream(expected) << "x";
  EXPECT_FALSE(torreta::findDataFolder(dir.path() / "usr" / "games", "../share/torreta").ok());
}

TEST(DataFolder, TheRunningExecutableHasAFolder) {
  const fs::path folder = torreta::executableFolder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(fs::is_directory(folder)) << folder;
}

TEST(SettingsFolder, IsMadeWhenMissingAndLeavesNoScratchFile) {
  TempDir dir;
  torreta::AppOptions options;
  options.dataDir = dir.file("a/b");
  const torreta::FolderCheck made = torreta::prepareSettingsFolder(options);
  ASSERT_TRUE(made.ok()) << made.problem;
  EXPECT_TRUE(fs::is_directory(dir.file("a/b")));
  // An empty folder shows that whatever was written to try it has been removed again.
  EXPECT_TRUE(fs::is_empty(dir.file("a/b")));

  // Without --data-dir, the XDG data folder's "torreta".
  const ScopedEnv xdg("XDG_DATA_HOME", dir.file("xdg").c_str());
  // Options without a data directory make the lookup fall back on the environment. Neither xdg nor
  // xdg/torreta exists beforehand, so both levels have to be made.
  const torreta::FolderCheck byDefault = torreta::prepareSettingsFolder(torreta::AppOptions{});
  ASSERT_TRUE(byDefault.ok()) << byDefault.problem;
  EXPECT_EQ(byDefault.folder, dir.file("xdg/torreta"));
  EXPECT_TRUE(fs::is_directory(dir.file("xdg/torreta")));
}

TEST(SettingsFolder, OneThatCannotBeMadeOrWrittenIsNamed) {
  TempDir dir;
  std::ofstream(dir.file("file")) << "x";
  fs::create_directories(dir.file("locked"));
  // Mode 0500 lets the owner list and enter the folder but not create files in it. As the folder
  // exists, the failure comes at the writing step, hence "cannot write in" and not "cannot make".
  chmod(dir.file("locked").c_str(), 0500);
  struct Case {
    const char* name;
    std::string dataDir;  // "" = the XDG default, with XDG_DATA_HOME below
    std::string xdgDataHome;
    std::string folder;  // named in the problem
    const char* problem;
  };
  std::vector<Case> cases = {
      {"--data-dir under a file", dir.file("file/sub"), "", dir.file("file/sub"), "cannot make"},
      {"XDG_DATA_HOME a file", "", dir.file("file"), dir.file("file/torreta"), "cannot make"},
      {"a folder of the kernel's", "/proc/self", "", "/proc/self", "cannot write in"},
  };
  // Permissions stop everyone but root.
  if (geteuid() != 0)
    cases.push_back({"no write permission", dir.file("locked"), "", dir.file("locked"), "cannot write in"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome.empty() ? nullptr : c.xdgDataHome.c_str());
    torreta::AppOptions options;
    options.dataDir = c.dataDir;
    const torreta::FolderCheck check = torreta::prepareSettingsFolder(options);
    EXPECT_FALSE(check.ok());
    // The phrase, the fixed words and the quoted folder are matched as one piece, so a message
    // that names the parent or another folder fails.
    EXPECT_NE(check.problem.find(std::string(c.problem) + " the settings folder '" + c.folder + "'"),
              std::string::npos)
        << check.problem;
  }
  // Removing entries from a folder needs write permission on it, so this is given back before the
  // temporary directory is cleaned up. The loop uses only EXPECT checks, which do not return
  // early, so this line is reached even when a case fails.
  chmod(dir.file("locked").c_str(), 0700);
}

}  // namespace
