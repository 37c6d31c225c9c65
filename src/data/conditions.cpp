// IF: a comparison of two variables, or of a variable and a literal. Blocks
// do not nest: a false block IF skips to the next ELSE or ENDIF line,
// whichever block it belongs to; the skipping itself is done by the run
// loop, and ELSE and ENDIF are the engine's.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/run_loop.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "data/statements.h"
#include "data/data_state.h"

namespace tarn::data {

namespace {

using engine::fail;
using engine::fail_named;
using engine::equals_upper;
using engine::statement_form;
using engine::StatementForm;

// What an IF line's text decides, and the places of a number comparison
// whose names were all found, kept with the line. The places stay valid
// while the store keeps its generation; a redeclared name changes its kind
// entry in place, so the kinds are read again each time.
struct IfForm : StatementForm {
  bool read = false;
  bool single = false;           // IF ... THEN statement
  std::size_t then_start = 0;    // where the statement after THEN begins
  enum class Compare : std::uint8_t { equal, unequal, less, greater, none } compare = Compare::none;
  bool right_literal = false;
  float literal = 0;
  std::uint64_t generation = 0;
  const VarKind* left_kind = nullptr;  // null: no places kept
  const float* left = nullptr;
  const VarKind* right_kind = nullptr;
  const float* right = nullptr;
  // A block IF's comparison with its right operand's kind, once its places
  // are kept: st_if's quick path chooses by it alone.
  enum class Quick : std::uint8_t {
    none, equal_literal, unequal_literal, less_literal, greater_literal,
    equal_variable, unequal_variable, less_variable, greater_variable,
  } quick = Quick::none;
};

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

// Where the statement after THEN begins: after the fifth field and the
// blanks and tabs that follow it.
std::size_t then_start(std::string_view text) {
  std::size_t at = field_end(text, 4);
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// The statement after THEN becomes the line's statement and runs at once.
void run_then_part(Machine& m, const IfForm& f) {
  const std::string& text = m.statement_text();
  engine::rewrite_statement(m, std::string_view(text).substr(std::min(f.then_start, text.size())));
}

void read_form(Machine& m, IfForm& f) {
  f.single = equals_upper(m.word(4), "THEN");
  if (f.single) f.then_start = then_start(m.statement_text());
  const std::string& op = m.word(2);
  f.compare = op == "="    ? IfForm::Compare::equal
              : op == "<>" ? IfForm::Compare::unequal
              : op == "<"  ? IfForm::Compare::less
              : op == ">"  ? IfForm::Compare::greater
                           : IfForm::Compare::none;
  const std::string& right = m.word(3);
  f.right_literal = !right.empty() && data::signed_starters.find(right.front()) != std::string_view::npos;
  if (f.right_literal) f.literal = static_cast<float>(data::number_from_text(right));
  f.read = true;
}

// After a number comparison that found its names: keep their places.
void keep_places(Machine& m, IfForm& f) {
  f.left_kind = data::vars(m).kind_entry(m.word(1));
  f.left = data::vars(m).number(m.word(1));
  if (!f.right_literal) {
    f.right_kind = data::vars(m).kind_entry(m.word(3));
    f.right = data::vars(m).number(m.word(3));
  }
  const bool found = f.left_kind && f.left && (f.right_literal || (f.right_kind && f.right));
  if (!found) f.left_kind = nullptr;
  f.generation = data::vars(m).generation();
  f.quick = IfForm::Quick::none;
  if (found && !f.single && f.compare != IfForm::Compare::none) {
    const int k = static_cast<int>(f.compare) + (f.right_literal ? 0 : 4);
    f.quick = static_cast<IfForm::Quick>(k + 1);
  }
}

// The block IF through its kept places, when the quick form applies: the
// comparison of kept_condition, chosen by one byte.
[[gnu::always_inline]] inline bool quick_block_if(Machine& m, const IfForm& f) {
  using Q = IfForm::Quick;
  if (f.quick == Q::none || f.generation != data::vars(m).generation() || *f.left_kind != VarKind::number) return false;
  const float l = *f.left;
  bool holds = false;
  switch (f.quick) {
    case Q::equal_literal: holds = l == f.literal; break;
    case Q::unequal_literal: holds = l != f.literal; break;
    case Q::less_literal: holds = l < f.literal; break;
    case Q::greater_literal: holds = l > f.literal; break;
    default: {
      if (*f.right_kind != VarKind::number) return false;
      const float r = *f.right;
      switch (f.quick) {
        case Q::equal_variable: holds = l == r; break;
        case Q::unequal_variable: holds = l != r; break;
        case Q::less_variable: holds = l < r; break;
        default: holds = l > r; break;
      }
    }
  }
  m.run.error_flag = false;  // every lookup found its name
  m.run.skip_flag = !holds;
  return true;
}

// The comparison through the kept places, when they are valid and the
// words still name number variables: what number_condition would give.
[[gnu::always_inline]] inline std::optional<Condition> kept_condition(Machine& m, const IfForm& f) {
  if (!f.left_kind || f.generation != data::vars(m).generation() || *f.left_kind != VarKind::number) return std::nullopt;
  if (!f.right_literal && *f.right_kind != VarKind::number) return std::nullopt;
  const float l = *f.left;
  const float r = f.right_literal ? f.literal : *f.right;
  m.run.error_flag = false;  // every lookup found its name
  switch (f.compare) {
    case IfForm::Compare::equal: return from_bool(l == r);
    case IfForm::Compare::unequal: return from_bool(l != r);
    case IfForm::Compare::less: return from_bool(l < r);
    case IfForm::Compare::greater: return from_bool(l > r);
    case IfForm::Compare::none: break;
  }
  return Condition::no_comparison;
}

// A number comparison: through the kept places, or looked up and kept.
Condition number_comparison(Machine& m, IfForm& f) {
  if (const auto kept = kept_condition(m, f)) return *kept;
  const Condition c = number_condition(m);
  if (c != Condition::reported) keep_places(m, f);
  return c;
}

void single_line_if(Machine& m, IfForm& f) {
  if (const auto kept = kept_condition(m, f)) {
    if (*kept == Condition::holds) run_then_part(m, f);
    return;
  }
  const auto kind = data::kind_of(m, m.word(1));
  if (!kind) return fail(m, "Error:Variable not found!");
  Condition c = Condition::no_comparison;
  if (*kind == VarKind::number) c = number_comparison(m, f);
  if (*kind == VarKind::string) c = string_condition(m);
  if (c == Condition::holds) run_then_part(m, f);
}

// Only number variables are compared; on any other kind, or an operator
// outside the four, the lines after the IF run.
void block_if(Machine& m, IfForm& f) {
  Condition c = Condition::no_comparison;
  if (const auto kept = kept_condition(m, f)) {
    c = *kept;
  } else {
    if (m.word(1).empty() || m.word(2).empty() || m.word(3).empty()) {
      return fail(m, "Error(IF/):IF without parameters!");
    }
    const auto kind = data::kind_of(m, m.word(1));
    if (!kind) return fail(m, "Error:Variable not found!");
    if (*kind != VarKind::number) return;
    c = number_comparison(m, f);
  }
  if (c == Condition::holds) m.run.skip_flag = false;
  if (c == Condition::fails) m.run.skip_flag = true;
}

// The IF in general: a line read the first time, a single-line IF, or
// names to look up again.
[[gnu::noinline]] void if_looked_up(Machine& m) {
  IfForm& f = statement_form<IfForm>(m.executing_line(), st_if);
  if (!f.read) read_form(m, f);
  if (f.single) {
    single_line_if(m, f);
  } else {
    block_if(m, f);
  }
}

}  // namespace

// IF left op right THEN statement
// IF left op right            (a block, up to the next ELSE or ENDIF line)
void st_if(Machine& m) {
  // A block IF that ran on this line before, its names still kept.
  if (const IfForm* f = engine::kept_form<IfForm>(m.executing_line(), st_if); f && quick_block_if(m, *f)) return;
  if_looked_up(m);
}

}  // namespace tarn::data
