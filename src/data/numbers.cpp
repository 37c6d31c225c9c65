/*
 * Turns statement words into numbers, and numbers into 32-bit integers. resolve_number_word picks
 * by a word's first character: number_from_text parses a literal and leaves the error flag alone,
 * while a name goes through find_number, which sets or clears it. Both integer conversions round
 * first, then share one clamp.
 */
#include "data/numbers.h"

#include <cmath>
#include <limits>

#include "data/variables.h"
#include "engine/machine.h"

namespace tarn::data {

double number_from_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  double value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 10;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Each digit is divided by its own power of ten: "2.75" adds 7/10, then 5/100.
      value += (text[i] - '0') / scale;
      scale *= 10;
      ++i;
    }
  }
  return negative ? -value : value;
}

namespace {
std::int32_t clamp_to_int(double x) {
  // NaN compares false with both limits, so it must leave before the cast, which is undefined for
  // it.
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}
}  // namespace

std::int32_t truncate_to_int(double x) { return clamp_to_int(std::trunc(x)); }

// nearbyint uses the current rounding mode, which is to nearest, halves to even.
std::int32_t round_to_int(double x) { return clamp_to_int(std::nearbyint(x)); }

bool is_name_starter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@';
}

NumberWord resolve_number_word(Machine& m, std::string_view word, std::string_view starters) {
  NumberWord r;
  if (word.empty()) return r;
  const char c = word.front();
  if (starters.find(c) != std::string_view::npos) {
    r.kind = NumberWord::Kind::literal;
    r.value = number_from_text(word);
  } else if (is_name_starter(c)) {
    if (const float* v = find_number(m, word)) {
      r.kind = NumberWord::Kind::variable;
      r.value = *v;
    } else {
      // value stays 0 and has_value() is true here, so only kind tells this from a real 0.
      r.kind = NumberWord::Kind::undeclared;
    }
  }
  return r;
}

}  // namespace tarn::data
