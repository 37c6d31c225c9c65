// Long lists and many controls: a sorted list box takes each new row at its
// place by binary search, and a control is found by its id through a hash
// index, so neither grows with the rows or controls already there.
#include "script_bench.h"

namespace tarn::bench {
namespace {

// ADDSTRING of n texts in no order into a sorted list box made fresh.
void sorted_addstring(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  const std::string script = "WIN 0 0 300 200 WS_CAPTION \"bench\"\r\nDEFNUM i\r\nDEFSTR s$\r\n"
                             "WCONTROL WLISTBOX 0 0 100 100 LSORT 100\r\nFOR i = 1 TO " +
                             std::to_string(n) + "\r\nCONVERT s$ = STR$(i)\r\nADDSTRING 100 s$\r\nNEXT i\r\n";
  for (auto _ : state) {
    ScriptBench b(script);
    if (!b.run_once()) state.SkipWithError("the script failed");
  }
  state.counters["s_per_row"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// GETSTATE of the last of n buttons, made once.
void control_lookup(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  ScriptBench made("WIN 0 0 300 200 WS_CAPTION \"bench\"\r\nDEFNUM i s\r\nFOR i = 100 TO " + std::to_string(99 + n) +
                   "\r\nWCONTROL WBUTTON 0 0 10 10 XP_TYPE i\r\nNEXT i\r\n");
  if (!made.run_once()) state.SkipWithError("the controls were not made");
  constexpr int lines = 200;
  made.layer.source().set_source_text(repeat_line("GETSTATE " + std::to_string(99 + n) + " s", lines));
  for (auto _ : state) {
    if (!made.run_once()) state.SkipWithError("the script failed");
  }
  report_per_line(state, lines);
}

BENCHMARK(sorted_addstring)->Arg(1000)->Arg(64000)->Unit(benchmark::kMillisecond);
BENCHMARK(control_lookup)->Arg(10)->Arg(100000);

}  // namespace
}  // namespace tarn::bench
