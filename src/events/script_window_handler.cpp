#include "events/script_window_handler.h"

#include "engine/run_loop.h"
#include "engine/machine.h"
#include "events/scroll_update.h"
#include "window/script_window.h"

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

// The one loop that delivers held events. A run started by a delivered
// event returns here, and what it held waits its turn in the queue, so a
// subroutine that causes its own event repeats without nesting.
void deliver_held(Machine& m) {
  HandlerState& h = events::handler(m);
  if (h.delivering) return;
  h.delivering = true;
  while (!h.held.empty() && !h.run_in_progress) {
    const HeldEvent e = h.held.front();
    h.held.pop_front();
    h.delivering_before_wait = e.before_wait;
    h.delivering_chain = e.chain;
    e.routine(m, e.window, e.event);
    h.delivering_before_wait = false;
  }
  h.delivering_chain = 0;
  h.delivering = false;
}

// The notification codes that run a control's subroutine: a click, a double
// click in a list or combo box, and Enter in an edit control that reports it.
bool runs_control_line(int code) {
  namespace n = platform::notify_code;
  return code == n::clicked || code == n::list_double_click || code == n::enter_pressed;
}

void on_control_notify(Machine& m, WindowHandle window, const Event& e) {
  if (!runs_control_line(e.notify_code)) return;
  if (e.control_id < first_bound_control || e.control_id > last_bound_control) return;
  const std::int32_t line = events::handler(m).bindings.control_lines[static_cast<std::size_t>(e.control_id)];
  if (line == 0) return;
  // Key bindings keep working after a click.
  m.layer.windows.set_focus(window, 0);
  run_subroutine_at(m, line);
}

void on_menu_pick(Machine& m, const Event& e) {
  if (e.menu_id < first_bound_menu || e.menu_id > last_bound_menu) return;
  const std::int32_t line = events::handler(m).bindings.menu_lines[static_cast<std::size_t>(e.menu_id)];
  if (line != 0) run_subroutine_at(m, line);
}

// Before a scroll subroutine runs, and with none bound: the scroll-bar
// control the event came from moves, then the window's own bar of the
// direction, as the window system does not move either by itself.
void move_scroll_bars(Machine& m, WindowHandle window, const Event& e, platform::Bar bar) {
  if (e.control_id >= first_bound_control && e.control_id <= last_bound_control) {
    if (platform::ScrollBar* control = m.layer.controls.scroll_bar(window, e.control_id)) {
      if (const auto p = control_position_after(e.code, control->position(), e.track_position)) {
        control->set_position(*p);
      }
    }
  }
  if (platform::ScrollBar* own = m.layer.controls.window_scroll_bar(window, bar)) {
    if (const auto p = window_bar_position_after(e.code, own->position(), e.position)) own->set_position(*p);
  }
}

void run_if_bound(Machine& m, const Binding& b) {
  if (b.bound) run_subroutine_at(m, b.line);
}

void on_key_down(Machine& m, const Event& e) {
  if (const auto key = key_index_of_code(e.code)) run_if_bound(m, events::handler(m).bindings.keys[static_cast<std::size_t>(*key)]);
}

// The kinds whose subroutine is a plain binding, with nothing done before.
struct PlainKind {
  int kind;
  Binding EventBindings::*binding;
};
constexpr PlainKind plain_kinds[] = {
    {kind::mouse_move, &EventBindings::mouse_move}, {kind::left_down, &EventBindings::left_down},
    {kind::left_up, &EventBindings::left_up},       {kind::right_down, &EventBindings::right_down},
    {kind::right_up, &EventBindings::right_up},     {kind::size_change, &EventBindings::size},
};

void dispatch(Machine& m, WindowHandle window, const Event& e) {
  EventBindings& b = events::handler(m).bindings;
  switch (e.kind) {
    case kind::close_request: close_script_window(m); return;
    case kind::control_notify: on_control_notify(m, window, e); return;
    case kind::menu_pick: on_menu_pick(m, e); return;
    case kind::hscroll:
      move_scroll_bars(m, window, e, platform::Bar::horizontal);
      run_if_bound(m, b.hscroll);
      return;
    case kind::vscroll:
      move_scroll_bars(m, window, e, platform::Bar::vertical);
      run_if_bound(m, b.vscroll);
      return;
    case kind::timer:
      if (events::handler(m).timer.on) run_if_bound(m, b.timer);
      return;
    case kind::key_down: on_key_down(m, e); return;
    default: break;
  }
  for (const PlainKind& p : plain_kinds) {
    if (p.kind == e.kind) return run_if_bound(m, b.*p.binding);
  }
}

}  // namespace

void script_window_handler(Machine& m, WindowHandle window, const Event& event) {
  if (event.kind == kind::create) {
    m.layer.windows.centre_window(window);
    return;
  }
  if (!acts_on(event.kind)) return;
  if (hold_during_run(m, &script_window_handler, window, event)) return;
  // A held event may outlive its window (a failure closed it meanwhile).
  if (window != m.run.script_window || !m.layer.windows.window_exists(window)) return;
  dispatch(m, window, event);
}

platform::Handler script_window_routine(Machine& m) {
  return [&m](WindowHandle window, const Event& event) { script_window_handler(m, window, event); };
}

// The window system keeps at most one timer tick and one mouse move pending
// for a window, however long its queue waits; held events do the same, so a
// long box does not leave a burst of ticks behind it.
namespace {
bool coalesces(int k) { return k == kind::timer || k == kind::mouse_move; }
}  // namespace

bool hold_during_run(Machine& m, EventRoutine routine, WindowHandle window, const Event& event) {
  HandlerState& state = events::handler(m);
  if (!state.run_in_progress) return false;
  if (coalesces(event.kind)) {
    for (HeldEvent& h : state.held) {
      if (h.routine == routine && h.window == window && h.event.kind == event.kind) {
        h.event = event;  // a move goes to where the mouse is now
        return true;
      }
    }
  }
  const int chain = state.delivering ? state.delivering_chain + 1 : 0;
  if (chain > max_held_chain) {
    ++state.dropped_held;
    return true;
  }
  state.held.push_back({routine, window, event, !m.run.wait_reached, chain});
  return true;
}

void run_guarded(Machine& m) {
  HandlerState& h = events::handler(m);
  h.run_in_progress = true;
  engine::run_script(m);
  h.run_in_progress = false;
  if (m.run.error_flag || m.run.failure_reported) h.a_run_failed = true;
  deliver_held(m);
}

void run_subroutine_at(Machine& m, int bound_line) {
  m.run.start_line = bound_line + 1;
  if (m.run.wait_reached && !events::handler(m).delivering_before_wait) run_guarded(m);
}

void close_script_window(Machine& m) {
  const WindowHandle window = m.run.script_window;
  m.layer.windows.close_window(window);
  m.run.keep_running = false;
  m.run.script_window_open = false;
  window::script_window(m) = window::ScriptWindow{};
  m.run.script_window = platform::no_window;
  m.run.reset_for_new_run();
  m.words.clear();
  if (events::handler(m).timer.on) {
    m.layer.windows.stop_timer(window, script_timer_id);
    events::handler(m).timer.on = false;
  }
}

}  // namespace tarn::events
