// tarn run: a script on the headless window layer.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "box_line.h"
#include "engine/run_state.h"
#include "image_inputs.h"
#include "platform/headless/headless_layer.h"

namespace tarn::tool {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;
constexpr int exit_timeout = 3;
// Skipped inputs named one by one; the rest are counted.
constexpr std::size_t skipped_inputs_named = 100;
// The longest --timeout: a year, so that it stays a time.
constexpr double longest_timeout_seconds = 366.0 * 24 * 3600;

// Where tarn run runs a script: the in-process headless layer, or the real
// window system (on Linux, tarn.exe under Wine).
enum class Layer { headless, win32 };

#ifdef _WIN32
constexpr Layer default_layer = Layer::win32;
#else
constexpr Layer default_layer = Layer::headless;
#endif

struct RunOptions {
  std::string script_path;
  std::string events_path;
  std::string screenshot_path;
  std::string window_state_path;
  double timeout_seconds = 0;  // 0: no limit
  ImageOptions images;         // the program's pictures and icons by name
  Layer layer = default_layer;
};

// Message-box lines go to out, usage errors to err. Returns the exit status.
int run_command(const RunOptions& options, std::ostream& out, std::ostream& err);

// What tarn run runs once its files are read and checked.
struct LoadedRun {
  std::string script_name;  // for messages
  std::string script;       // CR LF line ends, within the runner's limit
  std::string events;       // the events file's text, every line checked
  std::string start_directory;
  platform::headless::ImageResources image_resources;
  // The files they were read from, by the same names: the real layer loads
  // them as the built program loads the ones it carries.
  std::map<std::string, std::string> image_files;
  // For the fuzz target: the lines a run may execute, and the one directory
  // the script's files are confined to (empty: the files it names).
  std::uint64_t line_budget = engine::unlimited_lines;
  std::string file_root;
};

// The run and its outputs: the part of tarn run after reading its files.
int run_loaded(LoadedRun run, const RunOptions& options, std::ostream& out, std::ostream& err);

// Text from a script or a file for a message on standard error: escaped as
// a box line is, and every other control byte written as \xHH, so that no
// byte of it can move the cursor, start a line or change a terminal.
std::string printable(std::string_view text);

}  // namespace tarn::tool
