#include "data/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/data_state.h"
#include "engine/machine.h"

namespace tarn::data {

namespace {

// Every float with a fraction is below 2^23 and a multiple of 2^-149, so this
// many fraction digits write it exactly.
constexpr int exact_fraction_digits = 149;

// Adds one unit in the last place of a string of decimal digits.
void increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string format_number(float x, int decimals) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x > 0 ? " Infinity" : " -Infinity";
  char buffer[200];
  if (x == std::trunc(x)) {
    if (x == 0) return " 0";  // no sign for -0
    // Most whole numbers fit an integer, whose digits are quicker to write.
    if (std::fabs(x) < 0x1p62f) {
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(x));
      std::string out(1, ' ');
      return out.append(buffer, end.ptr);
    }
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(x), std::chars_format::fixed, 0);
    std::string out(1, ' ');  // appended: GCC 12 at -O3 warns falsely about " " + ...
    return out.append(buffer, end.ptr);
  }
  const int digits = decimals < 0 ? 6 : std::min(decimals, max_decimals);
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(x)),
                                 std::chars_format::fixed, exact_fraction_digits);
  const std::string_view exact(buffer, static_cast<std::size_t>(end.ptr - buffer));
  const std::size_t point = exact.find('.');
  const auto kept = point + 1 + static_cast<std::size_t>(digits);
  std::string number(exact.substr(0, point));
  number.append(exact.substr(point + 1, static_cast<std::size_t>(digits)));
  // The exact expansion decides: a 5 or more in the next place rounds up, so
  // an exact half goes away from zero.
  if (exact[kept] >= '5') increment(number);
  std::string out = x < 0 ? " -" : " ";
  const std::size_t whole = number.size() - static_cast<std::size_t>(digits);
  out.append(number, 0, whole);
  if (digits > 0) {
    out += '.';
    out.append(number, whole, std::string::npos);
  }
  return out;
}

std::string format_number(const Machine& m, float x) { return format_number(x, data::state(m).decimals); }

}  // namespace tarn::data
