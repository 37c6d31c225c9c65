// Loops, subroutine calls and skipped blocks, in a text of a realistic size:
// the subroutine and the skipped block sit among lines the run never executes.
#include "script_bench.h"

namespace tarn::bench {
namespace {

constexpr int passes = 1000000;
constexpr int other_lines = 200;  // lines of the rest of a script

const std::string loop_head = "DEFNUM i flag\r\nFOR i = 1 TO " + std::to_string(passes) + "\r\n";
const std::string padding = repeat_line("' a line of some other part of the script", other_lines);

void run_text(benchmark::State& state, const std::string& text, double lines_per_pass) {
  ScriptBench b(text);
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  // DEFNUM, FOR and the ENDSUB besides the passes.
  report_per_line(state, lines_per_pass * passes + 3);
}

// FOR and NEXT around one comment line: two lines a pass.
void for_loop(benchmark::State& state) {
  run_text(state, loop_head + "' body\r\nNEXT i\r\nENDSUB\r\n" + padding, 2);
}

// GOSUB, RETURN and NEXT a pass; the SUB line stands after the rest of the script.
void gosub_loop(benchmark::State& state) {
  run_text(state, loop_head + "GOSUB work\r\nNEXT i\r\nENDSUB\r\n" + padding + "SUB work\r\nRETURN\r\n", 3);
}

// IF, ENDIF and NEXT run a pass; the block between them is skipped.
void skip_loop(benchmark::State& state) {
  const std::string block = repeat_line("MESSAGEBOX \"never\" & \"shown\"", 20);
  run_text(state, loop_head + "IF flag = 1\r\n" + block + "ENDIF\r\nNEXT i\r\nENDSUB\r\n" + padding, 3);
}

BENCHMARK(for_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(gosub_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(skip_loop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn::bench
