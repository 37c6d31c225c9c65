#include "host/startup.h"

#include "engine/dispatch.h"
#include "engine/machine.h"

namespace tarn::host {

std::string script_text(std::string_view payload) {
  const std::size_t zero = payload.find('\0');
  if (zero != std::string_view::npos) payload = payload.substr(0, zero);
  return std::string(payload.substr(0, max_script_characters));
}

void run_program(Machine& m, const std::string& text) {
  m.layer.set_source_text(text);
  m.run.start_line = 0;
  engine::run_script(m);
  if (m.run.wait_reached) m.run.start_line = m.run.current_line + 1;
  do {
    if (!m.layer.wait()) break;
  } while (m.run.keep_running);
  // The program is over: nothing a script wrote may be lost.
  m.layer.close_all_files();
}

bool ended_in_failure(const Machine& m) { return m.run.failure_reported || m.run.error_flag; }

}  // namespace tarn::host
