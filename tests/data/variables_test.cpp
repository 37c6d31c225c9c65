// Declarations, the store and the argument rule.
#include <gtest/gtest.h>

#include "data/numbers.h"
#include "data/variables.h"
#include "script_harness.h"
#include "data/data_state.h"

namespace tarn::test {
namespace {

class DeclarationScripts : public ::testing::TestWithParam<ScriptCase> {};
// The rows run through expect_case, so every name a script uses must come from its own DEF lines.
TEST_P(DeclarationScripts, Run) { expect_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, DeclarationScripts,
    ::testing::Values(
        ScriptCase{"defnum_without_names", "DEFNUM", {"[Error] Error:No parametars after DEFNUM!,line: 1"}, 1},
        ScriptCase{"defint_without_names", "\nDEFINT ", {"[Error] Error:No parametars after DEFINT!,line: 2"}, 1},
        ScriptCase{"defstr_without_names", "DEFSTR", {"[Error] Error:No parametars after DEFSTR!,line: 1"}, 1},
        ScriptCase{"deflstr_without_names", "DEFLSTR", {"[Error] Error:No parametars after DEFLSTR!,line: 1"}, 1},
        ScriptCase{"deffile_without_names", "DEFFILE", {"[Error] Error:No parametars after DEFFILE!,line: 1"}, 1},
        ScriptCase{"two_blanks_leave_word_one_empty", "DEFNUM  a", {"[Error] Error:No parametars after DEFNUM!,line: 1"}, 1},
        ScriptCase{"defnum_forbidden_first", "DEFNUM $x", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"defint_forbidden_first", "DEFINT (x", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"deffile_forbidden_first", "DEFFILE #f", {"[Error] Error:Syntax Error!,line: 1"}, 1},
        ScriptCase{"only_the_first_name_is_checked", "DEFNUM a $x\nDEFNUM 1x", {}, 0},
        ScriptCase{"strings_are_not_checked", "DEFSTR $x\nDEFLSTR $y", {}, 0},
        ScriptCase{"largest_array_is_accepted", "DEFNUM a[1000000]\nSTOP", {"[Error] Message:Program STOP!,line: 2"}, 1},
        ScriptCase{"array_past_the_limit_is_refused", "DEFNUM a b[1000001]",
                   {"[Error] Error:Array too big!'b[1000001]',line: 1"}, 1},
        ScriptCase{"huge_count_is_refused_not_wrapped", "DEFSTR s[99999999999]",
                   {"[Error] Error:Array too big!'s[99999999999]',line: 1"}, 1},
        // The arrays of a script share one cap of 2,000,000 elements, over
        // the words of a line and over lines: exactly the cap is taken.
        ScriptCase{"arrays_of_one_line_share_the_script_cap", "DEFNUM a[1000000] b[1000000] c[1]",
                   {"[Error] Error:Array too big!'c[1]',line: 1"}, 1},
        ScriptCase{"arrays_of_lines_share_the_script_cap", "DEFNUM a[1000000] b[600000]\nDEFSTR c[400000]\nDEFNUM d[1]",
                   {"[Error] Error:Array too big!'d[1]',line: 3"}, 1}),
    case_name<::testing::TestParamInfo<ScriptCase>>);

// Names past the word limit of a statement are dropped without an error: the script exits with 0,
// yet i8 and f4 do not exist.
TEST(Declarations, ArraysAndWordLimits) {
  ScriptRun run;
  ASSERT_EQ(run.run("DEFNUM x[3] y[2.5] z[0] w[]\n"
                    "DEFSTR a b c d e f g h[4]\n"
                    "DEFSTR s[2]\n"
                    "DEFINT i1 i2 i3 i4 i5 i6 i7 i8 i9\n"
                    "DEFFILE f1 f2 f3 f4")
                .exit,
            0);
  auto& v = data::vars(run.machine);
  // An array word is also declared under its full text, so "x[3]" is a variable beside x.0 to x.2.
  // A count of 2.5 gives three elements, y.0 to y.2, while z[0] and w[] give none.
  for (const char* n : {"x[3]", "x.0", "x.1", "x.2", "y.0", "y.1", "y.2", "z[0]", "w[]"}) {
    EXPECT_NE(v.number(n), nullptr) << n;
  }
  EXPECT_EQ(v.number("x.3"), nullptr);
  EXPECT_EQ(v.number("y.3"), nullptr);
  EXPECT_EQ(v.number("z.0"), nullptr);
  EXPECT_NE(v.string("h[4]"), nullptr);
  EXPECT_EQ(v.string("h.0"), nullptr);  // only words 1 to 7 of DEFSTR expand
  EXPECT_NE(v.string("s.1"), nullptr);
  EXPECT_NE(v.integer("i7"), nullptr);
  EXPECT_EQ(v.integer("i8"), nullptr);
  EXPECT_NE(v.file("f3"), nullptr);
  EXPECT_EQ(v.file("f4"), nullptr);
}

// Declaring a name again adds a record instead of replacing the old one. Lookups by kind find the
// newest record of that kind, and kind_of follows the newest declaration of the name.
TEST(Store, NewestDeclarationWinsAndKindFollowsIt) {
  ScriptRun run;
  Machine& m = run.machine;
  data::vars(m).declare(data::VarKind::number, "a");
  data::vars(m).declare(data::VarKind::number, "a");
  // With two records named a, the store and the lookup must settle on the same one.
  EXPECT_TRUE(data::store_number(m, "a", 5));
  EXPECT_EQ(*data::find_number(m, "a"), 5.0f);
  data::vars(m).declare(data::VarKind::number, "a");  // a new record starts at zero
  EXPECT_EQ(*data::find_number(m, "a"), 0.0f);

  data::vars(m).declare(data::VarKind::number, "v");
  data::store_number(m, "v", 2);
  data::vars(m).declare(data::VarKind::string, "v");
  // The string declared last decides the kind, although a number v exists too.
  EXPECT_EQ(data::kind_of(m, "v"), data::VarKind::string);
  EXPECT_EQ(*data::find_number(m, "v"), 2.0f);  // the number record is still there

  data::store_number(m, "a", 16777217.0);  // 2^24 + 1
  // A float holds 24 significant bits, so 16777217 lies halfway between two floats and goes to the
  // even one, 16777216.
  EXPECT_EQ(*data::find_number(m, "a"), 16777216.0f);
}

// The error flag follows the latest lookup: a miss sets it and a hit clears it again. A caller
// must therefore read the flag before it makes another lookup.
TEST(Store, LookupsSetTheErrorFlagAndFieldsCut) {
  ScriptRun run;
  Machine& m = run.machine;
  EXPECT_EQ(data::find_number(m, "nope"), nullptr);
  EXPECT_TRUE(m.run.error_flag);
  data::vars(m).declare(data::VarKind::string, "s$");
  EXPECT_NE(data::find_string(m, "s$"), nullptr);
  EXPECT_FALSE(m.run.error_flag);
  EXPECT_FALSE(data::store_string(m, "Nope", "x"));  // names are case-sensitive
  EXPECT_TRUE(m.run.error_flag);
  // Text longer than the field is cut to fit: of these 300 characters, string_field remain.
  data::store_string(m, "s$", std::string(300, 'y'));
  EXPECT_EQ(data::find_string(m, "s$")->size(), data::string_field);
  data::vars(m).declare(data::VarKind::long_string, "l");
  // Long strings follow the same rule with their own, larger limit.
  data::store_long_string(m, "l", std::string(40000, 'z'));
  EXPECT_EQ(data::find_long_string(m, "l")->size(), data::long_string_field);
  data::vars(m).clear();
  // Asks the store directly, so the result does not depend on the error flag.
  EXPECT_EQ(data::vars(m).string("s$"), nullptr);
}

TEST(Store, StringArgumentReportsTheName) {
  ScriptRun run;
  EXPECT_EQ(data::string_argument(run.machine, "msg$"), nullptr);
  ASSERT_EQ(run.layer.message_boxes().size(), 1u);
  EXPECT_EQ(run.layer.message_boxes()[0].text, "Error:String Variable Not Found!'msg$',line: 1");
  EXPECT_TRUE(run.machine.run.error_flag);
}

// The first character of the word decides how it is read, and the starters passed in say which
// characters may open a literal. So "-5" is a literal with signed_starters but neither literal nor
// name with digit_starters.
TEST(ResolveNumberWord, ByFirstCharacter) {
  ScriptRun run;
  Machine& m = run.machine;
  data::vars(m).declare(data::VarKind::number, "n");
  // Stored in single precision, so the table expects 0.1f widened to double; a plain 0.1 would not
  // compare equal.
  data::store_number(m, "n", 0.1);
  // Declared so that the row for "s" shows a name of another kind being treated as undeclared.
  data::vars(m).declare(data::VarKind::string, "s");
  using K = data::NumberWord::Kind;
  const struct {
    const char* word;
    std::string_view starters;
    K kind;
    double value;
  } cases[] = {
      {"12", data::digit_starters, K::literal, 12},
      {"-5", data::digit_starters, K::none, 0},
      {"-5", data::signed_starters, K::literal, -5},
      {".5", data::signed_starters, K::literal, 0.5},
      {"n", data::digit_starters, K::variable, static_cast<double>(0.1f)},
      {"s", data::digit_starters, K::undeclared, 0},  // only number variables count
      {"@x", data::digit_starters, K::undeclared, 0},
      {"\"3\"", data::digit_starters, K::none, 0},
      {"", data::digit_starters, K::none, 0},
  };
  // The rows share one machine, so the error flag can carry over from one row to the next.
  for (const auto& c : cases) {
    const auto r = data::resolve_number_word(m, c.word, c.starters);
    EXPECT_EQ(r.kind, c.kind) << c.word;
    EXPECT_EQ(r.value, c.value) << c.word;
    // Checked only for undeclared names; for the other kinds this table says nothing about the
    // flag.
    if (c.kind == K::undeclared) {
      EXPECT_TRUE(m.run.error_flag) << c.word;
    }
  }
}

}  // namespace
}  // namespace tarn::test
