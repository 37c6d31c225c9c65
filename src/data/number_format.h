// format_number: a number as the language writes it, always after one blank.
#pragma once

#include <string>

namespace tarn {
struct Machine;
}

namespace tarn::data {

// A whole number in decimal ( 5, -12, every digit of a large one); otherwise
// fixed-point with decimals fraction digits (6 when decimals is negative),
// halves rounded away from zero. Infinities and not-a-number are written
// " Infinity", " -Infinity" and " NaN".
std::string format_number(float x, int decimals);

// With the fraction digits SETDECIMALS set.
std::string format_number(const Machine& m, float x);

}  // namespace tarn::data
