// The hidden host window: the SourceEditor that holds the script text, the
// StatusLine, the menu bar, and the New, Open, Save and Run Script commands.
#pragma once

#include "engine/machine.h"
#include "platform/layer_types.h"

namespace tarn::host {

constexpr int source_editor_id = 1;
constexpr int status_line_id = 40;

// Menu command ids of the host window.
namespace command {
constexpr int quit = 1;
constexpr int save = 6;
constexpr int open = 7;
constexpr int run_script = 8;
constexpr int new_script = 11;
}  // namespace command

// The hidden host window, which the host keeps.
struct HostState : engine::Part {
  platform::WindowHandle window = platform::no_window;
};

inline platform::WindowHandle& host_window(Machine& m) { return m.part<HostState>(engine::PartSlot::host).window; }
inline platform::WindowHandle host_window(const Machine& m) { return m.part<HostState>(engine::PartSlot::host).window; }

// Opens the host window with its controls and menu bar, and makes the
// SourceEditor the line source.
void open_host_window(Machine& m);
// The colours, margins, caption and font of the startup.
void apply_host_settings(Machine& m);
void close_host_window(Machine& m);

// The host window's handler: creation, sizing and the menu commands. A
// command that arrives while a run is in progress waits for it to end.
void host_window_handler(Machine& m, platform::WindowHandle window, const platform::Event& event);

}  // namespace tarn::host
