#include "script_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "events_file.h"
#include "host/startup.h"
#include "run_command.h"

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
  std::vector<platform::headless::ScriptedInput> inputs;
  tool::EventsFileError bad;
  EXPECT_TRUE(tool::parse_events(events, inputs, bad)) << "events line " << bad.line << ": " << bad.message;
  for (auto& i : inputs) layer.queue_input(std::move(i));
  host::run_program(machine, host::script_text(script));
  ScriptResult r;
  for (const auto& box : layer.message_boxes()) r.boxes.push_back(tool::box_line(box.caption, box.text));
  r.exit = host::ended_in_failure(machine) ? tool::exit_failure : tool::exit_ok;
  return r;
}

void ScriptRun::start(const std::string& script) { host::start_program(machine, script); }

ScriptResult run_script_text(const std::string& script, const std::string& events) {
  ScriptRun run;
  return run.run(script, events);
}

void expect_case(const ScriptCase& c) {
  const ScriptResult r = run_script_text(c.script, c.events);
  EXPECT_EQ(r.boxes, c.boxes) << "script:\n" << c.script;
  EXPECT_EQ(r.exit, c.exit) << "script:\n" << c.script;
}

}  // namespace tarn::test
