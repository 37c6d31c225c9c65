/*
 * Checks how text becomes a number and how a double becomes a 32-bit integer, with odd and
 * out-of-range input in both tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/numbers.h"

namespace tarn::data {
namespace {

TEST(NumberFromText, Table) {
  // Reading stops at the first character that cannot go on: "1.2.3" gives 1.2 and "1e5" gives 1,
  // as exponents are not read. A leading plus gives 0.
  const std::pair<const char*, double> cases[] = {
      {"12abc", 12},  {"-3.5", -3.5}, {"1e5", 1},     {"+5", 0},     {".5", 0.5},  {"", 0},
      {"-", 0},       {" \t42", 42},  {"007", 7},     {"3.", 3},     {"1.2.3", 1.2}, {"-0.25x", -0.25},
      {"x12", 0},     {"- 4", 0},     {"2147483648", 2147483648.0},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(number_from_text(text), value) << text;
}

TEST(IntegerConversions, TruncateAndRoundHalvesToEven) {
  const struct {
    double x;
    // Values past the 32-bit range stop at its nearest end instead of wrapping.
    std::int32_t truncated, rounded;
  } cases[] = {
      {2.5, 2, 2},   {3.5, 3, 4},     {-2.5, -2, -2}, {-3.7, -3, -4}, {0.49, 0, 0},
      {1.5, 1, 2},   {-0.5, 0, 0},    {7, 7, 7},      {2.51, 2, 3},
      {1e12, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {-1e12, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncate_to_int(c.x), c.truncated) << c.x;
    EXPECT_EQ(round_to_int(c.x), c.rounded) << c.x;
  }
  // NaN has no nearest end and gives 0.
  EXPECT_EQ(truncate_to_int(std::nan("")), 0);
  EXPECT_EQ(round_to_int(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace tarn::data
