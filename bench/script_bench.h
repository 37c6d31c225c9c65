// A prepared machine that runs one script's main part per call, so a benchmark
// measures the interpreter and not the set-up.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/run_loop.h"
#include "engine/machine.h"
#include "platform/headless/headless_layer.h"

namespace tarn::bench {

class ScriptBench {
 public:
  explicit ScriptBench(const std::string& text) : machine(layer) { layer.source().set_source_text(text); }

  // Runs from line 0 to the end of the text; false when the run failed.
  bool run_once() {
    machine.run.start_line = 0;
    engine::run_script(machine);
    return !machine.run.error_flag && !machine.run.failure_reported;
  }

  platform::headless::HeadlessLayer layer;
  Machine machine;
};

// Reports the time per executed line as the counter "s_per_line" (printed
// with an SI prefix: 85n is 85 nanoseconds).
inline void report_per_line(benchmark::State& state, double lines_per_iteration) {
  state.counters["s_per_line"] =
      benchmark::Counter(lines_per_iteration * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A text of n copies of line, each ended by CR LF.
inline std::string repeat_line(const std::string& line, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line + "\r\n";
  return text;
}

}  // namespace tarn::bench
