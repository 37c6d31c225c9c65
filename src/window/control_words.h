// How the control statements read their id and number words. Each statement
// says whether a literal or a name is truncated or rounded, and what an
// undeclared name does; these helpers read the word and leave that to it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/numbers.h"

namespace tarn {
struct Machine;
}

namespace tarn::window {

enum class Rounding { truncate, round };

struct IdWord {
  data::NumberWord::Kind kind = data::NumberWord::Kind::none;
  std::int32_t value = 0;  // 0 unless a literal or a declared name
};

// A literal (first character one of starters) or a number variable, made an
// integer by the rule given for each. A failed lookup is no failure by
// itself: the error flag it set is cleared, and kind says undeclared.
IdWord read_number_word(Machine& m, std::string_view word, Rounding literal, Rounding name,
                        std::string_view starters = data::digit_starters);

// Position and size words 1..4 after first: a literal truncated, a name
// rounded (0 when undeclared); a word that is neither leaves its field as
// it was. False when no word resolved.
bool read_rectangle(Machine& m, int first, const std::array<std::int32_t*, 4>& fields);

}  // namespace tarn::window

namespace tarn::window {

struct FontFlagWord {
  std::string_view word;
  unsigned style;
};

// The font flag words, for the authoring tools.
std::span<const FontFlagWord> font_flag_words();

// A font flag word: "0" plain, "<ITALIC>", "<UNDERLINE>", exactly; false for
// any other word.
bool font_flag_style(std::string_view word, unsigned& style);

// A face name is cut to the 31 characters a font record holds.
constexpr std::size_t face_field = 31;

}  // namespace tarn::window
