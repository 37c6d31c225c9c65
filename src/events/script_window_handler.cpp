#include "events/script_window_handler.h"

#include "engine/dispatch.h"
#include "engine/machine.h"

namespace tarn::events {

namespace kind = platform::event_kind;
using platform::Event;
using platform::WindowHandle;

namespace {

// The kinds the handler acts on: each may start a run or reset the run state,
// so each waits for a run in progress to end. Creation only centres.
bool acts_on(int k) {
  switch (k) {
    case kind::close_request:
    case kind::menu_pick:
    case kind::control_notify:
    case kind::size_change:
    case kind::timer:
    case kind::key_down:
    case kind::hscroll:
    case kind::vscroll:
    case kind::mouse_move:
    case kind::left_down:
    case kind::left_up:
    case kind::right_down:
    case kind::right_up:
      return true;
    default:
      return false;
  }
}

void deliver_held(Machine& m) {
  HandlerState& h = m.handler;
  while (!h.held.empty() && !h.run_in_progress) {
    const HeldEvent e = h.held.front();
    h.held.pop_front();
    e.routine(m, e.window, e.event);
  }
}

}  // namespace

void script_window_handler(Machine& m, WindowHandle window, const Event& event) {
  if (event.kind == kind::create) {
    m.layer.centre_window(window);
    return;
  }
  if (!acts_on(event.kind)) return;
  if (hold_during_run(m, &script_window_handler, window, event)) return;
  // A held event may outlive its window (a failure closed it meanwhile).
  if (window != m.script_window.window || !m.layer.window_exists(window)) return;
  switch (event.kind) {
    case kind::close_request:
      close_script_window(m);
      break;
    default:
      // Notifications, menu picks, scrolling, mouse, timer, size and keys run
      // their bound subroutines through run_subroutine_at.
      break;
  }
}

platform::Handler script_window_routine(Machine& m) {
  return [&m](WindowHandle window, const Event& event) { script_window_handler(m, window, event); };
}

bool hold_during_run(Machine& m, EventRoutine routine, WindowHandle window, const Event& event) {
  if (!m.handler.run_in_progress) return false;
  m.handler.held.push_back({routine, window, event});
  return true;
}

void run_guarded(Machine& m) {
  HandlerState& h = m.handler;
  h.run_in_progress = true;
  engine::run_script(m);
  h.run_in_progress = false;
  if (m.run.error_flag || m.run.failure_reported) h.a_run_failed = true;
  deliver_held(m);
}

void run_subroutine_at(Machine& m, int bound_line) {
  m.run.start_line = bound_line + 1;
  if (m.run.wait_reached) run_guarded(m);
}

void close_script_window(Machine& m) {
  const WindowHandle window = m.script_window.window;
  m.layer.close_window(window);
  m.run.keep_running = false;
  m.run.script_window_open = false;
  m.script_window = window::ScriptWindow{};
  m.run.start_line = 0;
  m.run.current_line = 0;
  m.run.line_count = 0;
  m.run.gosub_target.clear();
  m.words.clear();
  m.run.error_flag = false;
  if (m.handler.timer.on) {
    m.layer.stop_timer(window, script_timer_id);
    m.handler.timer.on = false;
  }
}

}  // namespace tarn::events
