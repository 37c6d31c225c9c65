// tarn build: a standalone Windows program from a script and the runner.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tarn::tool {

struct BuildOptions {
  std::string script_path;
  std::string output_path;  // empty: the script's name with .exe
  std::string runner_path;  // empty: default_runner()
  bool no_check = false;    // build without running the checker first
};

// Runs the checker first: its findings go to err, and an error refuses the
// build. Writes runner bytes, 0x00, the script with CR LF line ends, 0x00. Refusals
// name the file on err and return exit_failure; nothing is left behind.
int build_command(const BuildOptions& options, std::ostream& out, std::ostream& err);

// The runner that came with the tarn program: see runner_near; else the one
// of this build tree.
std::string default_runner();

// The runner that came with the tool at tool_path: beside it (a build tree,
// the Windows zip), else where an installation puts it (PREFIX/bin/tarn and
// PREFIX/share/tarn/ScriptRunner.exe); empty when neither is there.
std::string runner_near(const std::string& tool_path);

// The output a script builds to by default: its name with .exe.
std::string default_output(const std::string& script_path);

}  // namespace tarn::tool
