/*
 * Ends a script on an error or STOP: the text goes into the run state, report_error shows it and
 * closes the script window, and the flags set here make run_script return after the statement.
 */
#include "engine/errors.h"

#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

void report_error(Machine& m) {
  m.run.last_failure = {m.run.current_line + 1, m.run.error_text};
  const std::string message = m.run.error_text + ",line: " + std::to_string(m.run.last_failure.line);
  m.layer.dialogs.message_box(platform::no_window, message, "Error", 0);
  if (m.run.script_window_open) m.layer.windows.close_window(m.run.script_window);
  m.run.keep_running = false;
  m.run.failure_reported = true;
}

void fail(Machine& m, std::string_view text) {
  // Stored first, because report_error builds its message from error_text.
  m.run.error_text.assign(text);
  report_error(m);
  m.run.error_flag = true;
}

void fail_named(Machine& m, std::string_view text, std::string_view name) {
  std::string message(text);
  message += '\'';
  message += name;
  message += '\'';
  fail(m, message);
}

// STOP [ignored words]
void st_stop(Machine& m) {
  m.run.error_flag = true;
  m.run.error_text = "Message:Program STOP!";
  report_error(m);
}

}  // namespace tarn::engine
