/*
 * Turns the words of a control statement into integers and looks up font flag words.
 * read_rectangle calls read_number_word once for each of its four fields; neither reports an error
 * itself, so what counts as a failure is the calling statement's decision.
 */
#include "window/control_words.h"

#include "engine/machine.h"

namespace tarn::window {

IdWord read_number_word(Machine& m, std::string_view word, Rounding literal, Rounding name,
                        std::string_view starters) {
  const data::NumberWord n = data::resolve_number_word(m, word, starters);
  IdWord r{n.kind, 0};
  if (n.kind == data::NumberWord::Kind::literal) {
    // With literal = truncate and name = round, the word 10.7 gives 10, while a variable holding
    // 10.7 gives 11.
    r.value = literal == Rounding::truncate ? data::truncate_to_int(n.value) : data::round_to_int(n.value);
  } else if (n.kind == data::NumberWord::Kind::variable) {
    r.value = name == Rounding::truncate ? data::truncate_to_int(n.value) : data::round_to_int(n.value);
  }
  // Cleared whatever the kind, so a caller can tell an undeclared name only by kind.
  m.run.error_flag = false;
  return r;
}

bool read_rectangle(Machine& m, int first, const std::array<std::int32_t*, 4>& fields) {
  bool resolved = false;
  for (int k = 0; k < 4; ++k) {
    const IdWord n = read_number_word(m, m.word(first + k), Rounding::truncate, Rounding::round);
    // An undeclared name passes this test: it writes 0 and counts as resolved.
    if (n.kind == data::NumberWord::Kind::none) continue;
    *fields[static_cast<std::size_t>(k)] = n.value;
    resolved = true;
  }
  return resolved;
}

}  // namespace tarn::window

namespace tarn::window {

namespace {

constexpr FontFlagWord flags[] = {
    {"0", 0},
    {"<ITALIC>", platform::font_style::italic},
    {"<UNDERLINE>", platform::font_style::underline},
};

}  // namespace

std::span<const FontFlagWord> font_flag_words() { return flags; }

bool font_flag_style(std::string_view word, unsigned& style) {
  for (const FontFlagWord& f : flags) {
    if (f.word == word) {
      style = f.style;
      return true;
    }
  }
  return false;
}

}  // namespace tarn::window
