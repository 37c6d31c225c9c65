#include "script_harness.h"

#include <gtest/gtest.h>

#include "box_line.h"
#include "events_file.h"
#include "host/startup.h"

namespace tarn::test {

ScriptRun::ScriptRun() : machine(layer) {}

ScriptResult ScriptRun::run(const std::string& script, const std::string& events) {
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
