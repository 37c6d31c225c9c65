#include <gtest/gtest.h>

#include "engine/line_source.h"
#include "platform/headless/headless_layer.h"

namespace tarn::engine {
namespace {

struct SplitCase {
  const char* text;
  int count;
  std::vector<std::string> words;  // words 0.. as stored; the rest must be empty
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, Words) {
  const SplitCase& c = GetParam();
  StatementWords w;
  split_text("stale words from an earlier line that fill every slot a b c d e f g h i j k l", w);
  for (int k = 0; k < word_slots; ++k) (void)w[k];
  split_text(c.text, w);
  EXPECT_EQ(w.count(), c.count);
  for (int k = 0; k < word_slots; ++k) {
    const std::string expected = k < static_cast<int>(c.words.size()) ? c.words[static_cast<std::size_t>(k)] : "";
    EXPECT_EQ(w[k], expected) << "word " << k;
    EXPECT_EQ(w.view(k), expected) << "word " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTest,
    ::testing::Values(
        SplitCase{"", 1, {""}},
        SplitCase{"PSET 1 2", 3, {"PSET", "1", "2"}},
        SplitCase{"PSET 1 2   ", 6, {"PSET", "1", "2", "", "", ""}},
        SplitCase{"a  b", 3, {"a", "", "b"}},
        SplitCase{"PSET\t10 20", 2, {"PSET\t10", "20"}},
        SplitCase{"x \ty\t z", 3, {"x", "y", "z"}},
        SplitCase{" a b", 3, {"a b"}},  // a blank in the first column: the whole line is word 0
        SplitCase{"SETTEXT 100 \"a  b\"", 5, {"SETTEXT", "100", "\"a", "", "b\""}},
        SplitCase{"w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19", 20,
                  {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14",
                   "w15"}}));

TEST(CleanLine, DropsBreakAndLeadingBlanksOnly) {
  std::string out;
  clean_line(" \t PSET 1 2  \r\n", out);
  EXPECT_EQ(out, "PSET 1 2  ");
  clean_line("x", out);  // shorter than a break: kept
  EXPECT_EQ(out, "x");
  clean_line("", out);
  EXPECT_EQ(out, "");
  for (const char* delivered : {" \t PSET 1 2  \r\n", "x", "", "\t\r\n"}) {
    std::string in_place = delivered;
    clean_in_place(in_place);
    clean_line(delivered, out);
    EXPECT_EQ(in_place, out) << delivered;
  }
}

TEST(ScanFields, FirstColumnAndOneBlank) {
  auto f = scan_fields("SUBID 150");
  EXPECT_EQ(f.first, "SUBID");
  EXPECT_EQ(f.second, "150");
  f = scan_fields("SUBID  150");  // two blanks: the second field is empty
  EXPECT_EQ(f.second, "");
  f = scan_fields(" SUB x");  // a blank in the first column: the whole line is one field
  EXPECT_EQ(f.first, "SUB x");
  EXPECT_EQ(f.second, "");
  f = scan_fields("\tSUB draw rest");
  EXPECT_EQ(f.first, "SUB");
  EXPECT_EQ(f.second, "draw");
}

TEST(HeadlessSource, DeliversLinesLikeAnEditControl) {
  platform::headless::HeadlessLayer layer;
  layer.source().set_source_text("one\ntwo\r\nthree\rfour");
  EXPECT_EQ(layer.source().source_line_count(), 4);
  std::string line;
  layer.source().source_line(3, line);
  EXPECT_EQ(line, "four\r\n");  // the last line also comes with its break
  layer.source().source_line(4, line);
  EXPECT_EQ(line, "");
  layer.source().source_line(-1, line);
  EXPECT_EQ(line, "");

  layer.source().set_source_text(std::string(300, 'x') + "\r\n");
  EXPECT_EQ(layer.source().source_line_count(), 2);  // a final break opens an empty last line
  layer.source().source_line(0, line);
  EXPECT_EQ(line, std::string(254, 'x'));  // cut to 254 characters, break included

  layer.source().set_source_text("");
  EXPECT_EQ(layer.source().source_line_count(), 1);
}

}  // namespace
}  // namespace tarn::engine
