// The arithmetic of numeric assignments. An expression is split at the
// operator that binds least, recursively; every step is single precision.
//
// Parsing and evaluating are separate so that a line run again costs only its
// evaluation: the parsed form keeps every lookup and every message of the
// text, and produces them when evaluated, in the order the text gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {
struct Machine;
}

namespace tarn::data {

// IEEE single precision of a double; out-of-range values become infinite.
float to_single(double x);

// No ")" before its "(" and as many of each.
bool parentheses_balanced(std::string_view text);

// An expression as a postfix program: operands are pushed, operators and
// functions replace the values on top. Running it does the lookups, the
// checks and the reports of the text in the order the evaluator meets them:
// left operand, right operand, then the operation.
class CompiledExpression {
 public:
  // line is the raw statement text: STRLEN takes its name from it.
  void compile(std::string_view expression, std::string_view line);
  // The value, or false once a failure was reported: then nothing more is
  // looked up or reported.
  bool evaluate(Machine& m, float& value);
  // Whether every step has its element for this generation of the store, so
  // that evaluate_kept gives what evaluate would.
  bool kept_for(std::uint64_t generation) const { return kept_ && kept_generation_ == generation; }
  // The evaluation without lookups, once kept_for the store's generation.
  bool evaluate_kept(Machine& m, float& value);
  // The same into *out, which is written only when no failure was reported.
  // Inline for the commonest programs, one value or one + - * of two, which
  // need neither the step loop nor a call.
  bool evaluate_kept_into(Machine& m, float* out) {
    if (pair_.op == PairOp::none) return run_kept_into(m, out);
    const float l = pair_.left ? *pair_.left : pair_.left_value;
    const float r = pair_.right ? *pair_.right : pair_.right_value;
    // In single precision: rounding each exact double result once gives the
    // same as the step loop's operations.
    switch (pair_.op) {
      case PairOp::value: *out = l; break;
      case PairOp::add: *out = l + r; break;
      case PairOp::subtract: *out = l - r; break;
      default: *out = l * r; break;
    }
    return true;
  }

  enum class Op : std::uint8_t {
    constant, add, subtract, multiply, divide, power, exponent, variable,
    unknown_identifier, function, unknown_function, string_length,
  };
  enum class Fn : std::uint8_t { negate, log, ln, sqr, exp, abs, sgn, sin, cos, tan, int_part, rnd };

  // Where an operation takes its right operand: from the stack, or, when the
  // right operand is one number or one name, from the step itself.
  enum class Right : std::uint8_t { stack, constant, variable };

  // A step of the program run once every name has its element: the top of
  // the stack is held apart, and an operand that is one number or one name
  // is read where its operation needs it rather than pushed. Operations and
  // functions keep their order; only the reads of such operands move, and
  // nothing between writes a variable.
  enum class Kept : std::uint8_t {
    end, load_constant, load_variable, function,
    // Per operation: right operand a number, a name or the value below the
    // top; or left operand a number or a name, the top being the right one.
    add_constant, add_variable, add_stack, add_left_constant, add_left_variable,
    subtract_constant, subtract_variable, subtract_stack, subtract_left_constant, subtract_left_variable,
    multiply_constant, multiply_variable, multiply_stack, multiply_left_constant, multiply_left_variable,
    divide_constant, divide_variable, divide_stack, divide_left_constant, divide_left_variable,
    other_constant, other_variable, other_stack, other_left_constant, other_left_variable,
  };
  struct KeptStep {
    Kept code = Kept::load_constant;
    Op op = Op::constant;
    Fn fn = Fn::negate;
    float value = 0;
    std::uint32_t text = 0;
    const float* address = nullptr;
  };

  struct Step {
    Op op = Op::constant;
    Fn fn = Fn::negate;
    Right right = Right::stack;
    float value = 0;
    std::uint32_t text = 0;  // into texts_: a name, or a function's argument text
    // A variable's element, while the store's generation is the same.
    float* address = nullptr;
    std::uint64_t generation = 0;
  };

  // What the program names, in its order: variables, unknown identifiers and
  // functions, STRLEN's string variable. The static checker reads these so
  // that it takes a name as the evaluator does.
  struct Named {
    Op op;
    std::string_view text;
  };
  std::vector<Named> names() const;

 private:
  void parse(std::string_view text, std::string_view line);
  bool fold_right_operand(Op code, std::size_t right_code);
  bool resolve(Machine& m, Step& step, std::uint64_t generation);
  bool evaluate_looking_up(Machine& m, float& value, std::uint64_t generation);
  void note_if_kept(std::uint64_t generation);
  void make_kept_program();
  template <bool Calls>
  bool run_kept(Machine& m, const KeptStep* k, float top, float* below, float* out);
  bool calling_step(Machine& m, const KeptStep& k, float& top, float*& below);
  bool run_kept_into(Machine& m, float* out);
  void note_pair();
  void emit(Op op, std::string_view text = {}, Fn fn = Fn::negate);
  void emit_constant(float value);
  bool is_constant(std::size_t from) const;

  std::vector<Step> steps_;
  std::vector<std::string> texts_;
  std::vector<float> stack_;
  std::vector<KeptStep> kept_steps_;
  // The kept program when it is one value, or one + - * of two values
  // (each a number, or a name's element when its pointer is set).
  enum class PairOp : std::uint8_t { none, value, add, subtract, multiply };
  struct Pair {
    PairOp op = PairOp::none;
    const float* left = nullptr;
    const float* right = nullptr;
    float left_value = 0;
    float right_value = 0;
  } pair_;
  // Every step has its element for this generation of the store, and none
  // is slow: the evaluation needs no lookup.
  bool kept_ = false;
  std::uint64_t kept_generation_ = 0;
};

// evaluate_and_store for one expression text, kept while the text stays.
class NumericAssignment {
 public:
  void prepare(std::string_view target, std::string_view expression, std::string_view line);
  // Stores into the number variable target; false after a reported failure.
  bool run(Machine& m);
  // Whether run needs no lookup in this generation of the store: the target
  // and every name of the expression have their elements.
  bool ready(std::uint64_t generation) const {
    return balanced_ && target_ && target_generation_ == generation && compiled_.kept_for(generation);
  }
  // run, once ready: the evaluation stored into the target, nothing looked
  // up. The caller clears the error flag, as a store that found its
  // variable does.
  bool run_ready(Machine& m) { return compiled_.evaluate_kept_into(m, target_); }

 private:
  std::string target_name_;
  std::string expression_;
  bool balanced_ = true;
  CompiledExpression compiled_;
  float* target_ = nullptr;
  std::uint64_t target_generation_ = 0;
};

// The functions an expression may call, upper case, for the authoring tools.
std::vector<std::string_view> function_names();

// One-off forms, parsed on each call: the value of text (0 after a reported
// failure), and evaluate_and_store into the assignment target.
float evaluate(Machine& m, std::string_view text);
bool evaluate_and_store(Machine& m, std::string_view expression);

}  // namespace tarn::data
