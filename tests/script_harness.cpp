#include "script_harness.h"

#include <gtest/gtest.h>

#include "events_file.h"
#include "host/startup.h"
#include "run_command.h"

namespace tarn::test {

ScriptRun::ScriptRun() : machine(layer) {}

ScriptResult ScriptRun::run(const std::string& script, const std::string& events) {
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
