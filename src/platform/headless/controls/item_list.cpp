/*
 * Finds the insertion place in a sorted list by binary search over a three-stage comparison. Each
 * later stage only breaks ties of the one before: first without hyphens and apostrophes, then with
 * them, then by case.
 */
#include "platform/headless/controls/item_list.h"

#include <algorithm>
#include <compare>

namespace tarn::platform::headless {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ignored(char c) { return c == '-' || c == '\''; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Symbols first in their code order, then digits, then letters.
int weight(char c) {
  // The unsigned cast keeps bytes above 127 from going negative; codes stay below 0x100, so the
  // three groups cannot overlap.
  const int code = static_cast<unsigned char>(lower(c));
  if (is_letter(c)) return 0x200 + code;
  if (is_digit(c)) return 0x100 + code;
  return code;
}

std::weak_ordering compare_by(std::string_view a, std::string_view b, bool skip_ignored,
                              int (*key)(char)) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    if (skip_ignored) {
      while (i < a.size() && is_ignored(a[i])) ++i;
      while (j < b.size() && is_ignored(b[j])) ++j;
    }
    // The text that runs out first sorts first: "ab" against "abc" compares 0 with 1 left over.
    if (i == a.size() || j == b.size()) return (a.size() - i) <=> (b.size() - j);
    if (const auto c = key(a[i]) <=> key(b[j]); c != 0) return c;
    ++i;
    ++j;
  }
}

// 0x400 lies above every weight, so "coop" goes before "co-op", which tied with it in the first
// pass.
int hyphen_key(char c) { return is_ignored(c) ? 0x400 : weight(c); }
// Lower case before upper case.
int case_key(char c) { return (c >= 'A' && c <= 'Z') ? 1 : 0; }

std::weak_ordering word_sort(std::string_view a, std::string_view b) {
  if (const auto c = compare_by(a, b, true, weight); c != 0) return c;
  if (const auto c = compare_by(a, b, false, hyphen_key); c != 0) return c;
  return compare_by(a, b, false, case_key);
}

}  // namespace

int sorted_position(const std::vector<std::string>& items, std::string_view text) {
  // The search holds only if items already follow this same order.
  const auto at = std::lower_bound(items.begin(), items.end(), text, [](const std::string& item, std::string_view t) {
    return word_sort(item, t) < 0;
  });
  return static_cast<int>(at - items.begin());
}

}  // namespace tarn::platform::headless
