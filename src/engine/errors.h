// The one failure path of statements.
#pragma once

#include <string>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::engine {

// Shows ErrorText with ",line: N" under the caption "Error", closes the script
// window and ends the program's message loop. Does not set the error flag.
void report_error(Machine& m);

// A statement's failure: ErrorText = text, report_error, error flag set.
void fail(Machine& m, std::string_view text);
// The same with a name appended in apostrophes: text'name'.
void fail_named(Machine& m, std::string_view text, std::string_view name);

// STOP: ends the program through the failure path.
void st_stop(Machine& m);

}  // namespace tarn::engine
