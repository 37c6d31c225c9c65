// The script window's statements on the headless layer: a caption change and
// a resize are cheap; MAINCOLOR fills the whole screen-sized backing bitmap.
#include "script_bench.h"

namespace tarn::bench {
namespace {

constexpr int lines = 200;

// WIN runs once on line 0; the lines after it are the ones measured.
void run_after_win(benchmark::State& state, const std::string& line) {
  ScriptBench b("WIN 0 0 386 480 WS_CAPTION \"bench\"\r\nDEFSTR c$\r\n" + repeat_line(line, lines));
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  report_per_line(state, lines + 3);
}

void setwincaption_lines(benchmark::State& state) { run_after_win(state, "SETWINCAPTION c$"); }
void setwinsize_lines(benchmark::State& state) { run_after_win(state, "SETWINSIZE 10 20 300 200"); }
void maincolor_lines(benchmark::State& state) { run_after_win(state, "MAINCOLOR 230 240 250"); }

BENCHMARK(setwincaption_lines);
BENCHMARK(setwinsize_lines);
BENCHMARK(maincolor_lines);

}  // namespace
}  // namespace tarn::bench
