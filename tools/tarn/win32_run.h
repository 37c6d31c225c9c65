// tarn run --layer win32 in tarn.exe: the script on the real window system.
#pragma once

#include <iosfwd>

#include "run_command.h"

namespace tarn::tool {

// Runs a loaded script on the Win32 layer, with tarn run's outputs: every
// message box is a real box answered with OK once its modal loop runs, the
// events are delivered as posted and sent window messages to this run's
// own windows (never through the desktop's shared input), and the picture
// and state are read from the real windows just before the script window
// is destroyed. Returns the exit status.
int run_on_win32(const LoadedRun& run, const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tarn::tool
