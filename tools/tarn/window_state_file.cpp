#include "window_state_file.h"

#include <fstream>
#include <ostream>

namespace tarn::tool {

bool write_window_state(platform::headless::HeadlessLayer& layer, const std::string& path, std::ostream& err) {
  const std::optional<platform::WindowState> state = layer.last_window_state();
  if (!state) {
    err << "tarn: " << path << ": the script opened no window, so it has no state to write\n";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << platform::window_state_json(*state);
  out.close();
  if (!out) {
    err << "tarn: " << path << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace tarn::tool
