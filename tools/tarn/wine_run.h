// tarn run --layer win32 on Linux: tarn.exe under Wine.
#pragma once

#include <iosfwd>
#include <string>

#include "run_command.h"

namespace tarn::tool {

// Runs tarn.exe run --layer win32 with the same options under Wine, its
// output and exit status passed through. Without both DISPLAY and
// WINEPREFIX given, on a virtual X display started for the run; without
// WINEPREFIX, in tarn's own prefix (made and set up on first use). A clear
// error (status 2) when Wine or tarn.exe cannot be found.
int run_under_wine(const RunOptions& options, std::ostream& out, std::ostream& err);

// The tarn.exe that came with the tool at tool_path, found as its runner is
// (installed_near); empty when there is none.
std::string tarn_exe_near(const std::string& tool_path);

}  // namespace tarn::tool
