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

  enum class Op : std::uint8_t {
    constant, add, subtract, multiply, divide, power, exponent, variable,
    unknown_identifier, function, unknown_function, string_length,
  };
  enum class Fn : std::uint8_t { negate, log, ln, sqr, exp, abs, sgn, sin, cos, tan, int_part, rnd };

  // Where an operation takes its right operand: from the stack, or, when the
  // right operand is one number or one name, from the step itself.
  enum class Right : std::uint8_t { stack, constant, variable };

  // What a step does once every name of the expression has its element:
  // the operation and where its right operand is, as one code.
  enum class Fast : std::uint8_t {
    constant, variable, function,
    add, add_constant, add_variable, subtract, subtract_constant, subtract_variable,
    multiply, multiply_constant, multiply_variable, divide, divide_constant, divide_variable,
    other, other_constant, other_variable,
    slow,  // a step that looks up or reports a text each time
  };

  struct Step {
    Op op = Op::constant;
    Fast fast = Fast::constant;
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
  bool evaluate_kept(Machine& m, float& value);
  void note_if_kept(std::uint64_t generation);
  void emit(Op op, std::string_view text = {}, Fn fn = Fn::negate);
  void emit_constant(float value);
  bool is_constant(std::size_t from) const;

  std::vector<Step> steps_;
  std::vector<std::string> texts_;
  std::vector<float> stack_;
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
