// IF in both forms, ELSE, ENDIF and the skipping of false blocks.
#include <gtest/gtest.h>

#include "engine/run_loop.h"
#include "flow_fixture.h"

namespace tarn::test {
namespace {

// One condition tried in both forms. The block form compares number variables
// only; on other kinds and unknown operators its lines run.
struct ConditionRow {
  // Spliced in unchanged after IF, so one text serves both the form with THEN and the block form.
  const char* condition;
  // Whether the statement after THEN runs.
  bool single_line_holds;
  // Also true where the block form compares nothing: "s = u" is false in the single-line form, yet
  // its block runs.
  bool block_runs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConditionRow. Without it a failing row would print as raw bytes instead of its condition.
void PrintTo(const ConditionRow& r, std::ostream* os) { *os << r.condition; }

// Holds no state: each script run in the test body gets its own ScriptRun, so boxes and flags of
// one form cannot reach the other.
class Conditions : public ::testing::TestWithParam<ConditionRow> {};

// Tries each row three ways: with THEN, as a block, and as a block run twice on one machine. The
// line after the IF shows a box too, which proves that the script went on whichever way the
// condition fell.
TEST_P(Conditions, BothForms) {
  const ConditionRow& row = GetParam();
  const std::string cond = row.condition;
  ScriptRun single;
  const ScriptResult s = run_with_values(single, "IF " + cond + " THEN " + show("then") + "\n" + show("next"));
  const std::vector<std::string> after = {"[t] next"};
  std::vector<std::string> expected = after;
  // Goes in front because the statement after THEN runs before the next line.
  if (row.single_line_holds) expected.insert(expected.begin(), "[t] then");
  EXPECT_EQ(s.boxes, expected);
  EXPECT_EQ(s.exit, 0);

  ScriptRun block;
  const ScriptResult b = run_with_values(block, "IF " + cond + "\n" + show("block") + "\nENDIF\n" + show("next"));
  // Starts over from the common tail, since the single-line check may have put its own box in
  // front.
  expected = after;
  if (row.block_runs) expected.insert(expected.begin(), "[t] block");
  EXPECT_EQ(b.boxes, expected);
  EXPECT_EQ(b.exit, 0);

  // Run again, the block IF compares through the places it kept.
  ScriptRun twice;
  // The values must be on the machine before start, which makes the first pass at once; run_script
  // below makes the second.
  set_values(twice.machine);
  twice.start("IF " + cond + "\n" + show("block") + "\nENDIF\n" + show("next"));
  // Start lines count from 0, so this sends the second pass back to the IF itself.
  twice.machine.run.start_line = 0;
  engine::run_script(twice.machine);
  std::vector<std::string> shown;
  // The layer keeps the text of a box apart from its title, so the prefix is added by hand to
  // match the expected strings. The title itself is not checked here.
  for (const auto& box : twice.layer.message_boxes()) shown.push_back("[t] " + box.text);
  // A vector must not be given a range of its own elements to insert, hence the copy. The boxes of
  // both passes pile up in one layer, so the expected list is doubled: a block that runs gives
  // block, next, block, next.
  const std::vector<std::string> once = expected;
  expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(shown, expected) << "run again";
}

// The two flags part where the block form compares nothing. With a = 2.5, "a >= 1" would hold as
// arithmetic, but the single-line form takes it as false and the block runs. The same split shows
// in "s <> t": the strings are equal, so THEN is not taken, while the block lines still run.
INSTANTIATE_TEST_SUITE_P(Table, Conditions,
                         ::testing::Values(
                             // numbers: a = 2.5, b = 2.5, c = 1, z = 0.1
                             ConditionRow{"a = 2.5", true, true}, ConditionRow{"a = 2", false, false},
                             ConditionRow{"a <> 2", true, true}, ConditionRow{"a <> 2.5", false, false},
                             ConditionRow{"a < 3", true, true}, ConditionRow{"a < 2.5", false, false},
                             ConditionRow{"a > 2", true, true}, ConditionRow{"a > 2.5", false, false},
                             ConditionRow{"a = b", true, true}, ConditionRow{"c > a", false, false},
                             ConditionRow{"a > c", true, true}, ConditionRow{"c < a", true, true},
                             ConditionRow{"a < c", false, false}, ConditionRow{"a <> b", false, false},
                             ConditionRow{"c > -1", true, true}, ConditionRow{"c < .5", false, false},
                             ConditionRow{"z = 0.1", true, true},
                             // an operator outside the four compares nothing
                             ConditionRow{"a >= 1", false, true}, ConditionRow{"c == 1", false, true},
                             // strings: s = t = "abc", u = "abd", v = "ABC"
                             ConditionRow{"s = t", true, true}, ConditionRow{"s = u", false, true},
                             ConditionRow{"s = v", false, true}, ConditionRow{"s <> u", true, true},
                             ConditionRow{"s <> t", false, true}, ConditionRow{"s NOT u", true, true},
                             ConditionRow{"s NOT t", false, true},
                             // other kinds are never compared
                             ConditionRow{"k = 0", false, true}, ConditionRow{"w = w", false, true},
                             ConditionRow{"f = 0", false, true}));

class ConditionScripts : public ::testing::TestWithParam<ScriptCase> {};
// Each row is a whole script with the boxes and exit code it must give, run with the same preset
// values as the table above.
TEST_P(ConditionScripts, Run) { expect_with_values(GetParam()); }

// Shared by the rows where it matters only that a line was reached, not which one.
const std::string yes = show("yes");

// In inner_endif_ends_the_skip, a = 1 is false, so the skip passes over "IF q = 1" without looking
// up q, which would fail as undeclared. The first ENDIF ends the skip, so "after inner" shows
// although it stands inside the outer block. ELSE only ends a skip and never starts one, which is
// why a true block runs both parts. ENDIF counts in any case, indented and with words after a
// blank, but "ENDIFS" or a tab right after it does not end the skip.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionScripts,
    ::testing::Values(
        // form selection and the statement after THEN
        ScriptCase{"then_in_any_case", "IF a = 2.5 then " + yes + "\nIF a = 2.5 Then " + yes,
                   {"[t] yes", "[t] yes"}},
        ScriptCase{"trailing_blank_makes_a_block", "IF a = 2 \n" + yes + "\nENDIF\n" + show("end"), {"[t] end"}},
        ScriptCase{"blanks_and_tabs_before_the_statement", "IF a = 2.5 THEN \t  " + yes, {"[t] yes"}},
        ScriptCase{"nothing_after_then", "IF a = 2.5 THEN\n" + yes, {"[t] yes"}},
        ScriptCase{"statement_after_then_is_an_if", "IF a = 2.5 THEN IF c = 1 THEN " + yes, {"[t] yes"}},
        ScriptCase{"failure_after_then_names_the_if_line", "DEFNUM x\nIF a = 2.5 THEN STOP",
                   {"[Error] Message:Program STOP!,line: 2"}, 1},
        // ELSE and non-nesting skips
        ScriptCase{"true_block_runs_both_parts",
                   "IF a = 2.5\n" + show("if") + "\nELSE\n" + show("else") + "\nENDIF",
                   {"[t] if", "[t] else"}},
        ScriptCase{"false_block_runs_the_else_part",
                   "IF a = 1\n" + show("if") + "\nELSE\n" + show("else") + "\nENDIF",
                   {"[t] else"}},
        ScriptCase{"inner_endif_ends_the_skip",
                   "IF a = 1\n" + show("outer") + "\nIF q = 1\n" + show("inner") + "\nENDIF\n" + show("after inner") +
                       "\nENDIF\n" + show("end"),
                   {"[t] after inner", "[t] end"}},
        ScriptCase{"skipped_lines_do_nothing",
                   "IF a = 1\nIF a = 2.5 THEN STOP\n' comment\nno such statement\nSTOP\n  EndIf with words\n" +
                       show("end"),
                   {"[t] end"}},
        ScriptCase{"else_in_small_letters_and_indented", "IF a = 1\nSTOP\n   else\n" + show("else"), {"[t] else"}},
        ScriptCase{"endif_needs_its_own_first_field", "IF a = 1\nENDIFS\nENDIF" + std::string("\t") + "x\n" +
                                                          show("skipped") + "\nENDIF\n" + show("end"),
                   {"[t] end"}},
        ScriptCase{"false_block_without_end_skips_to_the_end", "IF a = 1\nSTOP\n" + yes, {}},
        ScriptCase{"else_and_endif_alone_do_nothing", "ELSE\nENDIF\n" + yes, {"[t] yes"}},
        // failures
        ScriptCase{"undeclared_left_single", "IF q = 1 THEN STOP", {"[Error] Error:Variable not found!,line: 1"}, 1},
        ScriptCase{"undeclared_left_block", "DEFNUM x\nIF q = 1", {"[Error] Error:Variable not found!,line: 2"}, 1},
        ScriptCase{"undeclared_right", "IF a = q THEN STOP", {"[Error] Error:Variable not found!,line: 1"}, 1},
        ScriptCase{"right_of_another_kind_single", "IF a = s THEN STOP",
                   {"[Error] Error:Variable wrong type!,line: 1"}, 1},
        ScriptCase{"right_of_another_kind_block", "IF a = k", {"[Error] Error:Variable wrong type!,line: 1"}, 1},
        ScriptCase{"right_neither_literal_nor_name", "IF a = +1 THEN STOP", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"quoted_right_of_a_number", "IF a = \"1\"", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"string_right_not_a_string", "IF s = a THEN STOP",
                   {"[Error] Error:String Variable Not Found!'a',line: 1"}, 1},
        ScriptCase{"string_literal_right", "IF s = \"abc\" THEN STOP",
                   {"[Error] Error:String Variable Not Found!'\"abc\"',line: 1"}, 1},
        ScriptCase{"string_operator", "IF s < t THEN STOP", {"[Error] Error(IF):Invalid operator!'<',line: 1"}, 1},
        ScriptCase{"block_without_right", "IF a =", {"[Error] Error(IF/):IF without parameters!,line: 1"}, 1},
        ScriptCase{"block_with_an_empty_word", "IF a  1", {"[Error] Error(IF/):IF without parameters!,line: 1"}, 1},
        ScriptCase{"bare_if", "IF", {"[Error] Error(IF/):IF without parameters!,line: 1"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// A run that ends while skipping leaves the next run skipping, and the skip
// follows the text as it is when that run starts.
TEST(Skipping, SurvivesTheRunAndSeesTheNewText) {
  ScriptRun run;
  // The condition is false and the text has no ENDIF, so the run reaches its end while still
  // skipping.
  run_with_values(run, "IF a = 1\n" + show("skipped"));
  EXPECT_TRUE(run.machine.run.skip_flag);
  // With the flag still set, the first box and the comment line are passed over. The small-letter
  // else then ends the skip, and only "after" shows.
  run.layer.source().set_source_text(show("skipped") + "\n' line\nelse\n" + show("after"));
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  // Stops the test here if the count is wrong, because the next line reads element 0.
  ASSERT_EQ(run.layer.message_boxes().size(), 1u);
  EXPECT_EQ(run.layer.message_boxes()[0].text, "after");
  EXPECT_FALSE(run.machine.run.skip_flag);

  // A false block IF starts skipping again.
  run.layer.source().set_source_text("IF a = 2.5\nIF a = 0\n" + show("skipped"));
  // The first IF holds and leaves the flag clear; the second, a = 0, sets it again.
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  EXPECT_TRUE(run.machine.run.skip_flag);
  // The one box is still "after" from the run before, as boxes add up over runs.
  EXPECT_EQ(run.layer.message_boxes().size(), 1u);
}

// A block skipped on every pass goes on where the text as it is now puts its
// end, also after the text changed between two runs.
TEST(Skipping, AKnownSkipFollowsTheNewText) {
  ScriptRun run;
  run_with_values(run, "FOR i = 1 TO 2\nIF a = 1\nENDIF\n" + show("after") + "\nNEXT i");
  run.layer.source().set_source_text("FOR i = 1 TO 2\nIF a = 1\n" + show("skipped") + "\n" + show("skipped") +
                                     "\nELSE\n" + show("else") +
                                     "\nENDIF\nNEXT i");
  // Only the start line is set back. The variables keep their values from the first run, so a = 1
  // is still false.
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  std::vector<std::string> texts;
  for (const auto& box : run.layer.message_boxes()) texts.push_back(box.text);
  // Two boxes from each run, in order; a "skipped" among them would mean that the second run used
  // the old end.
  EXPECT_EQ(texts, (std::vector<std::string>{"after", "after", "else", "else"}));
}

}  // namespace
}  // namespace tarn::test
