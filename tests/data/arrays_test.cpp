// SETNUMDIM, GETNUMDIM, SETSTRDIM, GETSTRDIM: elements chosen at run time.
#include <gtest/gtest.h>

#include "script_harness.h"

namespace tarn::test {
namespace {

// x.0 .. x.3 and names.0 .. names.1; the row's lines follow as line 4 on.
const std::string arrays = "DEFNUM x[4] i v w\nDEFSTR names[2] t$ s$\nv = 7\n";
// Starts with a newline because the rows end without one. The result reads "[w]  7" with two
// spaces: one follows the box title in the expected text, the other is the blank STR$ puts before
// a number.
const std::string show_w = "\nCONVERT s$ = STR$(w)\nMESSAGEBOX \"w\" & s$";

class Arrays : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(Arrays, Run) { expect_case(GetParam()); }

// Stores 7 through the run-time index and reads it back by the element's literal name, so an index
// that lands elsewhere shows up as a wrong value. With index "2.5" and read_back "2", i becomes
// 2.5, SETNUMDIM x.i writes x.2, and w = x.2 shows 7. The index text is pasted in as it stands,
// which lets literal_index carry whole extra lines.
ScriptCase element(const char* name, const char* index, const char* read_back) {
  return {name, arrays + "i = " + index + "\nSETNUMDIM x.i = v\nw = x." + read_back + show_w, {"[w]  7"}, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Table, Arrays,
    ::testing::Values(
        ScriptCase{"elements_in_an_expression",
                   "DEFNUM p[3] i v total\nDEFSTR s$\nv = 4\ni = 0\nSETNUMDIM p.i = v\nv = 5.5\ni = 2\nSETNUMDIM p.i = v\n"
                   "total = p.0 + p.1 + p.2\nCONVERT s$ = STR$(total)\nMESSAGEBOX \"Total\" & s$",
                   {"[Total]  9.50"}, 0},
        ScriptCase{"set_and_get_back", arrays + "i = 2\nSETNUMDIM x.i = v\nGETNUMDIM w = x.i" + show_w, {"[w]  7"}, 0},
        // The index is rounded, halves to even.
        element("index_2_5_is_2", "2.5", "2"), element("index_2_6_is_3", "2.6", "3"),
        element("index_1_5_is_2", "1.5", "2"), element("index_0_5_is_0", "0.5", "0"),
        element("literal_index", "0\nSETNUMDIM x.1 = v\ni = 1", "1"),
        // Outside the declared elements: nothing stored, no message, the run ends.
        ScriptCase{"set_one_past_the_end", arrays + "i = 4\nSETNUMDIM x.i = v\nMESSAGEBOX \"t\" & \"after\"", {}, 1},
        ScriptCase{"set_negative_index", arrays + "i = 0 - 1\nSETNUMDIM x.i = v\nMESSAGEBOX \"t\" & \"after\"", {}, 1},
        ScriptCase{"get_past_the_end_keeps_the_target",
                   arrays + "w = 5\ni = 9\nGETNUMDIM w = x.i\nMESSAGEBOX \"t\" & \"after\"", {}, 1},
        ScriptCase{"strings",
                   arrays + "LET s$ = \"Ann\"\ni = 1\nSETSTRDIM names.i = s$\nGETSTRDIM t$ = names.i\nMESSAGEBOX \"t\" & t$",
                   {"[t] Ann"}, 0},
        // Messages.
        ScriptCase{"missing_equals", arrays + "SETNUMDIM x.i v", {"[Error] Error:Missing sign '='!,line: 4"}, 1},
        ScriptCase{"get_missing_equals", arrays + "GETSTRDIM t$ names.i", {"[Error] Error:Missing sign '='!,line: 4"}, 1},
        ScriptCase{"set_num_not_an_element", arrays + "SETNUMDIM xi = v",
                   {"[Error] Error:Not array element type!,line: 4"}, 1},
        ScriptCase{"set_str_not_an_element_names_it", arrays + "SETSTRDIM xi = s$",
                   {"[Error] Error:Not array element type!'xi',line: 4"}, 1},
        ScriptCase{"get_not_an_element", arrays + "GETNUMDIM v = xi", {"[Error] Error:Not array element type!,line: 4"}, 1},
        ScriptCase{"literal_value", arrays + "SETNUMDIM x.i = 5", {"[Error] Error:Variable Wrong Type!'5',line: 4"}, 1},
        ScriptCase{"string_into_numbers", arrays + "SETNUMDIM x.i = s$",
                   {"[Error] Error:Variable Wrong Type!'s$',line: 4"}, 1},
        ScriptCase{"number_into_strings", arrays + "SETSTRDIM names.i = v",
                   {"[Error] Error:Variable Wrong Type!'v',line: 4"}, 1},
        ScriptCase{"undeclared_target", arrays + "GETNUMDIM q = x.i", {"[Error] Error:Variable Wrong Type!'q',line: 4"},
                   1},
        ScriptCase{"string_target_for_numbers", arrays + "GETNUMDIM t$ = x.i",
                   {"[Error] Error:Variable Wrong Type!'t$',line: 4"}, 1},
        ScriptCase{"undeclared_index", arrays + "SETNUMDIM x.j = v", {"[Error] Error:Variable not found!'j',line: 4"}, 1},
        ScriptCase{"get_undeclared_index", arrays + "GETSTRDIM t$ = names.k",
                   {"[Error] Error:Variable not found!'k',line: 4"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

}  // namespace
}  // namespace tarn::test
