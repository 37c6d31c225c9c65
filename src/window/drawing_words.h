// How drawing and printing statements read their number words, and how
// three components make a colour.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::window {

// Coordinates and FRONTCOLOR's components: a literal may carry a sign.
constexpr std::string_view coordinate_starters = "0123456789.-";
// Components after "RGB" in LINE and RECT: a literal has no sign.
constexpr std::string_view unsigned_starters = "0123456789.";

// A word by its first character: a literal of starters (its value in single
// precision), the value of a number variable (letter or "@"), or 0 for any
// other word. False, with value untouched, for a name that is not declared.
bool read_number_word(Machine& m, std::string_view word, std::string_view starters, float& value);

// red + 256 green + 65536 blue from truncated components, carrying into the
// next component above 255; a component below zero gives none of its colour,
// and the byte above blue, which Windows reads as a kind of colour, stays 0.
std::uint32_t colour_of(float red, float green, float blue);

}  // namespace tarn::window
