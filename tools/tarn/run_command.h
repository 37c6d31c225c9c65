// tarn run: a script on the headless window layer.
#pragma once

#include <iosfwd>
#include <string>

#include "box_line.h"

namespace tarn::tool {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

struct RunOptions {
  std::string script_path;
  std::string events_path;
  std::string screenshot_path;
};

// Message-box lines go to out, usage errors to err. Returns the exit status.
int run_command(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarn::tool
