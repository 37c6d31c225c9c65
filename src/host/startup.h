// Running a loaded script the way the runner does: main part, WAIT, events.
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

// Puts the text into the SourceEditor, runs the main part, then serves window
// messages while the program keeps running. The first pass always happens.
void run_program(Machine& m, const std::string& text);

// How the program ended: a failure was reported, or a run ended on a failed
// lookup without a message.
bool ended_in_failure(const Machine& m);

}  // namespace tarn::host
