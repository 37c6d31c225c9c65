// LET and its string forms, CONVERT, SETDECIMALS and the number format, as a
// script shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/data_state.h"
#include "data/number_format.h"
#include "data/variables.h"
#include "engine/run_loop.h"
#include "script_harness.h"

namespace tarn::test {
namespace {

// Declarations and values the string rows use; the row's lines follow as line 4 on.
const std::string strings =
    "DEFSTR s$ a$ b$ c$ e$\nDEFNUM n k\n"
    "LET a$ = \"abcdef\"\n";
// Opens with a newline because the lines before it have none at their end. It runs after every
// row's own lines, so it also tells whether the script got that far.
const std::string show = "\nMESSAGEBOX \"s\" & s$";

// A row whose script runs to its end and leaves value in s$. Rows about forms that assign nothing
// first put "x" in s$ and expect to see it again, which tells an untouched target from an emptied
// one.
ScriptCase shown(const char* name, const std::string& lines, const char* value) {
  return {name, strings + lines + show, {std::string("[s] ") + value}, 0};
}
// A row whose script stops with one error box and status 1. The closing MESSAGEBOX is still
// appended, so a run that carried on after the error would show a second box and fail the row. The
// message comes without its "[Error] " title but with its line number, which is 4 for a row of one
// line, after the three shared ones.
ScriptCase failing(const char* name, const std::string& lines, const std::string& message) {
  return {name, strings + lines + show, {"[Error] " + message}, 1};
}

// The plain TESTs further down use the same suite name. GoogleTest reports the rows under
// Table/Assignments and those under Assignments, so a filter for one does not select the other. No
// plain test here may be called Run, as its generated class would clash with the one from TEST_P.
class Assignments : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(Assignments, Run) { expect_case(GetParam()); }

// Several rows pin results that look odd but are expected. Of a$ + b$ + c$ only the first two
// operands are joined, giving "abcdef12". CHR$(321) is 321 - 256 = 65, "A", and a variable holding
// -191 wraps to 65 as well. A literal 65.5 is rounded to 66, while a variable holding 66.7 is
// truncated to 66, so both give "B". MID$ takes a start of 0 as 1, and a negative length as the
// rest of the text. Without LET, joining and copying strings leave the target as it was, though
// quoted text is still assigned.
INSTANTIATE_TEST_SUITE_P(
    Table, Assignments,
    ::testing::Values(
        // The statement and its failures.
        ScriptCase{"keyword_in_any_case_or_none",
                   "DEFNUM x\nDEFSTR s$\nlet x = 5\nLET x = x + 1\nx = x * 2\nx=x/1\ns$ = \"abc\"\nCONVERT s$ = STR$(x)\n"
                   "MESSAGEBOX \"x\" & s$",
                   {"[x]  12"}, 0},
        ScriptCase{"mistyped_keyword", "PRNT 1 2", {"[Error] Error(LWNP):Wrong number of parametars!,line: 1"}, 1},
        ScriptCase{"nothing_before_equals", "LET = 5", {"[Error] Error:Variable not exists!,line: 1"}, 1},
        ScriptCase{"undeclared_target", "DEFNUM x\nLET q = 5", {"[Error] Error:Variable not found!,line: 2"}, 1},
        ScriptCase{"failed_evaluation_ends_the_run", "DEFNUM x\nx = 1 + nope\nMESSAGEBOX \"t\" & \"after\"",
                   {"[Error] Error1: Unknown variable 'nope',line: 2"}, 1},
        ScriptCase{"integer_target_assigns_nothing", "DEFINT i\nLET i = 5\nMESSAGEBOX \"t\" & \"after\"", {"[t] after"}, 0},
        // Quoted text: only the first, and not when it holds "+" or "(".
        shown("quoted_text", "s$ = \"two words\"", "two words"),
        shown("only_the_first_quoted_text", "LET s$ = \"abc\" & \"def\"", "abc"),
        shown("quoted_plus_is_no_form", "LET s$ = \"x\"\nLET s$ = \"a+b\"", "x"),
        shown("quoted_parenthesis_is_no_form", "LET s$ = \"x\"\nLET s$ = \"(b\"", "x"),
        failing("quoted_text_unclosed", "LET s$ = \"abc", "Error:Invalid String!,line: 4"),
        // Concatenation and line break read word positions.
        shown("concatenation_of_two", "LET b$ = \"12\"\nLET c$ = \"3\"\nLET s$ = a$ + b$ + c$", "abcdef12"),
        shown("concatenation_needs_the_keyword", "LET s$ = \"x\"\ns$ = a$ + a$", "x"),
        shown("concatenation_into_its_operand", "LET s$ = \"x\"\nLET s$ = s$ + a$", "xabcdef"),
        failing("concatenation_first_missing", "LET s$ = q$ + a$", "Error:String Variable not found!'q$',line: 4"),
        failing("concatenation_second_missing", "LET s$ = a$ + q$", "Error:String Variable not found!'q$',line: 4"),
        shown("line_break", "LET s$ = a$ + CRLF", "abcdef\\r\\n"),
        shown("crlf_without_plus_assigns_nothing", "LET s$ = \"x\"\nLET s$ = a$ - CRLF", "x"),
        failing("line_break_missing", "LET s$ = q$ + CRLF", "Error:String Variable not found!'q$',line: 4"),
        // Character codes, modulo 256.
        shown("chr_literal", "LET s$ = CHR$(65)", "A"), shown("chr_modulo", "LET s$ = CHR$(321)", "A"),
        shown("chr_rounds_a_literal", "LET s$ = CHR$(65.5)", "B"),
        shown("chr_truncates_a_variable", "n = 66.7\nLET s$ = CHR$(n)", "B"),
        shown("chr_negative_variable", "n = 0 - 191\nLET s$ = CHR$(n)", "A"),
        shown("chr_zero_is_empty", "LET s$ = \"x\"\nLET s$ = CHR$(0)", ""),
        shown("chr_lower_case_assigns_nothing", "LET s$ = \"x\"\nLET s$ = chr$(65)", "x"),
        shown("chr_other_text_assigns_nothing", "LET s$ = \"x\"\nLET s$ = CHR$(-5)", "x"),
        failing("chr_missing_variable", "LET s$ = CHR$(q)", "Error:Numeric Variable not found!'q',line: 4"),
        // Left, right and middle parts.
        shown("left_truncates_the_count", "LET s$ = LEFT$ a$ 2.9", "ab"),
        shown("left_past_the_end", "LET s$ = left$ a$ 99", "abcdef"),
        shown("left_by_variable", "n = 3\nLET s$ = LEFT$ a$ n", "abc"),
        shown("right_part", "LET s$ = RIGHT$ a$ 2", "ef"), shown("right_none", "LET s$ = RIGHT$ a$ 0", ""),
        shown("mid_start_below_one", "LET s$ = MID$ a$ 0 3", "abc"), shown("mid_part", "LET s$ = MID$ a$ 2 2", "bc"),
        shown("mid_past_the_end", "LET s$ = MID$ a$ 9 2", ""), shown("mid_rest", "LET s$ = MID$ a$ 4 99", "def"),
        shown("mid_negative_length", "n = 0 - 1\nLET s$ = MID$ a$ 5 n", "ef"),
        failing("left_negative_literal", "LET s$ = LEFT$ a$ -1", "Error:Variable not found!'-1',line: 4"),
        failing("left_undeclared_count", "LET s$ = LEFT$ a$ q", "Error:Variable not found!'q',line: 4"),
        failing("mid_length_named", "LET s$ = MID$ a$ 1 q", "Error:Variable not found!'q',line: 4"),
        failing("left_without_count", "LET s$ = LEFT$ a$", "Error:Wrong number of parametars!,line: 4"),
        failing("mid_without_length", "LET s$ = MID$ a$ 1", "Error:Wrong number of parametars!,line: 4"),
        failing("left_missing_source", "LET s$ = LEFT$ q$ 2", "Error:String Variable Not Found!'q$',line: 4"),
        failing("left_missing_equals", "LET s$= x LEFT$ a$ 2", "Error:Missing equal sign!,line: 4"),
        // The plain copy: a one-word right-hand side that names a string.
        shown("copy", "LET s$ = a$", "abcdef"),
        failing("copy_missing", "LET s$ = q$", "Error:String Variable not found!'q$',line: 4"),
        failing("copy_of_a_number", "LET s$ = n", "Error:String Variable not found!'n',line: 4"),
        shown("copy_needs_the_keyword", "LET s$ = \"x\"\ns$ = a$", "x"),
        shown("copy_not_of_a_literal", "LET s$ = \"x\"\nLET s$ = 5", "x")),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Whole programs as a user writes them, showing values the way scripts do.
class DataPrograms : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(DataPrograms, Run) { expect_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, DataPrograms,
    ::testing::Values(
        ScriptCase{"temperature",
                   "DEFNUM c f\nDEFSTR s$ m$\nc = 37.5\nf = c * 9 / 5 + 32\nCONVERT s$ = STR$(f)\n"
                   "LET m$ = \"Fahrenheit:\"\nLET m$ = m$ + s$\nMESSAGEBOX \"Temperature\" & m$",
                   {"[Temperature] Fahrenheit: 99.50"}, 0},
        ScriptCase{"circle_with_three_decimals",
                   "DEFNUM radius area\nDEFSTR a$\nradius = 2\narea = 3.14159 * radius ^ 2\nSETDECIMALS 3\n"
                   "CONVERT a$ = STR$(area)\nMESSAGEBOX \"Area\" & a$",
                   {"[Area]  12.566"}, 0},
        ScriptCase{"quote_characters",
                   "DEFSTR q$ w$ s$\nLET q$ = CHR$(34)\nLET w$ = \"hi\"\nLET s$ = q$ + w$\nLET s$ = s$ + q$\n"
                   "MESSAGEBOX \"Quoted\" & s$",
                   {"[Quoted] \"hi\""}, 0},
        ScriptCase{"failure_shows_one_message_and_ends",
                   "DEFNUM x y\nDEFSTR s$\nx = 4\nCONVERT s$ = STR$(x)\nMESSAGEBOX \"x\" & s$\ny = sqr(x - 5) + nope\n"
                   "MESSAGEBOX \"t\" & \"never\"",
                   {"[x]  4", "[Error] Error: Sqrt(x - 5) gives an unreal answer,line: 6"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Joining 200 and 200 characters would make 400, but s$ keeps 254 of them and no message is shown.
// The last line adds CRLF to the full string: there is no room left, so the value must stay 254
// times x, with no part of the line break in it.
TEST(Assignments, ConcatenationIsCutToTheField) {
  ScriptRun run;
  run.run("DEFSTR a$ s$\nLET a$ = \"" + std::string(200, 'x') + "\"\nLET s$ = a$ + a$\nLET s$ = s$ + CRLF");
  EXPECT_TRUE(run.layer.message_boxes().empty());
  EXPECT_EQ(*data::vars(run.machine).string("s$"), std::string(254, 'x'));
}

// Clamping to the largest 32-bit integer, 2147483647, leaves 255 modulo 256, which is the byte
// \xff. Without the clamp 1E12, a multiple of 256, would come out as code 0 and so as an empty
// string. The first code comes from a variable and the second from a literal, as CHR$ treats the
// two differently.
TEST(Assignments, CharacterCodesOutOfRangeAreClamped) {
  ScriptRun run;
  run.run("DEFSTR s$ t$\nDEFNUM n\nn = 1E12\nLET s$ = CHR$(n)\nLET t$ = CHR$(99999999999)");
  EXPECT_EQ(*data::vars(run.machine).string("s$"), "\xff");
  EXPECT_EQ(*data::vars(run.machine).string("t$"), "\xff");
}

// A line that ran before keeps its parse; a new declaration of its target
// with another kind must still change the path it takes.
TEST(Assignments, RepeatedLineFollowsTheTargetsKind) {
  // The same line v = 7 runs twice. The first time v is only a number and becomes 7. DEFSTR then
  // declares a string of the same name beside it, and FOR sets the number to 1 without using an
  // assignment statement, which would by now go to the string. The second call must therefore
  // leave the number at 1; if the line kept its earlier path, it would be 7 again.
  ScriptRun run;
  const auto r = run.run("DEFNUM v\nGOSUB set\nDEFSTR v\nFOR v = 1 TO 1\nNEXT v\nGOSUB set\nWAIT\nSUB set\nv = 7\nRETURN");
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(*data::vars(run.machine).number("v"), 1.0f);  // the second v = 7 is a string assignment
}

// The name of the last target outlives the run that set it, so it is still there to read
// afterwards. Clearing the variables must empty it too, or it would name a variable that no longer
// exists. A lookup of an undeclared number gives a null pointer, which the other tests rely on not
// meeting when they dereference.
TEST(Assignments, TargetNameIsKeptAndCleared) {
  ScriptRun run;
  run.run("DEFNUM x\nx = 1");
  EXPECT_EQ(data::state(run.machine).assign_target, "x");
  data::clear_variables(run.machine);
  EXPECT_EQ(data::state(run.machine).assign_target, "");
  EXPECT_EQ(data::vars(run.machine).number("x"), nullptr);
}

class Conversions : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(Conversions, Run) { expect_case(GetParam()); }

const std::string numbers = "DEFNUM k x\nDEFSTR s$ n$\n";

// VAL skips the leading blank and stops at the first character that cannot continue the number: "
// 12.5kg" gives 12.5, and "1e3" gives 1. SETDECIMALS 99 is held to 40, which lays open the float
// nearest to 0.1. SETDECIMALS x counts as 0 whatever x holds, so the 3 shown is 2.75 rounded, not
// the value of x. CONVERT may be written in any case, but STR$ must be in capitals. In the
// messages VN1 stands for a missing target and VN2 for a missing source.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    ::testing::Values(
        ScriptCase{"val_reads_a_number_prefix",
                   numbers + "LET n$ = \" 12.5kg\"\nCONVERT k = VAL(n$)\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$",
                   {"[k]  12.50"}, 0},
        ScriptCase{"val_has_no_exponent",
                   numbers + "LET n$ = \"1e3\"\nCONVERT k = VAL(n$)\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$",
                   {"[k]  1"}, 0},
        ScriptCase{"str_of_whole_and_fraction",
                   numbers + "k = 7\nx = 2.5\nConvert s$ = STR$(k)\nCONVERT n$ = STR$( x )\n"
                             "MESSAGEBOX \"k\" & s$\nMESSAGEBOX \"x\" & n$",
                   {"[k]  7", "[x]  2.50"}, 0},
        ScriptCase{"setdecimals_zero",
                   numbers + "k = 2.25\nSETDECIMALS 0\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$", {"[k]  2"}, 0},
        ScriptCase{"setdecimals_at_most_forty",
                   numbers + "k = 0.1\nSETDECIMALS 99\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$",
                   {"[k]  0.1000000014901161193847656250000000000000"}, 0},
        ScriptCase{"setdecimals_variable_gives_zero",
                   numbers + "k = 2.75\nx = 3\nSETDECIMALS x\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$", {"[k]  3"}, 0},
        ScriptCase{"setdecimals_negative_gives_six",
                   numbers + "k = 2.75\nSETDECIMALS -1\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$", {"[k]  2.750000"},
                   0},
        ScriptCase{"setdecimals_empty_changes_nothing",
                   numbers + "k = 2.75\nSETDECIMALS\nCONVERT s$ = STR$(k)\nMESSAGEBOX \"k\" & s$", {"[k]  2.75"}, 0},
        ScriptCase{"lower_case_function_converts_nothing",
                   numbers + "LET s$ = \"x\"\nCONVERT s$ = str$(k)\nMESSAGEBOX \"k\" & s$", {"[k] x"}, 0},
        ScriptCase{"integer_source_for_str",
                   numbers + "DEFINT i\nCONVERT s$ = STR$(i)\nMESSAGEBOX \"i\" & s$", {"[i]  0"}, 0},
        ScriptCase{"no_equals", numbers + "CONVERT k VAL(n$)", {"[Error] Error:Equal '=' sign not found!,line: 3"}, 1},
        ScriptCase{"target_undeclared", numbers + "CONVERT q = VAL(n$)",
                   {"[Error] Error(VN1):Variable not found!'q',line: 3"}, 1},
        ScriptCase{"source_undeclared", numbers + "CONVERT k = VAL(q$)",
                   {"[Error] Error(VN2):Variable Not Found! 'q$',line: 3"}, 1},
        ScriptCase{"val_into_a_string", numbers + "CONVERT s$ = VAL(n$)",
                   {"[Error] Error:Variable Wrong Type! 's$',line: 3"}, 1},
        ScriptCase{"val_of_a_number", numbers + "CONVERT k = VAL(x)", {"[Error] Error:Variable Wrong Type! 'x',line: 3"},
                   1},
        ScriptCase{"str_into_a_number", numbers + "CONVERT k = STR$(x)",
                   {"[Error] Error:Variable Wrong Type! 'k',line: 3"}, 1},
        ScriptCase{"str_of_a_string", numbers + "CONVERT s$ = STR$(n$)",
                   {"[Error] Error:Variable Wrong Type! 'n$',line: 3"}, 1},
        ScriptCase{"str_of_a_file", numbers + "DEFFILE f\nCONVERT s$ = STR$(f)",
                   {"[Error] Error:Variable Wrong Type! 'f',line: 4"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Runs two scripts on one machine: the first declares k and l$, the test then fills l$ from C++,
// and the second converts it. The variables have to outlive the first run, or CONVERT would show
// an undeclared name in a box.
TEST(Conversions, ValOfALongString) {
  ScriptRun run;
  Machine& m = run.machine;
  run.run("DEFNUM k\nDEFLSTR l$");
  data::store_long_string(m, "l$", "42.5 apples");
  m.layer.source.set_source_text("CONVERT k = VAL(l$)");
  m.run.start_line = 0;
  engine::run_script(m);
  EXPECT_TRUE(run.layer.message_boxes().empty());
  EXPECT_EQ(*data::vars(m).number("k"), 42.5f);
}

// Every result starts with a blank, negative ones included. A whole value shows no decimals
// whatever the setting, and this is settled before rounding: 9.999 has a fraction, so it shows as
// 10.00 and not 10. Negative zero loses its sign, but -0.001 keeps it as -0.00. Values such as
// 0.125 are exact in binary and so test true halves: 0.13, where rounding to even would give 0.12.
// A negative count of decimals means six.
TEST(NumberFormat, Table) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float x;
    int decimals;
    const char* text;
  } cases[] = {
      {5, 2, " 5"},
      {-12, 2, " -12"},
      {0, 2, " 0"},
      {-0.0f, 2, " 0"},
      {2.345f, 2, " 2.35"},
      {-0.5f, 2, " -0.50"},
      {2.5f, 0, " 3"},  // an exact half goes away from zero
      {0.125f, 2, " 0.13"},
      {-0.125f, 2, " -0.13"},
      {0.375f, 2, " 0.38"},
      {9.999f, 2, " 10.00"},
      {-0.001f, 2, " -0.00"},
      {0.1f, -3, " 0.100000"},
      {1.0f / 3, 40, " 0.3333333432674407958984375000000000000000"},
      {3e9f, 2, " 3000000000"},
      {-3e9f, 2, " -3000000000"},
      {1e20f, 2, " 100000002004087734272"},
      {inf, 2, " Infinity"},
      {-inf, 2, " -Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), 2, " NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(data::format_number(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
}

}  // namespace
}  // namespace tarn::test
