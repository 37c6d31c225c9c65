/*
 * Runs short MESSAGEBOX scripts through the script harness and checks which boxes come up and how
 * the run exits. A table row gives a script, the expected boxes written as "[caption] text", and
 * the exit status, which is 1 in the rows that expect an error box. A failure is itself a box,
 * captioned Error, whose text ends in the 1-based script line, so good and bad input are compared
 * the same way. The last test reads the recorded boxes directly, because those strings leave out
 * the flags.
 */
#include <gtest/gtest.h>

#include "script_harness.h"

namespace tarn::test {
namespace {

class MessageBoxScripts : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(MessageBoxScripts, Run) { expect_case(GetParam()); }

// Small differences in spacing decide a row's outcome. With msg$ declared, a second blank before
// the ampersand gives Variable Not Found, while a blank after the name gives the missing quote
// error. A string declared but not assigned is empty, so its row expects "[T] " with the blank
// kept.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxScripts,
    ::testing::Values(
        ScriptCase{"quoted_text_keeps_blanks", "MESSAGEBOX \"Hi\" & \"two  words\"\nMESSAGEBOX \"x\" & \"y\"",
                   {"[Hi] two  words", "[x] y"}, 0},
        ScriptCase{"title_with_blanks", "MESSAGEBOX \"A title\" & \"t\"", {"[A title] t"}, 0},
        ScriptCase{"string_variable_text", "DEFSTR msg$\nMESSAGEBOX \"T\" & msg$", {"[T] "}, 0},
        ScriptCase{"empty_word_one", "MESSAGEBOX", {"[Error] Error:String missing or invalid,line: 1"}, 1},
        ScriptCase{"unquoted_title", "MESSAGEBOX title & \"t\"", {"[Error] Error:Invalid String,line: 1"}, 1},
        ScriptCase{"quoted_and_dollar", "MESSAGEBOX \"t$ & \"x\"", {"[Error] Error:Invalid String,line: 1"}, 1},
        ScriptCase{"title_without_closing_quote", "MESSAGEBOX \"title", {"[Error] Error:Invalid String,line: 1"}, 1},
        ScriptCase{"nothing_after_ampersand", "MESSAGEBOX \"t\" &",
                   {"[Error] Operator '&' exists,string after missing or space is to big,line: 1"}, 1},
        ScriptCase{"ampersand_then_no_quote", "MESSAGEBOX \"t\" & text",
                   {"[Error] Error:Invalid String!(missing quote),line: 1"}, 1},
        ScriptCase{"text_without_closing_quote", "MESSAGEBOX \"t\" & \"text",
                   {"[Error] Error:Invalid String!(missing quote),line: 1"}, 1},
        ScriptCase{"title_only", "MESSAGEBOX \"t\"", {"[Error] Error(MSG):Variable Not Found!,line: 1"}, 1},
        ScriptCase{"undeclared_text_variable", "MESSAGEBOX \"t\" & msg$",
                   {"[Error] Error(MSG):Variable Not Found!,line: 1"}, 1},
        ScriptCase{"two_blanks_before_ampersand", "DEFSTR msg$\nMESSAGEBOX \"t\"  & msg$",
                   {"[Error] Error(MSG):Variable Not Found!,line: 2"}, 1},
        ScriptCase{"blank_after_the_name", "DEFSTR msg$\nMESSAGEBOX \"t\" & msg$ ",
                   {"[Error] Error:Invalid String!(missing quote),line: 2"}, 1},
        ScriptCase{"dollar_title_takes_the_variable", "DEFSTR t$ m$\nMESSAGEBOX t$ & m$", {"[] "}, 0},
        ScriptCase{"dollar_title_undeclared", "MESSAGEBOX t$ & \"x\"", {"[Error] Error(MSG):Variable Not Found!,line: 1"},
                   1},
        ScriptCase{"backslash_escaped_in_caption_and_text", "MESSAGEBOX \"a\\b\" & \"c\\d\"", {"[a\\\\b] c\\\\d"}, 0},
        // A caption that holds a line break stays one line, so no second line
        // can pass for a failure.
        ScriptCase{"line_break_escaped_in_caption",
                   "DEFSTR c$ e$\r\nLET e$ = \"[Error] x\"\r\nLET c$ = c$ + CRLF\r\nLET c$ = c$ + e$\r\nMESSAGEBOX c$ & e$",
                   {"[\\r\\n[Error] x] [Error] x"}, 0}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

TEST(MessageBox, InformationIconAndCutFields) {
  ScriptRun run;
  // This line is 18 + 200 + 1 = 219 characters, short enough to run whole. STOP then adds the
  // failure box, so one run yields both kinds of flags.
  run.run("MESSAGEBOX \"t\" & \"" + std::string(200, 'x') + "\"\nSTOP");
  ASSERT_EQ(run.layer.message_boxes().size(), 2u);
  EXPECT_EQ(run.layer.message_boxes()[0].flags, 0x40u);
  EXPECT_EQ(run.layer.message_boxes()[1].flags, 0x30u);  // errors: flags 0, the exclamation icon
  // The line source cuts the line to 254 characters, so the text loses its closing quote.
  ScriptRun longer;
  // Here the line is 18 + 260 + 1 = 279 characters; the first 254 keep the opening quote and 236
  // of the x's.
  longer.run("MESSAGEBOX \"t\" & \"" + std::string(260, 'x') + "\"");
  ASSERT_EQ(longer.layer.message_boxes().size(), 1u);
  EXPECT_EQ(longer.layer.message_boxes()[0].text, "Error:Invalid String!(missing quote),line: 1");
}

}  // namespace
}  // namespace tarn::test
