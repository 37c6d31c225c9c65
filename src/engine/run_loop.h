// The run loop: fetch, split and dispatch, line after line.
#pragma once

#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::engine {

// The single-line IF: the executing line's statement becomes text, which
// the run loop dispatches next on the same line.
void rewrite_statement(Machine& m, std::string_view text);

// Runs lines from StartLine until the text ends or a statement ends the run.
void run_script(Machine& m);

}  // namespace tarn::engine
