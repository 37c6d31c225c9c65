#include "platform/headless/controls/row_order.h"

namespace tarn::platform::headless {

namespace {

// Punctuation and other signs first (in code order), then digits, then
// letters without their case, then the characters from 128 up.
int weight(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return 0x300 + (c - 'a');
  if (c >= 'A' && c <= 'Z') return 0x300 + (c - 'A');
  if (c >= '0' && c <= '9') return 0x200 + (c - '0');
  if (c >= 0x80) return 0x400 + c;
  return 0x100 + c;
}

}  // namespace

int compare_rows(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int d = weight(a[i]) - weight(b[i]);
    if (d != 0) return d;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::size_t sorted_position(const std::vector<std::string>& rows, std::string_view text) {
  std::size_t i = 0;
  while (i < rows.size() && compare_rows(rows[i], text) < 0) ++i;
  return i;
}

}  // namespace tarn::platform::headless
