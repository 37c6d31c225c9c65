// Texts cut to a width with "...", as list-view cells and titles show them,
// with every character 3 pixels wide (so "..." takes 9).
#include <gtest/gtest.h>

#include "platform/headless/controls/end_ellipsis.h"

namespace tarn::platform::headless {
namespace {

int three_each(std::string_view text) { return 3 * static_cast<int>(text.size()); }

TEST(EndEllipsis, KeepsTheLongestStartThatFitsWithTheDots) {
  struct Row {
    const char* text;
    int width;
    const char* shown;
  };
  const Row rows[] = {
      {"Name", 12, "Name"},       // fits exactly
      {"Name", 11, "..."},        // one short: "N..." needs 12
      {"Names", 14, "N..."},
      {"Names!", 15, "Na..."},
      {"Name", 8, "..."},         // not even the dots fit: they are drawn, and clipped
      {"Name", 0, "..."},
      {"", 0, ""},
      {"a long cell text", 30, "a long ..."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(end_ellipsis(row.text, row.width, three_each), row.shown) << row.text << " in " << row.width;
  }
}

}  // namespace
}  // namespace tarn::platform::headless
