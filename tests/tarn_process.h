// Runs the tarn program built beside the tests, as a user would.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tarn::test {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// A directory of the running test's own: test runs of several builds (or
// checkouts) at once must not share, or empty, each other's files.
inline std::filesystem::path test_directory(const std::string& prefix) {
  return std::filesystem::temp_directory_path() /
         (prefix + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

inline Outcome run_command(const std::string& command) {
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) o.output += buf.data();
  const int raw = pclose(pipe);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

// tarn with the given arguments (already quoted as a shell needs them).
inline Outcome run_tarn(const std::string& args) {
  return run_command(std::string(TARN_BINARY) + " " + args + " 2>&1");
}

// tarn started in the directory dir; only its standard output is kept.
inline Outcome run_tarn_in(const std::string& dir, const std::string& args) {
  return run_command("cd '" + dir + "' && " + std::string(TARN_BINARY) + " " + args + " 2>/dev/null");
}

}  // namespace tarn::test
