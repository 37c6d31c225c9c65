#include "host/startup.h"

#include "engine/machine.h"
#include "events/script_window_handler.h"
#include "host/host_window.h"
#include "host/payload.h"

namespace tarn::host {

namespace {

// The flags, and the host window with its settings. The variable store of a
// new machine is empty already; tests fill it before a run.
void prepare(Machine& m) {
  m.run.reset_for_new_run();
  m.run.wait_reached = false;
  m.run.keep_running = false;
  open_host_window(m);
  m.run.script_window_open = false;
  apply_host_settings(m);
}

// The program lives while its script window does. KeepRunning without a
// window (the window system refused to open it) would wait for ever.
// A stop request ends the wait for events as it ends a run.
bool serving(Machine& m) {
  if (engine::stop_requested(m.run)) {
    if (m.run.stopped_by == engine::StopCause::none) m.run.stopped_by = engine::StopCause::stop_request;
    return false;
  }
  return m.run.keep_running && m.layer.windows.window_exists(m.run.script_window);
}

// One pass at least; a pass that cannot end the wait must not block.
void message_loop(Machine& m) {
  if (!serving(m)) {
    if (m.run.stopped_by == engine::StopCause::none) m.layer.windows.dispatch_pending();
    return;
  }
  do {
    if (!m.layer.windows.wait()) break;
  } while (serving(m));
}

void run_main_part(Machine& m) {
  m.run.start_line = 0;
  events::run_guarded(m);
}

void after_main_part(Machine& m) {
  if (m.run.wait_reached) {
    m.run.start_line = m.run.current_line + 1;
    events::bind_events(m);
  }
}

void end_program(Machine& m) {
  message_loop(m);
  close_host_window(m);
  // The program is over: nothing a script wrote may be lost.
  m.layer.host.close_all_files();
}

}  // namespace

std::string script_text(std::string_view payload) {
  const std::size_t zero = payload.find('\0');
  if (zero != std::string_view::npos) payload = payload.substr(0, zero);
  return std::string(payload.substr(0, max_script_characters));
}

void run_runner(Machine& m) {
  prepare(m);
  const Payload payload = read_payload(m.layer.host, m.layer.host.program_path());
  switch (payload.status) {
    case Payload::Status::missing:
      m.layer.dialogs.message_box(platform::no_window, "Source code not exists-> " + std::to_string(payload.length),
                          "SOURCE SIZE", 0);
      close_host_window(m);
      m.layer.host.close_all_files();
      return;
    case Payload::Status::unreadable:
      after_main_part(m);
      end_program(m);
      return;
    case Payload::Status::loaded:
      m.layer.source.set_source_text(payload.text);
      run_main_part(m);
      after_main_part(m);
      end_program(m);
      return;
  }
}

void start_program(Machine& m, const std::string& text) {
  prepare(m);
  m.layer.source.set_source_text(script_text(text));
  run_main_part(m);
  after_main_part(m);
}

void serve_events(Machine& m) { end_program(m); }

void run_program(Machine& m, const std::string& text) {
  start_program(m, text);
  serve_events(m);
}

bool ended_in_failure(const Machine& m) {
  return m.run.failure_reported || m.run.error_flag || events::handler(m).a_run_failed;
}

}  // namespace tarn::host
