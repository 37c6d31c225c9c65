#include "script_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "box_line.h"
#include "shared/case_export.h"
#include "events_file.h"
#include "host/startup.h"

namespace tarn::test {

namespace {

// With TARN_SEED_DIR set, every script case is also written there as the
// fuzz target takes its input (the script, a zero byte, the events file), so
// that the test rows seed its corpus.
void keep_as_seed(const std::string& script, const std::string& events) {
  const char* dir = std::getenv("TARN_SEED_DIR");
  if (!dir || !*dir) return;
  const std::string input = script + '\0' + events;
  std::ofstream(std::string(dir) + "/case-" + std::to_string(std::hash<std::string>{}(input)), std::ios::binary)
      << input;
}

}  // namespace

ScriptRun::ScriptRun() : machine(layer) {}

ScriptResult ScriptRun::run(const std::string& script, const std::string& events) {
  keep_as_seed(script, events);
  export_case(script, events);
  std::vector<platform::headless::ScriptedInput> inputs;
  tool::EventsFileError bad;
  EXPECT_TRUE(tool::parse_events(events, inputs, bad)) << "events line " << bad.line << ": " << bad.message;
  for (auto& i : inputs) layer.queue_input(std::move(i));
  host::run_program(machine, script);
  ScriptResult r;
  for (const auto& box : layer.message_boxes()) r.boxes.push_back(tool::box_line(box.caption, box.text));
  r.exit = host::ended_in_failure(machine) ? 1 : 0;
  return r;
}

void ScriptRun::start(const std::string& script) { host::start_program(machine, script); }

ScriptResult run_script_text(const std::string& script, const std::string& events) {
  Session s;
  s.run(script, events);
  return {s.box_lines(), s.exit_status()};
}

}  // namespace tarn::test
