// The per-line path without a statement's own work: fetch, split, dispatch.
#include "script_bench.h"

namespace tarn::bench {
namespace {

constexpr int lines = 1000;

void run_lines(benchmark::State& state, const std::string& line) {
  ScriptBench b(repeat_line(line, lines));
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  report_per_line(state, lines + 1);  // the run also visits the empty line past the end
}

void comment_lines(benchmark::State& state) { run_lines(state, "' a comment line of the usual length"); }
void declaration_lines(benchmark::State& state) { run_lines(state, "DEFNUM counter total"); }

BENCHMARK(comment_lines);
BENCHMARK(declaration_lines);

}  // namespace
}  // namespace tarn::bench
