// How statements read their argument words: ids, indexes, sizes,
// coordinates, colour components and font flags. Each statement says whether
// a literal or a name is truncated or rounded and what an undeclared name
// does; these readers read the word and leave the rest to it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/numbers.h"

namespace tarn {
struct Machine;
}

namespace tarn::data {

// How a number becomes an integer: toward zero, or to nearest with halves to even.
enum class Rounding { truncate, round };

struct QuietInteger {
  NumberWord::Kind kind = NumberWord::Kind::none;
  std::int32_t value = 0;  // 0 unless a literal or a declared name
};

// A literal (first character one of starters) or a number variable, made an
// integer by the rule given for each. A failed lookup is no failure by
// itself: the error flag it set is cleared, and kind says undeclared.
QuietInteger quiet_integer_word(Machine& m, std::string_view word, Rounding literal, Rounding name,
                                std::string_view starters = digit_starters);

// Position and size words 1..4 after first: a literal truncated, a name
// rounded (0 when undeclared); a word that is neither leaves its field as
// it was. False when no word resolved.
bool read_rectangle(Machine& m, int first, const std::array<std::int32_t*, 4>& fields);

// The integer a number word gives: a literal truncated, a number variable as
// name says. A name that no number variable has, and a word that yields no
// number at all (empty, or another first character), are reported as
// not_found followed by the word in apostrophes; then nullopt.
std::optional<std::int32_t> reported_integer_word(Machine& m, std::string_view word, Rounding name,
                                                  std::string_view not_found);

// The text of the string variable named by word, or a reported failure
// not_found'word' (then nullptr).
const std::string* reported_string_word(Machine& m, std::string_view word, std::string_view not_found);

// Stores into the variable named by word, or reports not_found'word'.
bool store_number_word(Machine& m, std::string_view word, double value, std::string_view not_found);
bool store_string_word(Machine& m, std::string_view word, std::string_view text, std::string_view not_found);

// The statement ended well: the run goes on.
void succeed(Machine& m);

// Coordinates and FRONTCOLOR's components: a literal may carry a sign.
constexpr std::string_view coordinate_starters = "0123456789.-";
// Components after "RGB" in LINE and RECT: a literal has no sign.
constexpr std::string_view unsigned_starters = "0123456789.";

// A coordinate or component word by its first character: a literal of
// starters (its value in single precision), the value of a number variable
// (letter or "@"), or 0 for any other word. False, with value untouched, for
// a name that is not declared.
bool coordinate_word(Machine& m, std::string_view word, std::string_view starters, float& value);

// red + 256 green + 65536 blue from truncated components, carrying into the
// next component above 255; a component below zero gives none of its colour,
// and the byte above blue, which Windows reads as a kind of colour, stays 0.
std::uint32_t colour_of(float red, float green, float blue);

// Three colour words from first on: a literal (also with "." or "-" first) or
// a name, truncated; red + 256 green + 65536 blue without masking, wrapping
// as the 32-bit colour value does. False when a name is undeclared.
bool wrapped_colour_words(Machine& m, int first, std::uint32_t& colour);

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

}  // namespace tarn::data
