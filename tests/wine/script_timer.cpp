// script_timer SCRIPT: runs a script's main part on the Win32 layer in this
// process and prints how long the run took and how long the window's paint
// after it took, to the microsecond; no process start-up or box is in the
// figures. A line "' timed" splits the script: the lines above it run first
// and the window paints, untimed, and the lines below are the run timed.
// Message boxes are printed, not shown. For the Wine timings of the window
// statements (bench/wine_controls.sh).
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/machine.h"
#include "engine/run_loop.h"
#include "platform/win32/win32_layer.h"
#include "wall_clock.h"

using tarn::test::now_ms;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: script_timer SCRIPT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "script_timer: cannot read %s\n", argv[1]);
    return 2;
  }
  tarn::platform::win32::Win32Layer layer;
  int boxes = 0;
  tarn::platform::win32::TestHooks hooks;
  hooks.message_box = [&](const tarn::platform::win32::BoxRecord& b) {
    ++boxes;
    std::fprintf(stderr, "[%s] %s\n", b.caption.c_str(), b.text.c_str());
  };
  layer.set_test_hooks(hooks);
  tarn::Machine machine(layer);
  std::string timed = text.str();
  const std::size_t split = timed.find("' timed");
  if (split != std::string::npos) {
    layer.source().set_source_text(timed.substr(0, split));
    machine.run.start_line = 0;
    tarn::engine::run_script(machine);
    layer.windows().dispatch_pending();
    timed = timed.substr(timed.find('\n', split) + 1);
  }
  layer.source().set_source_text(timed);
  machine.run.start_line = 0;
  const double start = now_ms();
  tarn::engine::run_script(machine);
  const double ran = now_ms();
  layer.windows().dispatch_pending();
  const double painted = now_ms();
  std::printf("run %.3f ms, paint %.3f ms\n", ran - start, painted - ran);
  return boxes == 0 ? 0 : 1;
}
