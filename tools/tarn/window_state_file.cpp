/*
 * Turns the headless layer's last window state into JSON and writes it to the given path, handing
 * a failure back as message text instead of printing it.
 */
#include "window_state_file.h"

#include "output_file.h"
#include "run_command.h"

namespace tarn::tool {

std::string write_window_state(const std::string& path, platform::headless::HeadlessLayer& layer) {
  const std::string name = "tarn: " + printable(path) + ": ";
  const std::optional<platform::WindowState> state = layer.last_window_state();
  // Checked before write_output is called, so a run without a window leaves any file already at
  // path as it was.
  if (!state) return name + "the script opened no window, so it has no state to write";
  std::string why;
  const bool written = write_output(path, data_mode, platform::window_state_json(*state), why);
  return written ? std::string() : name + "cannot be written (" + why + ")";
}

}  // namespace tarn::tool
