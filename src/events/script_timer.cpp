// The script timer: window timer 1 of the script window.
#include "data/numbers.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "events/statements.h"
#include "events/script_window_handler.h"

namespace tarn::events {

namespace {
constexpr std::int32_t default_interval = 1000;
}

// TIMERON [interval]
// A running timer keeps its interval; the word is a literal only.
void st_timeron(Machine& m) {
  ScriptTimer& timer = events::handler(m).timer;
  if (timer.on) return;
  const std::string& word = m.word(1);
  timer.interval = word.empty() ? default_interval : data::round_to_int(data::number_from_text(word));
  m.layer.windows.start_timer(m.run.script_window, script_timer_id, timer.interval);
  timer.on = true;
}

// TIMEROFF
void st_timeroff(Machine& m) {
  ScriptTimer& timer = events::handler(m).timer;
  if (!timer.on) return;
  m.layer.windows.stop_timer(m.run.script_window, script_timer_id);
  timer.on = false;
}

}  // namespace tarn::events
