// Drawing statements on the headless layer, each in a loop of 100,000
// passes (1,000 across, 100 down) in an open window: the figures land on
// the bitmap, so the raster does its whole work. s_per_line is the time per
// executed line (the statement and the inner NEXT share it).
#include "script_bench.h"

namespace tarn::bench {
namespace {

constexpr int across = 1000;
constexpr int down = 100;

// The window is opened once; each iteration runs the loop alone.
void run_loop(benchmark::State& state, const std::string& statement) {
  ScriptBench b("WIN 0 0 1024 600 WS_CAPTION \"bench\"\r\nDEFNUM x\r\nDEFNUM y\r\nDEFNUM v\r\n");
  if (!b.run_once()) state.SkipWithError("the window did not open");
  b.layer.source().set_source_text("v = 2.5\r\nFOR y = 0 TO " + std::to_string(down - 1) + "\r\nFOR x = 0 TO " +
                          std::to_string(across - 1) + "\r\n" + statement + "\r\nNEXT x\r\nNEXT y\r\n");
  for (auto _ : state) {
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  // Per pass: the statement and NEXT x; per row: FOR x and NEXT y.
  report_per_line(state, 2.0 * across * down + 2.0 * down + 2);
}

void empty_loop(benchmark::State& state) { run_loop(state, "' nothing"); }
void pset_loop(benchmark::State& state) { run_loop(state, "PSET x y"); }
void line_loop(benchmark::State& state) { run_loop(state, "LINE x y 500 300"); }
void rect_fill_loop(benchmark::State& state) { run_loop(state, "RECT x y 10 10 RGB 0 0 0 200 220 240"); }
void print_number_loop(benchmark::State& state) { run_loop(state, "PRINT x y v"); }

BENCHMARK(empty_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(pset_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(line_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(rect_fill_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(print_number_loop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn::bench
