/*
 * Turns argument words into values and stores results into variables. The four helpers that can
 * fail do so alike: they pass the caller's message and the word to fail_named, then return
 * nullopt, nullptr or false, so a statement only has to return.
 */
#include "events/control_words.h"

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"

namespace tarn::events {

std::optional<std::int32_t> integer_word(Machine& m, std::string_view word, VarRule rule,
                                         std::string_view not_found) {
  const data::NumberWord n = data::resolve_number_word(m, word, data::digit_starters);
  switch (n.kind) {
    case data::NumberWord::Kind::literal:
      // The rule is not consulted here: with VarRule::round the word 3.5 gives 3, while a variable
      // holding 3.5 gives 4.
      return data::truncate_to_int(n.value);
    case data::NumberWord::Kind::variable:
      return rule == VarRule::round ? data::round_to_int(n.value) : data::truncate_to_int(n.value);
    case data::NumberWord::Kind::undeclared:
    case data::NumberWord::Kind::none:
      break;
  }
  engine::fail_named(m, not_found, word);
  return std::nullopt;
}

const std::string* string_word(Machine& m, std::string_view word, std::string_view not_found) {
  const std::string* s = data::find_string(m, word);
  if (!s) engine::fail_named(m, not_found, word);
  return s;
}

bool store_number_word(Machine& m, std::string_view word, double value, std::string_view not_found) {
  if (data::store_number(m, word, value)) return true;
  engine::fail_named(m, not_found, word);
  return false;
}

bool store_string_word(Machine& m, std::string_view word, std::string_view text, std::string_view not_found) {
  if (data::store_string(m, word, text)) return true;
  engine::fail_named(m, not_found, word);
  return false;
}

// Clears error_flag alone; failure_reported stays set, so a message already shown still ends the
// line.
void succeed(Machine& m) { m.run.error_flag = false; }

}  // namespace tarn::events
