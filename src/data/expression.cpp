#include "data/expression.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_state.h"
#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/line_source.h"
#include "engine/machine.h"

namespace tarn::data {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

using Op = CompiledExpression::Op;
using Fn = CompiledExpression::Fn;

constexpr std::string_view digits_and_point = "1234567890.";

bool in(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// Division by zero spelled out: infinite with the sign of the quotient, or
// not a number for 0 / 0.
double divide(double a, double b) {
  if (b != 0) return a / b;
  if (a == 0 || std::isnan(a)) return std::numeric_limits<double>::quiet_NaN();
  return (std::signbit(a) != std::signbit(b)) ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
}

// Digits, points, and a minus only in front; the empty text and "-" count too.
bool is_number_text(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0)) continue;
    return false;
  }
  return true;
}

// The sign of an exponent such as 1E+5 or 1E-5 (capital E only).
bool exponent_sign(std::string_view s, std::size_t i) {
  return i >= 2 && s[i - 1] == 'E' && in(digits_and_point, s[i - 2]);
}

bool is_binary(std::string_view s, std::size_t i, char op) {
  switch (op) {
    case '+': return !exponent_sign(s, i);
    case '-': {
      if (i == 0) return false;
      std::size_t j = i;
      while (j > 0 && s[j - 1] == ' ') --j;
      if (j > 0 && in("+-/*^", s[j - 1])) return false;  // 2*-3, 2^-1, 5 - -3
      return !exponent_sign(s, i);
    }
    case 'E':
      return i > 0 && in(digits_and_point, s[i - 1]) && i + 1 < s.size() && in("1234567890.-+", s[i + 1]);
    default: return true;
  }
}

// The rightmost binary occurrence of op outside parentheses: as many "(" as
// ")" to its right. "E" is found in either case.
std::size_t find_operator(std::string_view s, char op) {
  int opens = 0;
  int closes = 0;
  for (std::size_t i = s.size(); i-- > 0;) {
    const char c = s[i];
    if (engine::upper_ascii(c) == op && opens == closes && is_binary(s, i, op)) return i;
    if (c == '(') ++opens;
    if (c == ')') ++closes;
  }
  return std::string_view::npos;
}

bool has_lower_case(std::string_view s) {
  for (char c : s) {
    if (c >= 'a' && c <= 'z') return true;
  }
  return false;
}

// Text that would be a name but for its letters: underscores, brackets and
// digits not in front.
bool is_identifier(std::string_view s) {
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!in("abcdefghijklmnopqrstuvxwyz_1234567890[]", s[i])) return false;
    if (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9' && s[i] >= 'a' && s[i] <= 'z') return false;
  }
  return true;
}

Op binary_op(char op) {
  switch (op) {
    case '+': return Op::add;
    case '-': return Op::subtract;
    case '*': return Op::multiply;
    case '/': return Op::divide;
    case '^': return Op::power;
    default: return Op::exponent;
  }
}

// to_single, inline for the arithmetic of every evaluation. The IEEE
// conversion rounds to nearest: a value up to half a unit above the largest
// single still rounds down to it, and one further out becomes infinite. The
// compilers we build with take the range of float to end at infinity, so
// the conversion is defined for every double.
[[gnu::always_inline]] inline float single_of(double x) { return static_cast<float>(x); }

[[gnu::always_inline]] inline float arithmetic(Op op, float l, float r) {
  // Each operation is done in double and rounded once: for + - * / that is
  // the correctly rounded single-precision result.
  const double a = l;
  const double b = r;
  switch (op) {
    case Op::add: return single_of(a + b);
    case Op::subtract: return single_of(a - b);
    case Op::multiply: return single_of(a * b);
    case Op::divide: return single_of(divide(a, b));
    case Op::power: return single_of(std::pow(a, b));
    default: return single_of(a * std::pow(10.0, b));
  }
}

struct FunctionName {
  std::string_view name;
  Fn fn;
};
constexpr FunctionName functions[] = {
    {"-", Fn::negate}, {"LOG", Fn::log}, {"LN", Fn::ln},   {"SQR", Fn::sqr},  {"EXP", Fn::exp},      {"ABS", Fn::abs},
    {"SGN", Fn::sgn},  {"SIN", Fn::sin}, {"COS", Fn::cos}, {"TAN", Fn::tan}, {"INT", Fn::int_part}, {"RND", Fn::rnd},
};

const float pi = to_single(4.0 * std::atan(1.0));
const float two_pi = to_single(static_cast<double>(pi) * 2);
// The angles COS and TAN treat as exact, from the constant 3.14.
const float pi_314 = to_single(3.14);
const float half_314 = to_single(static_cast<double>(pi_314) * 0.5);
const float three_half_314 = to_single(static_cast<double>(pi_314) * 1.5);
const float two_314 = to_single(static_cast<double>(pi_314) * 2);

bool near(float r, float angle) { return std::fabs(static_cast<double>(r) - angle) <= 1e-14; }

// Angles outside [0, 2 pi) are brought into it, each step in single precision.
float reduce_angle(float r) {
  if (r >= 0 && r < two_pi) return r;
  const float turns = std::floor(to_single(static_cast<double>(r) / two_pi));
  return to_single(static_cast<double>(r) - to_single(static_cast<double>(two_pi) * turns));
}

// A function of a value; false when the value is outside its domain.
bool compute(Fn fn, float a, float& out) {
  const double x = a;
  switch (fn) {
    case Fn::negate: out = -a; return true;
    case Fn::log:
      if (!(x > 0)) return false;
      out = to_single(std::log10(x));
      return true;
    case Fn::ln:
      if (!(x > 0)) return false;
      out = to_single(std::log(x));
      return true;
    case Fn::sqr:
      if (!(x >= 0)) return false;
      out = to_single(std::sqrt(x));
      return true;
    case Fn::exp: out = to_single(std::exp(x)); return true;
    case Fn::abs: out = std::fabs(a); return true;
    case Fn::sgn: out = a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); return true;
    case Fn::sin: out = to_single(std::sin(x)); return true;
    case Fn::cos: {
      const float r = reduce_angle(a);
      out = (near(r, half_314) || near(r, three_half_314)) ? 0.0f : to_single(std::cos(static_cast<double>(r)));
      return true;
    }
    case Fn::tan: {
      const float r = reduce_angle(a);
      const double rd = r;
      out = (r == 0 || near(r, pi_314) || near(r, two_314)) ? 0.0f : to_single(divide(std::sin(rd), std::cos(rd)));
      return true;
    }
    case Fn::int_part: out = static_cast<float>(truncate_to_int(x)); return true;
    case Fn::rnd: break;  // needs the generator: see random_number
  }
  out = 0;
  return true;
}

float random_number(Machine& m, float a) {
  RandomGenerator& g = data::state(m).random;
  if (!g.seeded) {
    g.seed = m.layer.host.tick_count() / 2;
    g.seeded = true;
  }
  g.seed = g.seed * 214013u + 2531011u;
  const double k = static_cast<double>((g.seed >> 16) & 0x7FFFu);
  const double x = a;
  if (x >= 0) return to_single(x * k / 32768.0);
  return to_single(x + (0.0 - x) * k / 32768.0);
}

void report_domain(Machine& m, Fn fn, const std::string& argument) {
  switch (fn) {
    case Fn::log: engine::fail(m, "Error: Log(" + argument + ") outside domain (0,infinity]"); break;
    case Fn::ln: engine::fail(m, "Error: Ln(" + argument + ") outside domain (0,infinity]"); break;
    default: engine::fail(m, "Error: Sqrt(" + argument + ") gives an unreal answer"); break;
  }
}

// STRLEN measures the string variable named between the first "(" and the
// first ")" of the line, whatever its own argument is.
std::string_view string_length_name(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t close = line.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  return engine::trim_blanks(line.substr(open + 1, close - open - 1));
}

using Right = CompiledExpression::Right;
using Kept = CompiledExpression::Kept;

}  // namespace

float to_single(double x) { return single_of(x); }

bool parentheses_balanced(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
  }
  return depth == 0;
}

void CompiledExpression::emit(Op op, std::string_view text, Fn fn) {
  Step step;
  step.op = op;
  step.fn = fn;
  if (op >= Op::variable) {  // the steps that look up or report a text
    step.text = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
  }
  steps_.push_back(step);
}

void CompiledExpression::emit_constant(float value) {
  Step step;
  step.value = value;
  steps_.push_back(step);
}

// An operation whose right operand is one number or one name takes it from
// its own step: one step less to run, and the operand's lookup and message
// still come right before the operation, as the text orders them.
bool CompiledExpression::fold_right_operand(Op code, std::size_t right_code) {
  if (right_code + 1 != steps_.size()) return false;
  Step& operand = steps_[right_code];
  if (operand.op != Op::constant && operand.op != Op::variable) return false;
  operand.right = operand.op == Op::constant ? Right::constant : Right::variable;
  operand.op = code;
  return true;
}

// Whether the code from index from on is one constant.
bool CompiledExpression::is_constant(std::size_t from) const {
  return steps_.size() == from + 1 && steps_[from].op == Op::constant;
}

// The steps of the evaluator, in its order: a number, the operators from the
// one that binds least, parentheses and functions, a variable name. What a
// step would look up or report at run time becomes code that does it then;
// operations on constants alone are done now.
void CompiledExpression::parse(std::string_view text, std::string_view line) {
  const std::string_view s = engine::trim_blanks(text);
  if (is_number_text(s)) return emit_constant(to_single(number_from_text(s)));

  for (char op : std::string_view("+-*/^E")) {
    const std::size_t q = find_operator(s, op);
    if (q == std::string_view::npos) continue;
    std::string_view right = s.substr(q + 1);
    if (op == 'E' && right.starts_with('+')) right.remove_prefix(1);  // its blank is trimmed anyway
    const std::size_t left_code = steps_.size();
    parse(s.substr(0, q), line);
    const std::size_t right_code = steps_.size();
    parse(right, line);
    const Op code = binary_op(op);
    if (right_code == left_code + 1 && steps_[left_code].op == Op::constant && is_constant(right_code)) {
      const float value = arithmetic(code, steps_[left_code].value, steps_[right_code].value);
      steps_.resize(left_code);
      return emit_constant(value);
    }
    if (fold_right_operand(code, right_code)) return;
    return emit(code);
  }

  const std::size_t c = s.find('(');
  if (c == 0) return parse(s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string_view(), line);
  if (c != std::string_view::npos) {
    const std::string_view name = s.substr(0, c);
    const std::string_view argument = c + 1 < s.size() - 1 ? s.substr(c + 1, s.size() - 2 - c) : std::string_view();
    std::string upper(name);
    for (char& ch : upper) ch = engine::upper_ascii(ch);
    if (upper == "STRLEN") return emit(Op::string_length, string_length_name(line));
    for (const FunctionName& f : functions) {
      if (upper != f.name) continue;
      const std::size_t argument_code = steps_.size();
      parse(argument, line);
      float value = 0;
      if (f.fn != Fn::rnd && is_constant(argument_code) && compute(f.fn, steps_[argument_code].value, value)) {
        steps_.resize(argument_code);
        return emit_constant(value);
      }
      return emit(Op::function, argument, f.fn);
    }
    // An unknown function is reported without evaluating its argument.
    return emit(Op::unknown_function, name);
  }

  if (has_lower_case(s)) return emit(Op::variable, s);
  if (is_identifier(s)) return emit(Op::unknown_identifier, s);
  emit_constant(0);  // anything else is 0 without a message
}

void CompiledExpression::compile(std::string_view expression, std::string_view line) {
  steps_.clear();
  texts_.clear();
  parse(expression, line);
  std::size_t depth = 0;
  std::size_t deepest = 0;
  for (const Step& step : steps_) {
    if (step.op == Op::function || step.right != Right::stack) continue;
    const bool operand = step.op == Op::constant || step.op >= Op::variable;
    depth = operand ? depth + 1 : depth - 1;
    deepest = std::max(deepest, depth);
  }
  // One more: the kept program's first load puts its empty top there.
  stack_.assign(deepest + 1, 0.0f);
  kept_ = false;
  pair_ = {};
}

std::vector<std::string_view> function_names() {
  std::vector<std::string_view> out;
  for (const FunctionName& f : functions) {
    if (f.fn != Fn::negate) out.push_back(f.name);
  }
  out.push_back("STRLEN");
  return out;
}

std::vector<CompiledExpression::Named> CompiledExpression::names() const {
  std::vector<Named> out;
  for (const Step& step : steps_) {
    const bool named = step.op == Op::variable || step.op == Op::unknown_identifier ||
                       step.op == Op::unknown_function || step.op == Op::string_length;
    if (named) out.push_back({step.op, texts_[step.text]});
    if (step.right == Right::variable) out.push_back({Op::variable, texts_[step.text]});
  }
  return out;
}

// The variable of a step: its kept element, or looked up and kept.
inline bool CompiledExpression::resolve(Machine& m, Step& step, std::uint64_t generation) {
  if (step.address && step.generation == generation) return true;
  step.address = data::vars(m).number(texts_[step.text]);
  if (!step.address) {
    engine::fail_named(m, "Error1: Unknown variable ", texts_[step.text]);
    return false;
  }
  step.generation = generation;
  return true;
}

namespace {

// The four common operations written out, and the rest behind one call, so
// that each step of a kept evaluation is its own short code.
[[gnu::always_inline]] inline float add(float l, float r) { return single_of(double{l} + double{r}); }
[[gnu::always_inline]] inline float subtract(float l, float r) { return single_of(double{l} - double{r}); }
[[gnu::always_inline]] inline float multiply(float l, float r) { return single_of(double{l} * double{r}); }
[[gnu::noinline]] float divide_single(float l, float r) { return arithmetic(Op::divide, l, r); }
[[gnu::noinline]] float other_arithmetic(Op op, float l, float r) { return arithmetic(op, l, r); }

// A function step on its argument; false once a domain failure was reported.
[[gnu::noinline]] bool apply_function(Machine& m, Fn fn, const std::string& argument, float& a) {
  if (fn == Fn::rnd) {
    a = random_number(m, a);
    return true;
  }
  if (compute(fn, a, a)) return true;
  report_domain(m, fn, argument);
  return false;
}

}  // namespace

namespace {

// The kept code of an operation: its row of five, by where the operands are.
enum class Place { constant, variable, stack, left_constant, left_variable };
Kept kept_code(Op op, Place place) {
  Kept first = Kept::other_constant;
  switch (op) {
    case Op::add: first = Kept::add_constant; break;
    case Op::subtract: first = Kept::subtract_constant; break;
    case Op::multiply: first = Kept::multiply_constant; break;
    case Op::divide: first = Kept::divide_constant; break;
    default: break;
  }
  return static_cast<Kept>(static_cast<int>(first) + static_cast<int>(place));
}

}  // namespace

// The kept program of the steps, made when every name has its element. A
// number or a name is held back until an operation reads it; an operation
// whose left operand is held back takes it as a left operand, and one whose
// both operands are computed takes the left from the stack.
void CompiledExpression::make_kept_program() {
  struct Held {
    bool pending;  // a number or a name not yet loaded
    KeptStep load;
  };
  std::vector<Held> held;
  kept_steps_.clear();
  const auto load = [&](Held& h) {
    if (!h.pending) return;
    kept_steps_.push_back(h.load);
    h.pending = false;
  };
  const auto operand = [&](const Step& step, bool variable) {
    KeptStep k;
    k.code = variable ? Kept::load_variable : Kept::load_constant;
    k.value = step.value;
    k.address = step.address;
    return k;
  };
  for (const Step& step : steps_) {
    if (step.op == Op::constant || step.op == Op::variable) {
      held.push_back({true, operand(step, step.op == Op::variable)});
      continue;
    }
    if (step.op == Op::function) {
      load(held.back());
      KeptStep k;
      k.code = Kept::function;
      k.fn = step.fn;
      k.text = step.text;
      kept_steps_.push_back(k);
      continue;
    }
    KeptStep k;
    k.op = step.op;
    if (step.right != Right::stack) {
      load(held.back());
      const bool variable = step.right == Right::variable;
      k.code = kept_code(step.op, variable ? Place::variable : Place::constant);
      k.value = step.value;
      k.address = step.address;
      kept_steps_.push_back(k);
      continue;
    }
    Held right = held.back();
    held.pop_back();
    Held& left = held.back();
    if (right.pending && left.pending) load(left);
    if (right.pending) {
      const bool variable = right.load.code == Kept::load_variable;
      k.code = kept_code(step.op, variable ? Place::variable : Place::constant);
      k.value = right.load.value;
      k.address = right.load.address;
    } else if (left.pending) {
      const bool variable = left.load.code == Kept::load_variable;
      k.code = kept_code(step.op, variable ? Place::left_variable : Place::left_constant);
      k.value = left.load.value;
      k.address = left.load.address;
      left.pending = false;
    } else {
      k.code = kept_code(step.op, Place::stack);
    }
    kept_steps_.push_back(k);
  }
  if (!held.empty()) load(held.back());
  KeptStep end;
  end.code = Kept::end;
  kept_steps_.push_back(end);
  note_pair();
}

void CompiledExpression::note_pair() {
  pair_ = {};
  const std::size_t n = kept_steps_.size();
  if (n < 2 || n > 3) return;
  const KeptStep& first = kept_steps_[0];
  if (first.code != Kept::load_constant && first.code != Kept::load_variable) return;
  Pair p;
  if (first.code == Kept::load_variable) p.left = first.address;
  p.left_value = first.value;
  if (n == 2) {
    p.op = PairOp::value;
    pair_ = p;
    return;
  }
  const KeptStep& second = kept_steps_[1];
  switch (second.code) {
    case Kept::add_constant: case Kept::add_variable: p.op = PairOp::add; break;
    case Kept::subtract_constant: case Kept::subtract_variable: p.op = PairOp::subtract; break;
    case Kept::multiply_constant: case Kept::multiply_variable: p.op = PairOp::multiply; break;
    default: return;
  }
  const bool variable = second.code == Kept::add_variable || second.code == Kept::subtract_variable ||
                        second.code == Kept::multiply_variable;
  if (variable) p.right = second.address;
  p.right_value = second.value;
  pair_ = p;
}

// A kept step that calls out: a function, a division, a power or an
// exponent. False once a domain failure was reported.
bool CompiledExpression::calling_step(Machine& m, const KeptStep& k, float& top, float*& below) {
  const auto other = [&k](float l, float r) { return other_arithmetic(k.op, l, r); };
  switch (k.code) {
    case Kept::function: return apply_function(m, k.fn, texts_[k.text], top);
    case Kept::divide_constant: top = divide_single(top, k.value); return true;
    case Kept::divide_variable: top = divide_single(top, *k.address); return true;
    case Kept::divide_stack: top = divide_single(*--below, top); return true;
    case Kept::divide_left_constant: top = divide_single(k.value, top); return true;
    case Kept::divide_left_variable: top = divide_single(*k.address, top); return true;
    case Kept::other_constant: top = other(top, k.value); return true;
    case Kept::other_variable: top = other(top, *k.address); return true;
    case Kept::other_stack: top = other(*--below, top); return true;
    case Kept::other_left_constant: top = other(k.value, top); return true;
    case Kept::other_left_variable: top = other(*k.address, top); return true;
    default: return true;
  }
}

// The kept program from step k on, with the top and the values below it as
// the steps before left them. Without Calls, the first step that calls out
// goes on in the form with calls, so that the steps that do not call need no
// saved registers.
template <bool Calls>
bool CompiledExpression::run_kept(Machine& m, const KeptStep* k, float top, float* below, float* out) {
  for (;; ++k) {
    switch (k->code) {
      case Kept::end: *out = top; return true;
      case Kept::load_constant: *below++ = top; top = k->value; break;
      case Kept::load_variable: *below++ = top; top = *k->address; break;
      case Kept::add_constant: top = add(top, k->value); break;
      case Kept::add_variable: top = add(top, *k->address); break;
      case Kept::add_stack: top = add(*--below, top); break;
      case Kept::add_left_constant: top = add(k->value, top); break;
      case Kept::add_left_variable: top = add(*k->address, top); break;
      case Kept::subtract_constant: top = subtract(top, k->value); break;
      case Kept::subtract_variable: top = subtract(top, *k->address); break;
      case Kept::subtract_stack: top = subtract(*--below, top); break;
      case Kept::subtract_left_constant: top = subtract(k->value, top); break;
      case Kept::subtract_left_variable: top = subtract(*k->address, top); break;
      case Kept::multiply_constant: top = multiply(top, k->value); break;
      case Kept::multiply_variable: top = multiply(top, *k->address); break;
      case Kept::multiply_stack: top = multiply(*--below, top); break;
      case Kept::multiply_left_constant: top = multiply(k->value, top); break;
      case Kept::multiply_left_variable: top = multiply(*k->address, top); break;
      default:
        if constexpr (!Calls) {
          return run_kept<true>(m, k, top, below, out);
        } else if (!calling_step(m, *k, top, below)) {
          return false;
        }
    }
  }
}

// The evaluation of a line run again: every element is kept, so each step
// is its operation alone, with nothing to look up or report but a domain.
bool CompiledExpression::evaluate_kept(Machine& m, float& value) {
  if (evaluate_kept_into(m, &value)) return true;
  value = 0;
  return false;
}

bool CompiledExpression::run_kept_into(Machine& m, float* out) {
  return run_kept<false>(m, kept_steps_.data(), 0, stack_.data(), out);
}

// After an evaluation that looked its names up: whether every step now has
// its element, so that the next runs need no lookup.
void CompiledExpression::note_if_kept(std::uint64_t generation) {
  for (const Step& step : steps_) {
    const bool looks_up = step.op == Op::variable || step.right == Right::variable;
    const bool slow = step.op == Op::unknown_identifier || step.op == Op::unknown_function || step.op == Op::string_length;
    if (slow || (looks_up && (!step.address || step.generation != generation))) return;
  }
  make_kept_program();
  kept_ = true;
  kept_generation_ = generation;
}

bool CompiledExpression::evaluate(Machine& m, float& value) {
  const std::uint64_t generation = data::vars(m).generation();
  if (kept_ && kept_generation_ == generation) return evaluate_kept(m, value);
  kept_ = false;
  if (!evaluate_looking_up(m, value, generation)) return false;
  note_if_kept(generation);
  return true;
}

bool CompiledExpression::evaluate_looking_up(Machine& m, float& value, std::uint64_t generation) {
  value = 0;
  float* const stack = stack_.data();
  std::size_t top = 0;  // values on the stack
  for (Step& step : steps_) {
    switch (step.op) {
      case Op::constant: stack[top++] = step.value; break;
      case Op::variable:
        if (!resolve(m, step, generation)) return false;
        stack[top++] = *step.address;
        break;
      case Op::unknown_identifier:
        engine::fail_named(m, "Error2: Unknown variable ", texts_[step.text]);
        return false;
      case Op::unknown_function:
        engine::fail(m, "Error: Unknown function: " + texts_[step.text] + "( )");
        return false;
      case Op::string_length: {
        const std::string& name = texts_[step.text];
        const std::string* s = find_string(m, name);
        if (!s) {
          engine::fail_named(m, "Error:String Variable not found!", name);
          return false;
        }
        stack[top++] = static_cast<float>(s->size());
        break;
      }
      case Op::function: {
        float& a = stack[top - 1];
        if (step.fn == Fn::rnd) {
          a = random_number(m, a);
        } else if (!compute(step.fn, a, a)) {
          report_domain(m, step.fn, texts_[step.text]);
          return false;
        }
        break;
      }
      default: {
        float r = step.value;
        if (step.right == Right::stack) {
          r = stack[--top];
        } else if (step.right == Right::variable) {
          if (!resolve(m, step, generation)) return false;
          r = *step.address;
        }
        float& l = stack[top - 1];
        l = arithmetic(step.op, l, r);
      }
    }
  }
  value = stack[0];
  return true;
}

void NumericAssignment::prepare(std::string_view target, std::string_view expression, std::string_view line) {
  target_name_.assign(target);
  expression_.assign(expression);
  balanced_ = parentheses_balanced(expression);
  if (balanced_) compiled_.compile(expression, line);
  target_ = nullptr;
}

bool NumericAssignment::run(Machine& m) {
  if (!balanced_) {
    engine::fail(m, "Error: Incorrect use of parentheses ( )");
    return false;
  }
  float value = 0;
  if (!compiled_.evaluate(m, value)) return false;
  if (!target_ || target_generation_ != data::vars(m).generation()) {
    target_ = data::vars(m).number(target_name_);
    if (!target_) {
      engine::fail(m, "Error:Variable not found!" + expression_);
      return false;
    }
    target_generation_ = data::vars(m).generation();
  }
  *target_ = value;
  m.run.error_flag = false;  // the store found its variable
  return true;
}

float evaluate(Machine& m, std::string_view text) {
  CompiledExpression e;
  e.compile(text, m.statement_text());
  float value = 0;
  e.evaluate(m, value);
  return value;
}

bool evaluate_and_store(Machine& m, std::string_view expression) {
  NumericAssignment a;
  a.prepare(data::state(m).assign_target, expression, m.statement_text());
  return a.run(m);
}

}  // namespace tarn::data
