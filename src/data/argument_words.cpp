/*
 * Turns the words of a statement into integers, coordinates, colours and strings, and writes
 * results back to script variables. Number words are read through resolve_number_word, whose kind
 * decides what follows. The quiet readers clear the error flag and leave an undeclared name to the
 * caller, while the reported ones raise the failure themselves, so their caller only has to
 * return.
 */
#include "data/argument_words.h"

#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "platform/layer_types.h"

namespace tarn::data {

namespace {

std::int32_t made_integer(double value, Rounding rule) {
  return rule == Rounding::truncate ? truncate_to_int(value) : round_to_int(value);
}

}  // namespace

QuietInteger quiet_integer_word(Machine& m, std::string_view word, Rounding literal, Rounding name,
                                std::string_view starters) {
  const NumberWord n = resolve_number_word(m, word, starters);
  QuietInteger r{n.kind, 0};
  if (n.kind == NumberWord::Kind::literal) {
    r.value = made_integer(n.value, literal);
  } else if (n.kind == NumberWord::Kind::variable) {
    r.value = made_integer(n.value, name);
  }
  // Cleared on success too, so a flag raised before the call is lost; a caller that must fail does
  // so afterwards.
  m.run.error_flag = false;
  return r;
}

bool read_rectangle(Machine& m, int first, const std::array<std::int32_t*, 4>& fields) {
  bool resolved = false;
  for (int k = 0; k < 4; ++k) {
    const QuietInteger n = quiet_integer_word(m, m.word(first + k), Rounding::truncate, Rounding::round);
    // Only kind none keeps its field. Words 10, empty, an undeclared name and 20 give 10,
    // unchanged, 0 and 20, and the result is true.
    if (n.kind == NumberWord::Kind::none) continue;
    *fields[static_cast<std::size_t>(k)] = n.value;
    resolved = true;
  }
  return resolved;
}

std::optional<std::int32_t> reported_integer_word(Machine& m, std::string_view word, Rounding name,
                                                  std::string_view not_found) {
  const NumberWord n = resolve_number_word(m, word, digit_starters);
  switch (n.kind) {
    case NumberWord::Kind::literal:
      // The name rule does not reach literals: under Rounding::round the literal 2.7 gives 2, but
      // a variable holding 2.7 gives 3.
      return truncate_to_int(n.value);
    case NumberWord::Kind::variable:
      return made_integer(n.value, name);
    case NumberWord::Kind::undeclared:
    case NumberWord::Kind::none:
      break;
  }
  engine::fail_named(m, not_found, word);
  return std::nullopt;
}

const std::string* reported_string_word(Machine& m, std::string_view word, std::string_view not_found) {
  const std::string* s = find_string(m, word);
  if (!s) engine::fail_named(m, not_found, word);
  return s;
}

bool store_number_word(Machine& m, std::string_view word, double value, std::string_view not_found) {
  if (store_number(m, word, value)) return true;
  engine::fail_named(m, not_found, word);
  return false;
}

bool store_string_word(Machine& m, std::string_view word, std::string_view text, std::string_view not_found) {
  if (store_string(m, word, text)) return true;
  engine::fail_named(m, not_found, word);
  return false;
}

// Statements such as st_getline raise the flag before reading their first word, so this call
// belongs at the end, once nothing can fail any more.
void succeed(Machine& m) { m.run.error_flag = false; }

bool coordinate_word(Machine& m, std::string_view word, std::string_view starters, float& value) {
  const NumberWord n = resolve_number_word(m, word, starters);
  switch (n.kind) {
    case NumberWord::Kind::literal:
    case NumberWord::Kind::variable:
      // A float holds 24 significant bits, so 16777217 becomes 16777216.
      value = static_cast<float>(n.value);
      return true;
    case NumberWord::Kind::undeclared:
      return false;
    case NumberWord::Kind::none:
      break;
  }
  value = 0;
  return true;
}

std::uint32_t colour_of(float red, float green, float blue) {
  std::int64_t sum = 0;
  std::int64_t scale = 1;
  for (const float c : {red, green, blue}) {
    const std::int64_t v = truncate_to_int(c);
    // Clamping before scaling keeps a negative component from borrowing from the others. Red 300
    // alone adds 300, which reads as red 44 and green 1.
    sum += (v < 0 ? 0 : v) * scale;
    scale *= 256;
  }
  return static_cast<std::uint32_t>(sum) & 0xFFFFFFu;
}

bool wrapped_colour_words(Machine& m, int first, std::uint32_t& colour) {
  std::int64_t sum = 0;
  std::int64_t scale = 1;
  for (int k = first; k < first + 3; ++k) {
    const QuietInteger c = quiet_integer_word(m, m.word(k), Rounding::truncate, Rounding::truncate, signed_starters);
    if (c.kind == NumberWord::Kind::undeclared) return false;
    sum += c.value * scale;
    scale *= 256;
  }
  // The sum can be negative, and the unsigned casts wrap it modulo 2^32: components -1, 0, 0 give
  // 0xFFFFFFFF. Blue 256 keeps bit 24 here, where colour_of masks it off.
  colour = static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum));
  return true;
}

namespace {

constexpr FontFlagWord font_flags[] = {
    {"0", 0},
    {"<ITALIC>", platform::font_style::italic},
    {"<UNDERLINE>", platform::font_style::underline},
};

}  // namespace

std::span<const FontFlagWord> font_flag_words() { return font_flags; }

// Writes style only on a match, so the caller's earlier value survives a false.
bool font_flag_style(std::string_view word, unsigned& style) {
  for (const FontFlagWord& f : font_flags) {
    if (f.word == word) {
      style = f.style;
      return true;
    }
  }
  return false;
}

}  // namespace tarn::data
