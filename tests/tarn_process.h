// Runs the tarn program built beside the tests, as a user would.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace tarn::test {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// tarn with the given arguments (already quoted as a shell needs them).
inline Outcome run_tarn(const std::string& args) {
  const std::string command = std::string(TARN_BINARY) + " " + args + " 2>&1";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) o.output += buf.data();
  const int raw = pclose(pipe);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

}  // namespace tarn::test
