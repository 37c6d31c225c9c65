// The blocks of a long list's rows: the same rows, in the same places, as
// one plain vector would hold, across many splits of its blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/headless/controls/row_list.h"
#include "platform/headless/controls/row_order.h"

namespace tarn::test {
namespace {

using platform::headless::compare_rows;
using platform::headless::RowList;

// The reference for sorted_position: it counts the rows that order before the text and stops at
// the first that does not, so a repeated text goes in front of its equals.
std::size_t plain_sorted_position(const std::vector<std::string>& rows, const std::string& text) {
  std::size_t i = 0;
  while (i < rows.size() && compare_rows(rows[i], text) < 0) ++i;
  return i;
}

TEST(RowList, SortedInsertsMatchALinearScan) {
  RowList rows;
  std::vector<std::string> plain;
  // A fixed seed, so a failure at some i comes back on the next run.
  std::mt19937 pick(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text = std::to_string(pick() % 3000);  // repeats too
    // Every third text starts with a word, so compare_rows meets words as well as bare digits.
    if (i % 3 == 0) text = "Row " + text;
    const std::size_t at = rows.sorted_position(text);
    ASSERT_EQ(at, plain_sorted_position(plain, text)) << i;
    rows.insert(at, text);
    plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), text);
  }
  EXPECT_EQ(rows.size(), plain.size());
  EXPECT_EQ(rows.all(), plain);
  // all() and operator[] are separate ways to the rows, so a sample of indexes is checked too.
  for (std::size_t i = 0; i < plain.size(); i += 97) EXPECT_EQ(rows[i], plain[i]) << i;
}

TEST(RowList, InsertsAnywhereKeepTheirIndexes) {
  RowList rows;
  std::vector<std::string> plain;
  std::mt19937 pick(11);
  for (int i = 0; i < 3000; ++i) {
    // Every fourth row is appended; the others land anywhere, the + 1 letting the end itself be
    // drawn.
    const std::size_t at = i % 4 == 0 ? plain.size() : pick() % (plain.size() + 1);
    rows.insert(at, std::to_string(i));
    plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), std::to_string(i));
  }
  EXPECT_EQ(rows.all(), plain);
  EXPECT_EQ(rows[0], plain.front());
  EXPECT_EQ(rows[plain.size() - 1], plain.back());
  // An empty list has one place to insert, 0.
  EXPECT_EQ(RowList().sorted_position("a"), 0u);
}

}  // namespace
}  // namespace tarn::test
