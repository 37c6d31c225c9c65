// Events through the whole headless path: the scripted input, the layer's
// wait, the window's handler, the bound subroutine with a short GOSUB, back.
#include "script_bench.h"

#include "host/startup.h"
#include "data/data_state.h"

namespace tarn::bench {
namespace {

const std::string script =
    "DEFNUM presses\r\nDEFNUM calls\r\nWIN 0 0 300 200 WS_CAPTION \"bench\"\r\nWAIT\r\n"
    "SUB count\r\ncalls = calls + 1\r\nRETURN\r\n"
    "SUBKEYDOWN <A>\r\npresses = presses + 1\r\nGOSUB count\r\nENDSUB\r\n";

void key_events(benchmark::State& state) {
  platform::headless::HeadlessLayer layer;
  Machine machine(layer);
  host::start_program(machine, script);
  platform::headless::ScriptedInput press;
  press.event.kind = platform::event_kind::key_down;
  press.event.code = 'A';
  for (auto _ : state) {
    layer.queue_input(press);
    layer.windows().wait();
  }
  if (!machine.run.keep_running || machine.run.failure_reported) state.SkipWithError("the program ended");
  // Singles count exactly up to 2^24, beyond what a run reaches.
  const float* calls = data::vars(machine).number("calls");
  if (!calls || *calls != static_cast<float>(state.iterations())) state.SkipWithError("a subroutine did not run");
  state.counters["events_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(key_events);

}  // namespace
}  // namespace tarn::bench
