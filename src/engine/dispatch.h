// The keyword table and the run loop.
#pragma once

#include <span>
#include <string_view>

#include "engine/line_source.h"

namespace tarn {
struct Machine;
}

namespace tarn::engine {

struct Keyword {
  std::string_view text;
  Statement run;
  bool needs_window;  // the window guard: "Error:Window is not open!"
};

// The 78 keywords in the order the dispatcher compares them.
std::span<const Keyword> keyword_table();

// The entry whose text equals the upper-cased command word, or nullptr.
const Keyword* find_keyword(std::string_view command_word);

// The single-line IF: the executing line's statement becomes text, which
// the run loop dispatches next on the same line.
void rewrite_statement(Machine& m, std::string_view text);

// Runs lines from StartLine until the text ends or a statement ends the run.
void run_script(Machine& m);

// Until a statement is built it fails plainly, naming itself.
void not_built(Machine& m, std::string_view keyword);

}  // namespace tarn::engine
