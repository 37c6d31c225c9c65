#include "platform/headless/controls/row_order.h"

namespace tarn::platform::headless {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Hyphens and apostrophes count only between texts otherwise equal.
bool is_ignored(char c) { return c == '-' || c == '\''; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Punctuation and other signs first (in code order), then digits, then
// letters without their case, then the characters from 128 up.
int weight(char ch) {
  const auto c = static_cast<unsigned char>(lower(ch));
  if (is_letter(ch)) return 0x300 + c;
  if (is_digit(ch)) return 0x200 + c;
  if (c >= 0x80) return 0x400 + c;
  return 0x100 + c;
}
int weight_with_hyphens(char c) { return is_ignored(c) ? 0x500 : weight(c); }
// Lower case before upper case.
int case_weight(char c) { return (c >= 'A' && c <= 'Z') ? 1 : 0; }

int compare_by(std::string_view a, std::string_view b, bool skip_ignored, int (*key)(char)) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    if (skip_ignored) {
      while (i < a.size() && is_ignored(a[i])) ++i;
      while (j < b.size() && is_ignored(b[j])) ++j;
    }
    const bool a_done = i == a.size();
    const bool b_done = j == b.size();
    if (a_done || b_done) return a_done == b_done ? 0 : (a_done ? -1 : 1);
    if (const int d = key(a[i]) - key(b[j]); d != 0) return d;
    ++i;
    ++j;
  }
}

}  // namespace

// As the system's word sort orders ASCII texts: by letters without case,
// then by hyphens and apostrophes, then lower case first ("ab" < "a-b",
// "apple" < "Apple"), as Wine orders a sorted list box.
int compare_rows(std::string_view a, std::string_view b) {
  if (const int d = compare_by(a, b, true, weight); d != 0) return d;
  if (const int d = compare_by(a, b, false, weight_with_hyphens); d != 0) return d;
  return compare_by(a, b, false, case_weight);
}

}  // namespace tarn::platform::headless
