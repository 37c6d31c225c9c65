// The keyword table and the run loop.
#pragma once

#include <span>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::engine {

using Statement = void (*)(Machine&);

struct Keyword {
  std::string_view text;
  Statement run;
  bool needs_window;  // the window guard: "Error:Window is not open!"
};

// The 78 keywords in the order the dispatcher compares them.
std::span<const Keyword> keyword_table();

// The entry whose text equals the upper-cased command word, or nullptr.
const Keyword* find_keyword(std::string_view command_word);

// fetch_line: get_line, clean, store in the line's slot.
void fetch_line(Machine& m, int index);
void split_words(Machine& m, int index);

// Runs lines from StartLine until the text ends or a statement ends the run.
void run_script(Machine& m);

// Until a statement is built it fails plainly, naming itself.
void not_built(Machine& m, std::string_view keyword);

}  // namespace tarn::engine
