/*
 * Reads a drawing statement's number word as a float and packs three components into one colour
 * value. Only an undeclared name makes the read fail, and reporting that is left to the caller.
 */
#include "window/drawing_words.h"

#include "data/numbers.h"

namespace tarn::window {

bool read_number_word(Machine& m, std::string_view word, std::string_view starters, float& value) {
  const data::NumberWord n = data::resolve_number_word(m, word, starters);
  switch (n.kind) {
    case data::NumberWord::Kind::literal:
    case data::NumberWord::Kind::variable:
      value = static_cast<float>(n.value);
      return true;
    case data::NumberWord::Kind::undeclared:
      return false;
    case data::NumberWord::Kind::none:
      break;
  }
  value = 0;
  return true;
}

std::uint32_t colour_of(float red, float green, float blue) {
  std::int64_t sum = 0;
  std::int64_t scale = 1;
  for (const float c : {red, green, blue}) {
    const std::int64_t v = data::truncate_to_int(c);
    // Components 300, 0, 0 sum to 0x12C: red 44, green 1.
    sum += (v < 0 ? 0 : v) * scale;
    scale *= 256;
  }
  return static_cast<std::uint32_t>(sum) & 0xFFFFFFu;
}

}  // namespace tarn::window
