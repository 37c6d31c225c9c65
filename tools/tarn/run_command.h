// tarn run: a script on the headless window layer.
#pragma once

#include <iosfwd>
#include <string>

namespace tarn::tool {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

struct RunOptions {
  std::string script_path;
  std::string events_path;
  std::string screenshot_path;
  std::string window_state_path;
};

// Message-box lines go to out, usage errors to err. Returns the exit status.
int run_command(const RunOptions& options, std::ostream& out, std::ostream& err);

// A message box as one output line: [CAPTION] TEXT, with CR, LF and backslash
// escaped so a box is always one line.
std::string box_line(const std::string& caption, const std::string& text);

}  // namespace tarn::tool
