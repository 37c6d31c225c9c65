// The handler routine of the script window, and the rule that events never
// nest runs: an event that arrives while a run is in progress (a message box
// pumps messages) is held and delivered after that run returns.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/machine.h"
#include "events/bindings.h"
#include "platform/layer_types.h"

namespace tarn::events {

// The window timer of TIMERON always has this id.
constexpr int script_timer_id = 1;

struct ScriptTimer {
  bool on = false;
  std::int32_t interval = 0;
};

// A window routine of the interpreter (the script window's or the host's),
// with the event it is to receive later.
using EventRoutine = void (*)(Machine&, platform::WindowHandle, const platform::Event&);

struct HeldEvent {
  EventRoutine routine = nullptr;
  platform::WindowHandle window = platform::no_window;
  platform::Event event;
  // An event that arrived before WAIT runs no subroutine even when it is
  // delivered later, as it would have run none at once.
  bool before_wait = false;
  // How many held events led to this one: 0 for one that arrived during a
  // run the loop started, n + 1 for one held while event n was delivered.
  int chain = 0;
};

// A subroutine that causes the event it is bound to (a size subroutine
// that resizes) would otherwise chain for ever: past this depth a held
// event is dropped and counted.
constexpr int max_held_chain = 100;

// The handler's side of the machine.
struct HandlerState : engine::Part {
  bool run_in_progress = false;
  std::deque<HeldEvent> held;
  // Some run ended with the error flag set. Closing the window clears the
  // flag itself, and the program's exit status must still tell.
  bool a_run_failed = false;
  // Set while a held event from before WAIT is delivered.
  bool delivering_before_wait = false;
  // The loop that delivers held events is running, and the chain depth of
  // the event it is delivering; a run inside it holds, never delivers.
  bool delivering = false;
  int delivering_chain = 0;
  // Held events dropped for chaining deeper than max_held_chain.
  std::size_t dropped_held = 0;
  ScriptTimer timer;
  EventBindings bindings;
};

inline HandlerState& handler(Machine& m) { return m.part<HandlerState>(engine::PartSlot::events); }
inline const HandlerState& handler(const Machine& m) { return m.part<HandlerState>(engine::PartSlot::events); }

// script_window_handler(event): closes on a close request, centres on
// creation, and runs the subroutine bound to a notification, menu pick,
// scroll, mouse event, timer tick, size change or key; scroll events first
// move the scroll bars they came from.
void script_window_handler(Machine& m, platform::WindowHandle window, const platform::Event& event);

// The routine WIN hands to the window layer.
platform::Handler script_window_routine(Machine& m);

// While a run is in progress, keeps the event for later and says so.
bool hold_during_run(Machine& m, EventRoutine routine, platform::WindowHandle window,
                     const platform::Event& event);

// run_script from StartLine with the events of the run held, then delivers
// what was held, in order, by a loop: a run that a held event starts holds
// what it causes for that same loop, so runs never nest. Every run of the
// program goes through here.
void run_guarded(Machine& m);

// The run of a bound event: StartLine = the bound line + 1, and a run only
// once WAIT was reached.
void run_subroutine_at(Machine& m, int bound_line);

// The close event: closes the window, ends the program's wait, and resets
// what WIN and the runs left so that the script can start afresh.
void close_script_window(Machine& m);

}  // namespace tarn::events
