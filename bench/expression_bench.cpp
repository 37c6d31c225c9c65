// Assignments with arithmetic: the evaluator on the per-line path.
#include <array>

#include "data/expression.h"
#include "script_bench.h"

namespace tarn::bench {
namespace {

constexpr int lines = 1000;
constexpr std::array<const char*, 4> expressions = {
    "a + 1",
    "a * 2 - c / 4",
    "(a + b) * 0.5",
    "sqr(a) + int(b / 3) - 2 ^ 2",
};
constexpr std::array<const char*, 4> targets = {"a", "b", "c", "d"};

// Two set-up lines, then 1000 assignments cycling through the shapes above.
std::string assignment_script() {
  std::string text = "DEFNUM a b c d\r\nc = 8\r\n";
  for (int i = 0; i < lines; ++i) {
    const auto k = static_cast<std::size_t>(i) % expressions.size();
    text += std::string(targets[k]) + " = " + expressions[k] + "\r\n";
  }
  return text;
}

// 1000 runs of the text: 1,000,000 executed assignment lines.
void assignment_lines(benchmark::State& state) {
  ScriptBench b(assignment_script());
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  report_per_line(state, lines + 3);  // with the set-up lines and the empty line past the end
}
BENCHMARK(assignment_lines)->Iterations(1000);

// The same expressions parsed afresh at every evaluation, for comparison.
void expressions_parsed_each_time(benchmark::State& state) {
  ScriptBench b("DEFNUM a b c d\r\nc = 8");
  b.run_once();
  for (auto _ : state) {
    for (const char* e : expressions) benchmark::DoNotOptimize(data::evaluate(b.machine, e));
  }
  report_per_line(state, static_cast<double>(expressions.size()));
}
BENCHMARK(expressions_parsed_each_time);

}  // namespace
}  // namespace tarn::bench
