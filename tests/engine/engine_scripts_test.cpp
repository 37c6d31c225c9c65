// The run loop, dispatch, comments, the window guard, STOP and error lines.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/registry.h"
#include "engine/run_loop.h"
#include "script_harness.h"

namespace tarn::test {
namespace {

class EngineScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(EngineScripts, Run) { expect_case(GetParam()); }

// Marks that a run got this far: rows expect "[t] reached" where the line must run, and no box
// where WAIT or ENDSUB must end the run before it.
const char* const msg = "MESSAGEBOX \"t\" & \"reached\"";

INSTANTIATE_TEST_SUITE_P(
    Table, EngineScripts,
    ::testing::Values(
        ScriptCase{"stop_on_third_line", "DEFNUM a\n\nSTOP\nMESSAGEBOX \"t\" & \"after\"",
                   {"[Error] Message:Program STOP!,line: 3"}, 1},
        ScriptCase{"stop_ignores_its_words", "stop now please", {"[Error] Message:Program STOP!,line: 1"}, 1},
        ScriptCase{"empty_script", "", {}, 0},
        ScriptCase{"comments_of_every_shape",
                   std::string("'\n'0-//color 1\n//\n/x = 5\n  ' indented\n'resistor colors\n") + msg,
                   {"[t] reached"}, 0},
        ScriptCase{"keywords_in_any_case", "MessageBox \"a\" & \"1\"\nmessagebox \"b\" & \"2\"",
                   {"[a] 1", "[b] 2"}, 0},
        ScriptCase{"window_guard_names_the_line", "DEFNUM a\n\n\n\nSETTEXT 100 \"x\"\nSTOP",
                   {"[Error] Error:Window is not open!,line: 5"}, 1},
        ScriptCase{"guard_runs_before_the_statement", "TIMERON\nSTOP", {"[Error] Error:Window is not open!,line: 1"}, 1},
        ScriptCase{"whole_word_keywords_only", "LINETOX 1 2", {"[Error] Error(LWNP):Wrong number of parametars!,line: 1"}, 1},
        ScriptCase{"indented_and_trailing_blanks", std::string("   \t") + msg + "   ", {"[t] reached"}, 0},
        ScriptCase{"tab_after_keyword_is_no_keyword", "STOP\t1", {"[Error] Error(LWNP):Wrong number of parametars!,line: 1"},
                   1},
        ScriptCase{"last_line_without_break_runs", std::string("DEFNUM a\r\n") + msg, {"[t] reached"}, 0},
        ScriptCase{"cr_only_line_ends", std::string("DEFNUM a\rSTOP\r") + msg, {"[Error] Message:Program STOP!,line: 2"}, 1},
        ScriptCase{"wait_ends_the_main_part", std::string("WAIT\n") + msg, {}, 0},
        ScriptCase{"endsub_ends_the_run", std::string("ENDSUB\n") + msg, {}, 0},
        ScriptCase{"zero_byte_ends_the_text", std::string("DEFNUM a\n") + '\0' + "STOP", {}, 0}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Changing the statement table means updating both counts here, 78 rows and 40 guarded ones.
TEST(StatementRegistry, SeventyEightKeywordsFortyGuardedEachWithItsSyntax) {
  const auto rows = engine::statement_rows();
  ASSERT_EQ(rows.size(), 78u);
  int guarded = 0;
  for (const auto& row : rows) {
    // The comparison adds 1 for a row with the window guard and 0 otherwise.
    guarded += row.guard == engine::Guard::window;
    std::string lower(row.keyword);
    // std::tolower is undefined for negative values other than EOF, so the char goes through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Comparing addresses requires the lookup to return the table's own row, not an equal copy; a
    // keyword listed twice would fail for one of its rows.
    EXPECT_EQ(engine::find_statement(row.keyword), &row) << row.keyword;
    EXPECT_EQ(engine::find_statement(lower), &row) << lower;
    // An extra letter must defeat the match, so a lookup that accepted a mere prefix would fail
    // here.
    EXPECT_EQ(engine::find_statement(lower + "x"), nullptr) << lower;
    // The syntax starts with the keyword itself, and every row says what it does.
    EXPECT_TRUE(row.syntax.starts_with(row.keyword)) << row.keyword;
    EXPECT_FALSE(row.summary.empty()) << row.keyword;
  }
  EXPECT_EQ(guarded, 40);
  EXPECT_EQ(engine::find_statement("wControl")->keyword, "WCONTROL");
  EXPECT_EQ(engine::find_statement("LOADIMAGE@STARTPATHX"), nullptr);
  // Assignment and LET must share one handler, so a change to LET's row has to keep the two the
  // same.
  EXPECT_EQ(engine::assignment_statement(), engine::find_statement("LET")->run);
  ASSERT_NE(engine::find_assignment_form("GETTEXT"), nullptr);
  EXPECT_EQ(engine::find_assignment_form("GETTEXTX"), nullptr);
}

TEST(RunLoop, StartBeyondTheTextRunsNothing) {
  ScriptRun run;
  // The text is set directly and run_script called by hand, so that start_line can be chosen
  // before the run.
  run.layer.source().set_source_text("STOP");
  // Line indices are 0-based and this text has only index 0, so 5 lies past the end; that must
  // count as a quiet finish, not a failure.
  run.machine.run.start_line = 5;
  engine::run_script(run.machine);
  EXPECT_TRUE(run.layer.message_boxes().empty());
  EXPECT_FALSE(run.machine.run.error_flag);
}

TEST(RunLoop, WaitRecordsItsLine) {
  ScriptRun run;
  run.run("DEFNUM a\nWAIT\nSTOP");
  EXPECT_TRUE(run.machine.run.wait_reached);
  // WAIT is the second line, so its 0-based index is 1.
  EXPECT_EQ(run.machine.run.current_line, 1);
  EXPECT_EQ(run.machine.run.start_line, 2);  // startup moves on to the line after WAIT
}

// A line is prepared once per text: the same index with a new text, or a
// line that a true single-line IF rewrote, runs as its text reads now.
TEST(RunLoop, ALineRunsAsItsTextReadsNow) {
  ScriptRun run;
  // With a = 1 the IF shows "then", and with a = 2 it must be tested again and show nothing. Had
  // the rewritten line stayed in place, "then" would come up twice.
  run.start("DEFNUM a\nFOR a = 1 TO 2\nIF a = 1 THEN MESSAGEBOX \"then\" & \"1\"\nMESSAGEBOX \"a\" & \"x\"\nNEXT a");
  // The new text has other statements at the same indices 2 and 3, so anything kept from the first
  // text would show up as a wrong caption.
  run.layer.source().set_source_text("DEFNUM a\nFOR a = 1 TO 1\nMESSAGEBOX \"b\" & \"x\"\nMESSAGEBOX \"c\" & \"x\"\nNEXT a");
  // The same machine runs again from the top, keeping its state from the first text.
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  std::vector<std::string> captions;
  for (const auto& box : run.layer.message_boxes()) captions.push_back(box.caption);
  // The first text gives "then", "a" and "a" over two passes; the second gives "b" and "c" in its
  // single pass.
  EXPECT_EQ(captions, (std::vector<std::string>{"then", "a", "a", "b", "c"}));
}

}  // namespace
}  // namespace tarn::test
