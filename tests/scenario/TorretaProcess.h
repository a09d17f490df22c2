#pragma once
// Runs the built `torreta` executable (path in the environment variable TORRETA_BINARY) as a
// child process in a temporary directory of its own, with a script file and a fresh data
// directory, and collects its exit code, standard output and standard error.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/JsonReader.h"

extern char** environ;

namespace scenario {

struct ProcessResult {
  int exitCode = -1;  // -1 when the process did not exit normally (a crash, a signal)
  std::string out;
  std::string err;

  std::vector<std::string> outLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Every line of standard output read as JSON.
  std::vector<JsonValue> dumps() const {
    std::vector<JsonValue> values;
    for (const std::string& line : outLines()) values.push_back(JsonReader::parse(line));
    return values;
  }
};

class TorretaProcess {
 public:
  TorretaProcess() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torreta-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
  }
  ~TorretaProcess() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TorretaProcess(const TorretaProcess&) = delete;
  TorretaProcess& operator=(const TorretaProcess&) = delete;

  static std::string binary() {
    const char* path = std::getenv("TORRETA_BINARY");
    return path ? path : "";
  }
  const std::filesystem::path& dir() const { return dir_; }
  std::string dataDir() const { return (dir_ / "data").string(); }

  // torreta with exactly these arguments.
  ProcessResult run(const std::vector<std::string>& args) const {
    std::vector<std::string> argvText = {binary()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string outPath = (dir_ / "stdout.txt").string(), errPath = (dir_ / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProcessResult result;
    if (spawned != 0) throw std::runtime_error("cannot start " + binary());
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
  }

  // torreta --headless --script <script> --data-dir <fresh dir> [extra...]
  ProcessResult runScript(const std::string& script, const std::vector<std::string>& extra = {}) const {
    const std::string scriptPath = (dir_ / "scenario.txt").string();
    std::ofstream(scriptPath, std::ios::binary) << script;
    std::vector<std::string> args = {"--headless", "--script", scriptPath, "--data-dir", dataDir()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

 private:
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path dir_;
};

// Plays a script in `process` (its data folder kept from one play to the next); the run must
// end cleanly. Its dumps, and its standard error in `err` when asked.
inline std::vector<JsonValue> play(const TorretaProcess& process, const std::string& script,
                                   std::string* err = nullptr) {
  const ProcessResult result = process.runScript(script);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  if (err) *err = result.err;
  return result.dumps();
}

// The same in a process and data folder of its own.
inline std::vector<JsonValue> play(const std::string& script, std::string* err = nullptr) {
  return play(TorretaProcess(), script, err);
}

}  // namespace scenario
