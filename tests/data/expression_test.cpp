// The evaluator of numeric assignments: operators, functions, messages, and a
// line run again from its parsed form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/data_state.h"
#include "data/expression.h"
#include "data/variables.h"
#include "engine/run_loop.h"
#include "script_harness.h"

namespace tarn::test {
namespace {

constexpr float unchanged = 99;  // r before the expression line: a failure stores nothing
constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

// Line 8 assigns the row's expression to r.
const std::string prelude =
    "DEFNUM r x y neg\n"
    "DEFSTR a$\n"
    "r = 99\n"
    "x = 3\n"
    "y = 0.5\n"
    "neg = -2\n"
    "LET a$ = \"hello\"\n";

struct ExpressionCase {
  const char* text;
  float value;
  const char* message = "";  // shown with ",line: 8" when not empty
};

void PrintTo(const ExpressionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Expressions : public ::testing::TestWithParam<ExpressionCase> {};

void expect_outcome(ScriptRun& run, std::size_t boxes_before, const ExpressionCase& c, const char* pass) {
  const auto& boxes = run.layer.message_boxes();
  std::vector<std::string> shown;
  for (std::size_t i = boxes_before; i < boxes.size(); ++i) shown.push_back(boxes[i].text);
  std::vector<std::string> expected;
  if (*c.message) expected.push_back(std::string(c.message) + ",line: 8");
  EXPECT_EQ(shown, expected) << pass;
  const float r = *data::vars(run.machine).number("r");
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(r)) << pass << ": " << r;
  } else {
    EXPECT_FLOAT_EQ(r, c.value) << pass;
  }
}

// The second pass runs the same text again, now from the parsed form the
// first pass kept: it must look up, report and compute the same.
TEST_P(Expressions, FirstRunAndAgain) {
  const ExpressionCase& c = GetParam();
  ScriptRun run;
  run.start(prelude + "r = " + c.text);
  expect_outcome(run, 0, c, "first run");
  const std::size_t before = run.layer.message_boxes().size();
  run.machine.run.error_flag = false;
  run.machine.run.failure_reported = false;
  run.machine.run.start_line = 0;
  engine::run_script(run.machine);
  expect_outcome(run, before, c, "again");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Expressions,
    ::testing::Values(
        // Numbers.
        ExpressionCase{"42", 42}, ExpressionCase{"", 0}, ExpressionCase{"-", 0}, ExpressionCase{"-2.5", -2.5f},
        ExpressionCase{"1.2.3", 1.2f}, ExpressionCase{"16777217", 16777216},
        // Operators: the one that binds least splits first, rightmost first.
        ExpressionCase{"10 - 4 - 3", 3}, ExpressionCase{"2 ^ 3 ^ 2", 64}, ExpressionCase{"8 / 4 / 2", 1},
        ExpressionCase{"2 + 3 * 4", 14}, ExpressionCase{"(2 + 3) * 4", 20}, ExpressionCase{"7 - 2 * 3 ^ 2 / 6", 4},
        ExpressionCase{"((2))", 2}, ExpressionCase{"x * y + 1", 2.5f}, ExpressionCase{"16777216 + 1", 16777216},
        // Either operand a name, a number or computed, on each side.
        ExpressionCase{"x - y * 4", 1}, ExpressionCase{"10 - x * y", 8.5f}, ExpressionCase{"x * y - y * x", 0},
        ExpressionCase{"x - (y - (x - y))", 5}, ExpressionCase{"x / (y + y)", 3}, ExpressionCase{"2 ^ (x - 1)", 4},
        ExpressionCase{"x ^ 2 * y", 4.5f}, ExpressionCase{"abs(neg) - x * sqr(16) / y", -22},
        ExpressionCase{"neg - (x - abs(neg - y))", -2.5f},
        // One value, or one operation on two: rounded once, as a longer program.
        ExpressionCase{"x", 3}, ExpressionCase{"x - y", 2.5f}, ExpressionCase{"2 - x", -1},
        ExpressionCase{"y * y", 0.25f}, ExpressionCase{"neg * 2", -4}, ExpressionCase{"x + 16777216", 16777220},
        // Which occurrences are binary operators.
        ExpressionCase{"2 * -3", -6}, ExpressionCase{"2 ^ -1", 0.5f}, ExpressionCase{"5 - -3", 8},
        ExpressionCase{"+5", 5}, ExpressionCase{"5 +", 5}, ExpressionCase{"1.5E3", 1500}, ExpressionCase{"1E+2", 100},
        ExpressionCase{"2E-1", 0.2f}, ExpressionCase{"3e2", 300}, ExpressionCase{"-(x)", -3},
        ExpressionCase{"-x", unchanged, "Error1: Unknown variable '-x'"},
        ExpressionCase{"1e-5", unchanged, "Error1: Unknown variable '1e'"},
        // Division by zero is not checked; results past the single range are infinite.
        ExpressionCase{"x / 0", inf}, ExpressionCase{"0 / 0", nan}, ExpressionCase{"1E39", inf},
        // Names.
        ExpressionCase{"TOTAL", 0}, ExpressionCase{"X + 2", 2}, ExpressionCase{"X Y", 0},
        ExpressionCase{"_1", unchanged, "Error2: Unknown variable '_1'"},
        ExpressionCase{"x y", unchanged, "Error1: Unknown variable 'x y'"},
        ExpressionCase{"x + nope", unchanged, "Error1: Unknown variable 'nope'"},
        ExpressionCase{"nope + zz", unchanged, "Error1: Unknown variable 'nope'"},  // the first failure ends it
        // Parentheses.
        ExpressionCase{"((1)", unchanged, "Error: Incorrect use of parentheses ( )"},
        ExpressionCase{")(", unchanged, "Error: Incorrect use of parentheses ( )"},
        ExpressionCase{"(1))", unchanged, "Error: Incorrect use of parentheses ( )"},
        // Functions, by name in any case.
        ExpressionCase{"int(-2.5)", -2}, ExpressionCase{"INT(2.7)", 2}, ExpressionCase{"int(1E10)", 2147483648.0f},
        ExpressionCase{"abs(neg)", 2}, ExpressionCase{"sgn(neg)", -1}, ExpressionCase{"Sgn(0)", 0},
        ExpressionCase{"sgn(x)", 1}, ExpressionCase{"sqr(16)", 4}, ExpressionCase{"log(100)", 2},
        ExpressionCase{"ln(1)", 0}, ExpressionCase{"exp(1)", 2.7182817f}, ExpressionCase{"sin(1)", 0.84147098f},
        ExpressionCase{"cos(0)", 1}, ExpressionCase{"cos(1.57)", 0}, ExpressionCase{"cos(4.71)", 0},
        ExpressionCase{"cos(1.5707964)", -4.371139e-8f}, ExpressionCase{"tan(1)", 1.5574077f},
        ExpressionCase{"tan(3.14)", 0}, ExpressionCase{"tan(6.28)", 0}, ExpressionCase{"tan(0)", 0},
        // COS and TAN bring other angles into [0, 2 pi) in single precision first, so
        // their results differ from the plain functions' and the exact zeros follow r.
        ExpressionCase{"cos(-1.57)", 0.00079632987f}, ExpressionCase{"cos(1000000)", 0.9178427f},
        ExpressionCase{"cos(1E8)", 1}, ExpressionCase{"tan(-3.14)", 0.0015927249f},
        ExpressionCase{"tan(-1000000)", 0.39362657f}, ExpressionCase{"tan(6.2831855)", 0},
        ExpressionCase{"2 * sqr(x * 3)", 6}, ExpressionCase{"strlen(a$)", 5}, ExpressionCase{"STRLEN(a$) * 2", 10},
        // Domain errors name the argument as written.
        ExpressionCase{"sqr(-1)", unchanged, "Error: Sqrt(-1) gives an unreal answer"},
        ExpressionCase{"sqr(x - 4)", unchanged, "Error: Sqrt(x - 4) gives an unreal answer"},
        ExpressionCase{"log(0)", unchanged, "Error: Log(0) outside domain (0,infinity]"},
        ExpressionCase{"log(0/0)", unchanged, "Error: Log(0/0) outside domain (0,infinity]"},
        ExpressionCase{"ln(neg)", unchanged, "Error: Ln(neg) outside domain (0,infinity]"},
        ExpressionCase{"1 + abs(nope)", unchanged, "Error1: Unknown variable 'nope'"},
        // Unknown functions, reported as written, their argument untouched.
        ExpressionCase{"foo(1)", unchanged, "Error: Unknown function: foo( )"},
        ExpressionCase{"sin (1)", unchanged, "Error: Unknown function: sin ( )"},
        ExpressionCase{"foo(nope)", unchanged, "Error: Unknown function: foo( )"},
        // STRLEN reads its name from the line's first parentheses.
        ExpressionCase{"strlen(b$)", unchanged, "Error:String Variable not found!'b$'"},
        ExpressionCase{"(1) + strlen(a$)", unchanged, "Error:String Variable not found!'1'"}));

TEST(Expressions, LookupsFollowTheStoreNotTheFirstRun) {
  ScriptRun run;
  Machine& m = run.machine;
  auto again = [&](int start) {
    m.run.error_flag = false;
    m.run.failure_reported = false;
    m.run.start_line = start;
    engine::run_script(m);
  };
  run.start("DEFNUM a r\na = 5\nr = a + 1");
  EXPECT_EQ(*data::vars(m).number("r"), 6);

  // A cleared store has new elements: the kept line must find them.
  data::clear_variables(m);
  data::vars(m).declare(data::VarKind::number, "r");
  data::vars(m).declare(data::VarKind::number, "a");
  *data::vars(m).number("a") = 10;
  again(2);
  EXPECT_EQ(*data::vars(m).number("r"), 11);

  // Declared again as a string, a keeps its number record, which still counts.
  data::vars(m).declare(data::VarKind::string, "a");
  again(2);
  EXPECT_EQ(*data::vars(m).number("r"), 11);

  // A new text on the same line is parsed again.
  m.layer.source.set_source_text("DEFNUM a r\na = 5\nr = a * 4");
  again(0);
  EXPECT_EQ(*data::vars(m).number("r"), 20);

  // A name missing at the first run and declared later is found then.
  ScriptRun late;
  late.start("DEFNUM r\nr = q + 1");
  ASSERT_EQ(late.layer.message_boxes().size(), 1u);
  EXPECT_EQ(late.layer.message_boxes()[0].text, "Error1: Unknown variable 'q',line: 2");
  data::vars(late.machine).declare(data::VarKind::number, "q");
  *data::vars(late.machine).number("q") = 4;
  late.machine.run.error_flag = false;
  late.machine.run.failure_reported = false;
  late.machine.run.start_line = 1;
  engine::run_script(late.machine);
  EXPECT_EQ(*data::vars(late.machine).number("r"), 5);
  EXPECT_EQ(late.layer.message_boxes().size(), 1u);
}

// A line that ran before fails in its function when its values change.
TEST(Expressions, DomainFailureOnALineRunAgain) {
  ScriptRun run;
  run.start(
      "DEFNUM r x i\n"
      "FOR i = 1 TO 3\n"
      "x = 2 - i\n"
      "r = r + sqr(x) * 2 - x\n"
      "NEXT i");
  ASSERT_EQ(run.layer.message_boxes().size(), 1u);
  EXPECT_EQ(run.layer.message_boxes()[0].text, "Error: Sqrt(x) gives an unreal answer,line: 4");
  EXPECT_EQ(*data::vars(run.machine).number("r"), 1);
  EXPECT_EQ(*data::vars(run.machine).number("x"), -1);
}

TEST(Expressions, RandomNumbersFromTheGenerator) {
  ScriptRun run;
  Machine& m = run.machine;
  data::state(m).random = {0, true};
  // The first step from seed 0 gives 2531011, whose bits 16.. are 38.
  EXPECT_FLOAT_EQ(data::evaluate(m, "rnd(10)"), 10.0f * 38 / 32768);
  data::state(m).random = {0, true};
  EXPECT_FLOAT_EQ(data::evaluate(m, "rnd(-10)"), -10.0f + 10.0f * 38 / 32768);
  for (int i = 0; i < 2000; ++i) {
    const float up = data::evaluate(m, "RND(10)");
    const float down = data::evaluate(m, "rnd(-10)");
    ASSERT_TRUE(up >= 0 && up <= 9.9997f) << up;
    ASSERT_TRUE(down > -10 && down <= 0) << down;
  }
  // Unseeded, the generator starts from the tick count once.
  ScriptRun fresh;
  data::evaluate(fresh.machine, "rnd(1)");
  EXPECT_TRUE(data::state(fresh.machine).random.seeded);
  EXPECT_TRUE(fresh.layer.message_boxes().empty());
}

TEST(Expressions, StoreWithoutANumberTargetNamesTheExpression) {
  ScriptRun run;
  Machine& m = run.machine;
  data::vars(m).declare(data::VarKind::string, "s$");
  data::state(m).assign_target = "s$";
  EXPECT_FALSE(data::evaluate_and_store(m, "1 + 2"));
  ASSERT_EQ(run.layer.message_boxes().size(), 1u);
  EXPECT_EQ(run.layer.message_boxes()[0].text, "Error:Variable not found!1 + 2,line: 1");
  EXPECT_TRUE(m.run.error_flag);
}

TEST(Expressions, SinglePrecisionConversion) {
  EXPECT_EQ(data::to_single(1e300), inf);
  EXPECT_EQ(data::to_single(-1e300), -inf);
  const double largest = std::numeric_limits<float>::max();
  EXPECT_EQ(data::to_single(largest + 0x1p102), std::numeric_limits<float>::max());  // rounds down
  EXPECT_EQ(data::to_single(largest + 0x1p103), inf);                                 // the halfway rounds up
  EXPECT_TRUE(std::isnan(data::to_single(std::nan(""))));
}

}  // namespace
}  // namespace tarn::test
