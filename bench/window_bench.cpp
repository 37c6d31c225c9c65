// The script window's statements on the headless layer: a caption change and
// a resize are cheap; MAINCOLOR fills the whole screen-sized backing bitmap.
// The window statements the Wine timings have rows for (wine_controls.sh)
// are here too: each iteration opens the window afresh, makes what the
// statement needs and runs it in a loop, so a list never outgrows its run.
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

// A fresh window and setup, then passes passes of the statement; x, y and
// id step through a 20 x 15 grid as in the Wine timings.
void run_fresh(benchmark::State& state, const std::string& setup, const std::string& statement, int passes) {
  ScriptBench b("DEFNUM i\r\nDEFNUM x\r\nDEFNUM y\r\nDEFNUM id\r\nDEFSTR t$\r\n"
                "WIN 0 0 1024 700 WS_CAPTION \"bench\"\r\nt$ = \"an item of the list\"\r\n" +
                setup + "id = 99\r\nx = 0\r\ny = 0\r\nFOR i = 1 TO " + std::to_string(passes) +
                "\r\nid = id + 1\r\nx = x + 50\r\nIF x = 1000 THEN x = 0\r\nIF x = 0 THEN y = y + 24\r\n" +
                statement + "\r\nNEXT i\r\n");
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  // s_per_line is per pass here: the statement with the five lines around
  // it, which pass_alone times without it.
  report_per_line(state, passes);
}

void pass_alone(benchmark::State& state) { run_fresh(state, "", "' nothing", 10000); }
void pset_statement(benchmark::State& state) { run_fresh(state, "", "PSET x 100", 10000); }
void line_statement(benchmark::State& state) { run_fresh(state, "", "LINE 0 0 300 100", 10000); }
void wcontrol_statement(benchmark::State& state) {
  run_fresh(state, "", "WCONTROL WBUTTON x y 48 22 SYS_TYPE id", 300);
}
void settext_statement(benchmark::State& state) {
  run_fresh(state, "WCONTROL WSTATICBOX 10 10 300 20 NORMAL 100\r\n", "SETTEXT 100 t$", 10000);
}
void addstring_statement(benchmark::State& state) {
  run_fresh(state, "WCONTROL WLISTBOX 10 10 300 600 LSORT 100\r\n", "ADDSTRING 100 t$", 10000);
}
void addlvitem_statement(benchmark::State& state) {
  run_fresh(state, "WCONTROL WLISTVIEW 10 10 600 600 NORMAL 100\r\nADDLVCOLUMN 100 0 t$\r\n",
            "ADDLVITEM 100 i t$", 10000);
}

BENCHMARK(setwincaption_lines);
BENCHMARK(setwinsize_lines);
BENCHMARK(maincolor_lines);
BENCHMARK(pass_alone)->Unit(benchmark::kMillisecond);
BENCHMARK(pset_statement)->Unit(benchmark::kMillisecond);
BENCHMARK(line_statement)->Unit(benchmark::kMillisecond);
BENCHMARK(wcontrol_statement)->Unit(benchmark::kMillisecond);
BENCHMARK(settext_statement)->Unit(benchmark::kMillisecond);
BENCHMARK(addstring_statement)->Unit(benchmark::kMillisecond);
BENCHMARK(addlvitem_statement)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn::bench
