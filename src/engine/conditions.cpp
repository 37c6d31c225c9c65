// IF, ELSE and ENDIF. Blocks do not nest: a false block IF skips to the next
// ELSE or ENDIF line, whichever block it belongs to; the skipping itself is
// done by the run loop.
#include <optional>
#include <string>
#include <string_view>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/dispatch.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "engine/statements.h"

namespace tarn::engine {

namespace {

using data::VarKind;

enum class Condition { holds, fails, no_comparison, reported };

Condition from_bool(bool holds) { return holds ? Condition::holds : Condition::fails; }

// The right operand of a number comparison: a literal, rounded to single
// precision like a stored value, or a number variable.
std::optional<float> right_number(Machine& m) {
  const std::string& word = m.word(3);
  const char c = word.empty() ? '\0' : word.front();
  if (c != '\0' && data::signed_starters.find(c) != std::string_view::npos) {
    return static_cast<float>(data::number_from_text(word));
  }
  if (!data::is_name_starter(c)) {
    fail(m, "Error:Syntax Error!");
    return std::nullopt;
  }
  const auto kind = data::kind_of(m, word);
  if (kind && *kind != VarKind::number) {
    fail(m, "Error:Variable wrong type!");
    return std::nullopt;
  }
  const float* value = data::find_number(m, word);
  if (!value) {
    fail(m, "Error:Variable not found!");
    return std::nullopt;
  }
  return *value;
}

// word 1 is a number variable; an operator outside the four compares nothing.
Condition number_condition(Machine& m) {
  const float* left = data::find_number(m, m.word(1));
  if (!left) {
    fail(m, "Error:Variable not found!");
    return Condition::reported;
  }
  const float l = *left;
  const auto right = right_number(m);
  if (!right) return Condition::reported;
  const std::string& op = m.word(2);
  if (op == "=") return from_bool(l == *right);
  if (op == "<>") return from_bool(l != *right);
  if (op == "<") return from_bool(l < *right);
  if (op == ">") return from_bool(l > *right);
  return Condition::no_comparison;
}

// Both operands are string variables, compared exactly.
Condition string_condition(Machine& m) {
  const std::string* left = data::string_argument(m, m.word(1));
  if (!left) return Condition::reported;
  const std::string* right = data::string_argument(m, m.word(3));
  if (!right) return Condition::reported;
  const std::string& op = m.word(2);
  if (op == "=") return from_bool(*left == *right);
  if (op == "<>" || op == "NOT") return from_bool(*left != *right);
  fail_named(m, "Error(IF):Invalid operator!", op);
  return Condition::reported;
}

// Where field k of a cleaned line ends, found the way the splitter finds it.
std::size_t field_end(std::string_view text, int k) {
  std::size_t start = 0;
  std::size_t end = 0;
  for (int i = 0; i <= k; ++i) {
    if (start > text.size()) return text.size();
    end = text.find(' ', start);
    if (end == std::string_view::npos || end == 0) end = text.size();
    start = end + 1;
  }
  return end;
}

// The statement after THEN becomes the line's statement and runs at once.
void run_then_part(Machine& m) {
  const std::string& text = m.statement_text();
  std::string_view rest = std::string_view(text).substr(field_end(text, 4));
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  engine::rewrite_statement(m, rest);
}

void single_line_if(Machine& m) {
  const auto kind = data::kind_of(m, m.word(1));
  if (!kind) return fail(m, "Error:Variable not found!");
  Condition c = Condition::no_comparison;
  if (*kind == VarKind::number) c = number_condition(m);
  if (*kind == VarKind::string) c = string_condition(m);
  if (c == Condition::holds) run_then_part(m);
}

// Only number variables are compared; on any other kind, or an operator
// outside the four, the lines after the IF run.
void block_if(Machine& m) {
  if (m.word(1).empty() || m.word(2).empty() || m.word(3).empty()) {
    return fail(m, "Error(IF/):IF without parameters!");
  }
  const auto kind = data::kind_of(m, m.word(1));
  if (!kind) return fail(m, "Error:Variable not found!");
  if (*kind != VarKind::number) return;
  const Condition c = number_condition(m);
  if (c == Condition::holds) m.run.skip_flag = false;
  if (c == Condition::fails) m.run.skip_flag = true;
}

}  // namespace

// IF left op right THEN statement
// IF left op right            (a block, up to the next ELSE or ENDIF line)
void st_if(Machine& m) {
  if (equals_upper(m.word(4), "THEN")) {
    single_line_if(m);
  } else {
    block_if(m);
  }
}

// ENDIF
void st_endif(Machine& m) { m.run.skip_flag = false; }

// ELSE: ends a skip like ENDIF; it does not start one.
void st_else(Machine& m) { m.run.skip_flag = false; }

}  // namespace tarn::engine
