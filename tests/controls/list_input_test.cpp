// The list and scroll-bar statements read what scripted input did. Input is
// posted on the headless layer only, so these rows are native.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "script_harness.h"
#include "shared/shared_harness.h"

namespace tarn::test {
namespace {

const std::string form =
    "WIN 0 0 400 300 WS_CAPTION \"Input\"\n"
    "DEFNUM n i count\n"
    "DEFSTR s$\n"
    "SETDECIMALS 0\n"
    "wControl WSCROLLBAR 340 10 16 100 VSCROLL 103\n"
    "SETSCROLLRANGE 103 0 100\n"
    "WAIT\n";

std::string show(const std::string& variable) {
  return "CONVERT s$ = STR$(" + variable + ")\nMESSAGEBOX \"v\" & s$\n";
}

class ListInput : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(ListInput, Run) { expect_window_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Rows, ListInput,
    ::testing::Values(
        // While the thumb is dragged it reads where it is dragged to; once the
        // drag is over, the scroll bar's position.
        ScriptCase{"thumb_position_while_the_thumb_is_dragged",
                   form + "SUBVSCROLL\ncount = count + 1\nGETTHUMBPOSITION 103 n\nGETSCROLLPOSITION 103 i\n"
                          "IF count = 1\n" + show("n") + "ENDIF\n"
                          "IF count = 2 THEN IF n = i THEN MESSAGEBOX \"t\" & \"same\"\nENDSUB",
                   {"[v]  40", "[t] same"}, 0, "vscroll 5 103 40\nvscroll 8 103\n"}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// The address book the README shows, with its events file, as it shows it.
TEST(ExamplePrograms, RecordsAddsAndShowsRows) {
  const auto read = [](const std::string& name) {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const ScriptResult r = run_script_text(read("records.rvo"), read("records.events"));
  EXPECT_EQ(r.boxes, (std::vector<std::string>{"[Records] Choose a row first.", "[Record] Alan Turing, Wilmslow"}));
  EXPECT_EQ(r.exit, 0);
}

}  // namespace
}  // namespace tarn::test
