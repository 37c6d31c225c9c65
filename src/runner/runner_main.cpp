// ScriptRunner: runs the script appended behind its own image.
#include "engine/machine.h"
#include "host/runner_mark.h"
#include "host/startup.h"
#include "platform/win32/win32_layer.h"

TARN_RUNNER_MARK;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  tarn::platform::win32::Win32Layer layer;
  tarn::Machine machine(layer);
  tarn::host::run_runner(machine);
  return tarn::host::ended_in_failure(machine) ? 1 : 0;
}
