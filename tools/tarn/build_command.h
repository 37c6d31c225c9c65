// tarn build: a standalone Windows program from a script and the runner.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "image_inputs.h"

namespace tarn::tool {

struct BuildOptions {
  std::string script_path;
  std::string output_path;  // empty: the script's name with .exe
  std::string runner_path;  // empty: default_runner()
  // What the program carries beside its script; with none of them the
  // runner's image is copied as it is.
  std::string icon_path;                  // --icon FILE.ico
  std::vector<std::string> version_info;  // --version-info KEY=VALUE
  ImageOptions images;                    // --image NAME=FILE, --images DIR
  bool no_check = false;                  // build without running the checker first
};

// Runs the checker first: its findings go to err, and an error refuses the
// build. Writes runner bytes (given the resources asked for), 0x00, the script with
// CR LF line ends, 0x00; a rewritten image gets the checksum of it all. Every
// input is read and checked before anything is written; refusals name the
// file on err and return exit_failure (exit_usage for a bad option value);
// nothing is left behind.
int build_command(const BuildOptions& options, std::ostream& out, std::ostream& err);

// The runner that came with the tarn program: see runner_near; else the one
// of this build tree.
std::string default_runner();

// The runner that came with the tool at tool_path (installed_near).
std::string runner_near(const std::string& tool_path);

// The output a script builds to by default: its name with .exe.
std::string default_output(const std::string& script_path);

}  // namespace tarn::tool
