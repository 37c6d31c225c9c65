// Starting the program the way the runner does: the host window with its
// SourceEditor, the script, the main part, WAIT, then the window's events
// until the script window closes or a failure ends the program.
#pragma once

#include <string>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::host {

constexpr std::size_t max_script_characters = 32767;

// The script text carried by a payload: up to its first zero byte, and no
// more than the runner's script buffer holds.
std::string script_text(std::string_view payload);

// The runner: the script appended to the program's own file.
void run_runner(Machine& m);

// tarn run and the tests: the same start with the script given.
void run_program(Machine& m, const std::string& text);

// run_program in its two halves, for tests that look at the program between
// them: the host window, the script and its main part up to WAIT; then the
// events until the program ends, and the host window closed.
void start_program(Machine& m, const std::string& text);
void serve_events(Machine& m);

// How the program ended: a failure was reported, or a run ended on a failed
// lookup without a message.
bool ended_in_failure(const Machine& m);

}  // namespace tarn::host
