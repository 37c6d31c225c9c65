// Script tables run through the one harness of both layers (shared_harness.h);
// ScriptRun is the headless layer itself, for the tests that look inside it.
#pragma once

#include <string>
#include <vector>

#include "engine/machine.h"
#include "platform/headless/headless_layer.h"
#include "shared/shared_harness.h"

namespace tarn::test {

struct ScriptResult {
  std::vector<std::string> boxes;  // as tarn run writes them
  int exit = 0;
};

// A fresh machine and layer per run, so runs share nothing.
class ScriptRun {
 public:
  ScriptRun();
  ScriptResult run(const std::string& script, const std::string& events = "");
  // The main part only: the program does not end, so tests can start more
  // runs on the same text, as events do.
  void start(const std::string& script);
  platform::headless::HeadlessLayer layer;
  Machine machine;
};

// The whole program on the layer of the driver, as expect_case runs it.
ScriptResult run_script_text(const std::string& script, const std::string& events = "");

}  // namespace tarn::test
