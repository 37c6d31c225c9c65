// How texts and words become numbers, and numbers become integers.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {
struct Machine;
}

namespace tarn::data {

// Leading blanks/tabs, optional "-", digits, optional "." and digits; stops at
// the first other character. No exponent, no "+", no hexadecimal.
double number_from_text(std::string_view text);

// Toward zero / to nearest with halves to even. Values outside the 32-bit
// range are clamped to it; NaN gives 0.
std::int32_t truncate_to_int(double x);
std::int32_t round_to_int(double x);

constexpr std::string_view digit_starters = "0123456789";
constexpr std::string_view signed_starters = "0123456789.-";

bool is_name_starter(char c);

struct NumberWord {
  enum class Kind { literal, variable, undeclared, none };
  Kind kind = Kind::none;
  double value = 0;  // a literal's double, a variable's float, else 0

  bool has_value() const { return kind != Kind::none; }
};

// The argument rule of the language: by the first character of the word, a
// literal (one of starters), a number variable (letter or "@"), or nothing.
// An undeclared name leaves the error flag set, as every failed lookup does.
NumberWord resolve_number_word(Machine& m, std::string_view word,
                               std::string_view starters = digit_starters);

}  // namespace tarn::data
