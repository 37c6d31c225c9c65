// GOSUB and RETURN, FOR and NEXT, ENDSUB, and the limits of the call and loop
// tables.
#include <gtest/gtest.h>

#include "data/data_state.h"
#include "data/variables.h"
#include "engine/run_loop.h"
#include "host/startup.h"
#include "flow_fixture.h"

namespace tarn::test {
namespace {

// Lines that show "[i] v" when the loop variable holds v, for v in -3..6.
std::string echo(const std::string& var) {
  std::string lines;
  for (int v = -3; v <= 6; ++v) {
    const std::string value = std::to_string(v);
    lines += "IF " + var + " = " + value + " THEN MESSAGEBOX \"" + var + "\" & \"" + value + "\"\n";
  }
  return lines;
}

struct LoopRow {
  const char* name;
  const char* for_line;  // a loop over i
  std::vector<int> passes;
  float i_after;
  int depth_after;  // loops left open
};

void PrintTo(const LoopRow& r, std::ostream* os) { *os << r.for_line; }

class LoopShapes : public ::testing::TestWithParam<LoopRow> {};

TEST_P(LoopShapes, Passes) {
  const LoopRow& row = GetParam();
  ScriptRun run;
  const ScriptResult r = run_with_values(run, std::string(row.for_line) + "\n" + echo("i") + "NEXT i\n" + show("after"));
  std::vector<std::string> expected;
  for (int v : row.passes) expected.push_back("[i] " + std::to_string(v));
  expected.push_back("[t] after");
  EXPECT_EQ(r.boxes, expected);
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(*data::vars(run.machine).number("i"), row.i_after);
  EXPECT_EQ(run.machine.run.for_depth, row.depth_after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoopShapes,
    ::testing::Values(LoopRow{"counts_up", "FOR i = 1 TO 3", {1, 2, 3}, 3, 0},
                      LoopRow{"equal_limit_runs_once", "FOR i = 3 TO 3", {3}, 3, 0},
                      LoopRow{"negative_range", "FOR i = -2 TO 0", {-2, -1, 0}, 0, 0},
                      LoopRow{"step_lands_on_the_limit", "FOR i = 0 TO 6 STEP 3", {0, 3, 6}, 6, 0},
                      LoopRow{"passing_step_stays_open", "FOR i = 1 TO 4 STEP 2", {1, 3, 5}, 5, 1},
                      LoopRow{"downward_runs_once", "FOR i = 5 TO 1", {5}, 5, 1},
                      LoopRow{"downward_step_runs_once", "FOR i = 5 TO 1 STEP -1", {5}, 5, 1},
                      LoopRow{"limit_variable_truncated", "FOR i = 1 TO n", {1, 2, 3}, 3, 0},
                      LoopRow{"limit_literal_truncated", "FOR i = -3 TO -1.9", {-3, -2, -1}, -1, 0},
                      LoopRow{"start_rounded_to_even", "FOR i = 2.5 TO 4", {2, 3, 4}, 4, 0},
                      LoopRow{"start_rounded_up_to_even", "FOR i = 3.5 TO 4", {4}, 4, 0},
                      LoopRow{"start_variable_rounded", "FOR i = h TO 4", {2, 3, 4}, 4, 0},
                      LoopRow{"step_truncated", "FOR i = 1 TO 3 STEP 1.9", {1, 2, 3}, 3, 0},
                      LoopRow{"step_word_in_capitals_only", "FOR i = 1 TO 3 step 2", {1, 2, 3}, 3, 0},
                      LoopRow{"zero_step_at_the_limit", "FOR i = 3 TO 3 STEP 0", {3}, 3, 0},
                      LoopRow{"equals_word_not_examined", "FOR i x 1 TO 2", {1, 2}, 2, 0}),
    case_name<::testing::TestParamInfo<LoopRow>>);

class FlowScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(FlowScripts, Run) { expect_with_values(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, FlowScripts,
    ::testing::Values(
        // subroutines
        ScriptCase{"gosub_and_return", "GOSUB s\n" + show("back") + "\nWAIT\nSUB s\n" + show("in") + "\nRETURN",
                   {"[t] in", "[t] back"}},
        ScriptCase{"nested_calls_sub_before_the_call",
                   "GOSUB b\n" + show("main") + "\nWAIT\nSUB a\n" + show("a") + "\nRETURN\nSUB b\nGOSUB a\n" +
                       show("b") + "\nRETURN",
                   {"[t] a", "[t] b", "[t] main"}},
        ScriptCase{"first_of_two_sub_lines",
                   "GOSUB s\nWAIT\nSUB s\n" + show("first") + "\nRETURN\nSUB s\n" + show("second") + "\nRETURN",
                   {"[t] first"}},
        ScriptCase{"tab_before_sub_and_words_after_the_name",
                   "GOSUB s\nGOSUB x\nWAIT\n\tSUB s\n" + show("tab") + "\nRETURN\nSUB x more words\n" + show("x") +
                       "\nRETURN",
                   {"[t] tab", "[t] x"}},
        ScriptCase{"bare_gosub_finds_a_bare_sub_line", "GOSUB\nWAIT\nSUB\n" + show("bare") + "\nRETURN", {"[t] bare"}},
        ScriptCase{"gosub_after_then_returns_below_the_if",
                   "IF a = 2.5 THEN GOSUB s\n" + show("after") + "\nWAIT\nSUB s\n" + show("in") + "\nRETURN",
                   {"[t] in", "[t] after"}},
        ScriptCase{"sub_in_small_letters", "GOSUB s\nWAIT\nsub s\nRETURN",
                   {"[Error] Error:Subroutine not found!,line: 1"}, 1},
        ScriptCase{"sub_indented_by_a_blank", "DEFNUM x\nGOSUB s\nWAIT\n SUB s\nRETURN",
                   {"[Error] Error:Subroutine not found!,line: 2"}, 1},
        ScriptCase{"sub_names_are_case_distinct", "GOSUB s\nWAIT\nSUB S\nRETURN",
                   {"[Error] Error:Subroutine not found!,line: 1"}, 1},
        ScriptCase{"two_blanks_after_sub", "GOSUB s\nWAIT\nSUB  s\nRETURN",
                   {"[Error] Error:Subroutine not found!,line: 1"}, 1},
        ScriptCase{"failure_in_a_sub_names_its_line", "GOSUB s\nWAIT\nSUB s\nSTOP",
                   {"[Error] Message:Program STOP!,line: 4"}, 1},
        ScriptCase{"return_without_gosub", "DEFNUM x\nRETURN",
                   {"[Error] Error(RETURN):RETURN without GOSUB!,line: 2"}, 1},
        ScriptCase{"one_return_too_many", "GOSUB s\nRETURN\nWAIT\nSUB s\nRETURN",
                   {"[Error] Error(RETURN):RETURN without GOSUB!,line: 2"}, 1},
        // loops
        ScriptCase{"nested_loops", "FOR i = 1 TO 2\n" + echo("i") + "FOR j = 1 TO 2\n" + echo("j") + "NEXT j\nNEXT i",
                   {"[i] 1", "[j] 1", "[j] 2", "[i] 2", "[j] 1", "[j] 2"}},
        ScriptCase{"inner_loop_of_the_same_name_advances_the_outer",
                   "FOR i = 1 TO 3\nFOR i = 1 TO 2\n" + echo("i") + "NEXT i\n" + show("after"),
                   {"[i] 1", "[i] 2", "[i] 1", "[i] 2", "[i] 1", "[i] 2", "[i] 1", "[i] 2", "[t] after"}},
        ScriptCase{"loop_calling_a_sub", "FOR i = 1 TO 2\nGOSUB s\nNEXT i\nWAIT\nSUB s\n" + echo("i") + "RETURN",
                   {"[i] 1", "[i] 2"}},
        ScriptCase{"loop_calling_two_subs_in_turn",
                   "FOR i = 1 TO 2\nGOSUB a\nGOSUB b\nNEXT i\nWAIT\nSUB a\n" + show("a") + "\nRETURN\nSUB b\n" + show("b") +
                       "\nRETURN",
                   {"[t] a", "[t] b", "[t] a", "[t] b"}},
        ScriptCase{"next_of_another_variable", "FOR i = 1 TO 3\nNEXT j", {"[Error] Error:Variable not found!,line: 2"},
                   1},
        ScriptCase{"next_without_a_loop", "NEXT i", {"[Error] Error:Variable not found!,line: 1"}, 1},
        ScriptCase{"bare_next_without_a_loop", "NEXT", {"[Error] Error:Variable not found!,line: 1"}, 1},
        ScriptCase{"open_inner_loop_hides_the_outer", "FOR i = 1 TO 2\nFOR j = 5 TO 1\nNEXT j\nNEXT i",
                   {"[Error] Error:Variable not found!,line: 4"}, 1},
        ScriptCase{"to_in_small_letters", "FOR i = 1 to 3", {"[Error] Error:Syntax Error,missing 'TO'!,line: 1"}, 1},
        ScriptCase{"forbidden_start", "FOR i = (1 TO 3", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"forbidden_limit", "FOR i = 1 TO #3", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"quoted_start", "FOR i = \"1\" TO 3", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"missing_limit", "FOR i = 1 TO", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"start_variable_missing", "FOR i = q TO 3", {"[Error] Error:Variable not found!'i',line: 1"}, 1},
        ScriptCase{"loop_variable_missing_variable_start", "FOR q = a TO 3",
                   {"[Error] Error:Variable not found!'q',line: 1"}, 1},
        ScriptCase{"limit_variable_missing", "FOR i = 1 TO q", {"[Error] Error:Variable not found!'q',line: 1"}, 1},
        ScriptCase{"loop_variable_missing", "FOR q = 1 TO 3", {"[Error] Error:Variable not found!,line: 1"}, 1},
        ScriptCase{"zero_step", "DEFNUM x\nFOR i = 1 TO 3 STEP 0",
                   {"[Error] Error(FOR):STEP 0 never reaches the limit!,line: 2"}, 1},
        ScriptCase{"step_name_reads_as_zero", "FOR i = 1 TO 3 STEP c",
                   {"[Error] Error(FOR):STEP 0 never reaches the limit!,line: 1"}, 1},
        ScriptCase{"step_truncated_to_zero", "FOR i = 5 TO 1 STEP -0.5",
                   {"[Error] Error(FOR):STEP 0 never reaches the limit!,line: 1"}, 1},
        ScriptCase{"negative_step_from_below", "FOR i = 1 TO 5 STEP -1",
                   {"[Error] Error(FOR):Negative STEP never reaches the limit!,line: 1"}, 1},
        // a line run again reads its names' values and kinds as they are now
        ScriptCase{"inner_limit_read_at_each_for",
                   "DEFNUM c\nFOR i = 1 TO 2\nn = i + 1\nFOR j = 1 TO n\nc = c + 1\nNEXT j\nNEXT i\n"
                   "IF c = 5 THEN " + show("five"),
                   {"[t] five"}},
        ScriptCase{"if_sees_its_operand_redeclared",
                   "FOR i = 1 TO 2\nIF c = 1 THEN " + show("number") + "\nDEFSTR c\nNEXT i",
                   {"[t] number", "[Error] Error:String Variable Not Found!'1',line: 2"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// depth lines of "FOR vN = 1 TO 1" and the NEXTs closing them.
std::string nested_loops(int depth) {
  std::string text;
  for (int d = 1; d <= depth; ++d) text += "DEFNUM v" + std::to_string(d) + "\n";
  for (int d = 1; d <= depth; ++d) text += "FOR v" + std::to_string(d) + " = 1 TO 1\n";
  for (int d = depth; d >= 1; --d) text += "NEXT v" + std::to_string(d) + "\n";
  return text + show("closed");
}

TEST(Loops, FifteenOpenAndTheSixteenthReportedAtItsFor) {
  ScriptRun fifteen;
  EXPECT_EQ(fifteen.run(nested_loops(15)).boxes, std::vector<std::string>{"[t] closed"});
  EXPECT_EQ(fifteen.machine.run.for_depth, 0);

  ScriptRun sixteen;
  const ScriptResult r = sixteen.run(nested_loops(16));
  // 16 DEFNUM lines, then the FOR lines: the sixteenth FOR is line 32.
  EXPECT_EQ(r.boxes, std::vector<std::string>{"[Error] Error(FOR):More than 15 nested FOR!,line: 32"});
  EXPECT_EQ(sixteen.machine.run.for_depth, 15);
}

// Each pass calls once more without returning, so the loop nests the calls.
std::string nested_calls(int calls) {
  return "DEFNUM i\nFOR i = 1 TO " + std::to_string(calls) + "\nGOSUB deeper\nWAIT\nSUB deeper\nNEXT i\n" +
         show("all open") + "\nENDSUB";
}

// NEXT keeps the loop variable's place in the store from its FOR; a store
// emptied and filled again in between (as the host's New does) must be seen.
TEST(Loops, NextFollowsTheStoreWhenItWasClearedMeanwhile) {
  ScriptRun run;
  run.start("DEFNUM i\nFOR i = 1 TO 3\nWAIT\nNEXT i\nWAIT");
  data::clear_variables(run.machine);
  data::vars(run.machine).declare(data::VarKind::number, "i");
  run.machine.run.start_line = 3;
  engine::run_script(run.machine);
  EXPECT_FALSE(run.machine.run.failure_reported);
  EXPECT_EQ(*data::vars(run.machine).number("i"), 2.0f);
}

TEST(Subroutines, NineHundredNinetyNineNestedAndTheNextReportedAtItsGosub) {
  ScriptRun deep;
  EXPECT_EQ(deep.run(nested_calls(999)).boxes, std::vector<std::string>{"[t] all open"});
  EXPECT_EQ(deep.machine.run.gosub_depth, 999);
  EXPECT_EQ(deep.machine.run.calls[999].return_line, 2);

  ScriptRun deeper;
  const ScriptResult r = deeper.run(nested_calls(1000));
  EXPECT_EQ(r.boxes, std::vector<std::string>{"[Error] Error(GOSUB):More than 999 nested GOSUB!,line: 3"});
  EXPECT_EQ(deeper.machine.run.gosub_depth, 999);
}

// An event's run: from the line after its binding line to ENDSUB.
TEST(Subroutines, EventRunsKeepTheCallDepthTheyLeave) {
  ScriptRun run;
  run.start("WAIT\nSUBID 100\nGOSUB s\nENDSUB\nSUBID 101\nGOSUB e\nENDSUB\nSUB s\n" + show("in") +
          "\nRETURN\nSUB e\nENDSUB");
  ASSERT_TRUE(run.machine.run.wait_reached);
  run.machine.run.start_line = 2;
  engine::run_script(run.machine);
  EXPECT_EQ(run.machine.run.gosub_depth, 0);
  EXPECT_EQ(run.machine.run.current_line, 3);
  // A sub that ends the run instead of returning leaves its call open.
  run.machine.run.start_line = 5;
  engine::run_script(run.machine);
  EXPECT_EQ(run.machine.run.gosub_depth, 1);
  EXPECT_EQ(run.machine.run.current_line, 11);
  EXPECT_FALSE(run.machine.run.error_flag);
  ASSERT_EQ(run.layer.message_boxes().size(), 1u);
}

// The search follows the text as it is at each GOSUB.
TEST(Subroutines, EditedTextIsSearchedAgain) {
  ScriptRun run;
  run.run("GOSUB s\nWAIT\nSUB s\n" + show("one") + "\nRETURN");
  run.layer.source().set_source_text("GOSUB s\nWAIT\n' moved\nSUB t\nRETURN\nSUB s\n" + show("two") + "\nRETURN");
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  run.layer.source().set_source_text("GOSUB s\nWAIT\nSUB t\nRETURN");
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  std::vector<std::string> texts;
  for (const auto& box : run.layer.message_boxes()) texts.push_back(box.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"one", "two", "Error:Subroutine not found!,line: 1"}));
}

// A SUB line is no statement; a run that reaches one ends there with a failure.
TEST(Subroutines, FlowingIntoASubLineEndsTheRun) {
  ScriptRun run;
  const ScriptResult r = run.run(show("before") + "\nSUB s\n" + show("never") + "\nRETURN");
  ASSERT_EQ(r.boxes.size(), 2u);
  EXPECT_EQ(r.boxes[0], "[t] before");
  EXPECT_TRUE(r.boxes[1].starts_with("[Error] ")) << r.boxes[1];
  EXPECT_TRUE(r.boxes[1].ends_with(",line: 2")) << r.boxes[1];
  EXPECT_EQ(r.exit, 1);
}

// A counter that would step past the 32-bit range ends its loop instead of
// wrapping round to the far end and going on for ever. The budget turns a
// regression into a failure instead of a hang.
TEST(Loops, ACounterThatWouldLeaveThe32BitRangeEndsItsLoop) {
  ScriptRun run;
  run.machine.run.line_budget = 1000;
  const ScriptResult r =
      run_with_values(run, "FOR i = 2147483600 TO 2147483647 STEP 20\nNEXT i\n" + show("after"));
  EXPECT_EQ(r.boxes, std::vector<std::string>{"[t] after"});
  EXPECT_EQ(run.machine.run.for_depth, 0);
  EXPECT_EQ(run.machine.run.stopped_by, engine::StopCause::none);
}

// The line budget ends a run before the first line past it, and the program
// with it.
TEST(Stops, TheLineBudgetEndsTheRunBeforeItsNextLine) {
  ScriptRun run;
  run.machine.run.line_budget = 11;  // the FOR and ten NEXTs
  const ScriptResult r = run_with_values(run, "FOR i = 1 TO 1000\nNEXT i\n" + show("after"));
  EXPECT_TRUE(r.boxes.empty());
  EXPECT_EQ(run.machine.run.stopped_by, engine::StopCause::line_budget);
  EXPECT_EQ(run.machine.run.current_line, 1);
  EXPECT_EQ(*data::vars(run.machine).number("i"), 11.0f);
  EXPECT_FALSE(run.machine.run.keep_running);
}

// A budget that runs out on the skip of a false block stops before its
// ENDIF, the line that did not run, also once the skip is a known one.
TEST(Stops, TheLineBudgetCanEndTheRunAtTheEndOfASkip) {
  for (const std::uint64_t passes : {0, 1, 10}) {
    ScriptRun run;
    run.machine.run.line_budget = 1 + 3 * passes + 1;  // the FOR, the passes and an IF
    run_with_values(run, "FOR i = 1 TO 100\nIF i > 1000\n' in\nENDIF\nNEXT i\n" + show("after"));
    EXPECT_EQ(run.machine.run.stopped_by, engine::StopCause::line_budget) << passes;
    EXPECT_EQ(run.machine.run.current_line, 3) << passes;
    EXPECT_EQ(*data::vars(run.machine).number("i"), static_cast<float>(passes + 1)) << passes;
  }
}

// A run started inside a statement takes its lines from the same budget:
// the run around it counts on from what that run left, to the line.
TEST(Stops, ARunInsideAStatementSharesTheBudget) {
  // FOR, then three passes of a box and NEXT, then ENDSUB: 8 lines; each box
  // runs the three lines after ENDSUB.
  const std::string script = "FOR i = 1 TO 3\n" + show("x") + "\nNEXT i\nENDSUB\n' one\n' two\nENDSUB";
  struct Row {
    std::uint64_t budget;
    engine::StopCause stopped_by;
    std::uint64_t left;
    int boxes;
  };
  for (const Row& row : {Row{1000, engine::StopCause::none, 1000 - 17, 3}, Row{10, engine::StopCause::line_budget, 0, 2},
                         Row{17, engine::StopCause::none, 0, 3}}) {
    ScriptRun run;
    run.machine.run.line_budget = row.budget;
    run.layer.on_message_box([&](const auto&) {
      const std::int32_t line = run.machine.run.current_line;
      run.machine.run.start_line = 4;
      engine::run_script(run.machine);
      run.machine.run.current_line = line;
    });
    run_with_values(run, script);
    EXPECT_EQ(run.machine.run.stopped_by, row.stopped_by) << row.budget;
    EXPECT_EQ(run.machine.run.line_budget, row.left) << row.budget;
    EXPECT_EQ(run.layer.message_boxes().size(), static_cast<std::size_t>(row.boxes)) << row.budget;
  }
}

// Each line run takes one line of the budget, however many run between two
// tests of the stops, and the rest is left exact when the run ends: also when
// the budget is used up by the last line, and when a false block is skipped.
TEST(Stops, EachLineRunTakesOneLineOfTheBudget) {
  struct Row {
    const char* script;
    std::uint64_t budget;
    std::uint64_t lines_run;  // with the empty line after the last break and the one past the text
  };
  const Row rows[] = {
      {"FOR i = 1 TO 3\nNEXT i\n", 1000, 6},
      {"FOR i = 1 TO 3\nNEXT i\n", 6, 6},
      {"FOR i = 1 TO 200\nNEXT i\n", 1000, 203},
      {"FOR i = 1 TO 200\nNEXT i\n", 203, 203},
      {"IF c > 2\n' one\n' two\nENDIF\n' after\n", 1000, 5},
      // A block skipped again and again: its ENDIF or ELSE counts each time.
      {"FOR i = 1 TO 100\nIF i > 1000\n' in\nENDIF\nNEXT i\n", 1000, 303},
      {"FOR i = 1 TO 100\nIF i > 1000\n' in\nENDIF\nNEXT i\n", 303, 303},
      {"FOR i = 1 TO 100\nIF i > 1000\n' in\nELSE\n' out\nENDIF\nNEXT i\n", 1000, 503},
  };
  for (const Row& row : rows) {
    ScriptRun run;
    run.machine.run.line_budget = row.budget;
    run_with_values(run, row.script);
    EXPECT_EQ(run.machine.run.stopped_by, engine::StopCause::none) << row.script;
    EXPECT_EQ(run.machine.run.line_budget, row.budget - row.lines_run) << row.script;
  }
}

// A stop request runs no further line and ends the wait for events: the
// close request that ends the input is never delivered.
TEST(Stops, AStopRequestEndsTheRunAndTheEventLoop) {
  ScriptRun stopped;
  engine::request_stop(stopped.machine.run);
  EXPECT_TRUE(stopped.run(show("never")).boxes.empty());
  EXPECT_EQ(stopped.machine.run.stopped_by, engine::StopCause::stop_request);

  ScriptRun waiting;
  waiting.start("WIN 0 0 200 100 WS_CAPTION\nWAIT");
  ASSERT_TRUE(waiting.machine.run.keep_running);
  engine::request_stop(waiting.machine.run);
  host::serve_events(waiting.machine);
  EXPECT_EQ(waiting.machine.run.stopped_by, engine::StopCause::stop_request);
  EXPECT_TRUE(waiting.layer.windows().window_exists(waiting.machine.run.script_window));
}

}  // namespace
}  // namespace tarn::test
