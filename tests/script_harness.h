// Runs a script text on the headless layer the way tarn run does.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "platform/headless/headless_layer.h"

namespace tarn::test {

struct ScriptResult {
  std::vector<std::string> boxes;  // "[CAPTION] TEXT" lines
  int exit = 0;
};

// One row of a script table: the text, the input events, and what it must show.
struct ScriptCase {
  const char* name;
  std::string script;
  std::vector<std::string> boxes;
  int exit = 0;
  std::string events;
};

inline void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// Names the parameterised test after the row.
template <class Info>
std::string case_name(const Info& row) {
  return row.param.name;
}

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

ScriptResult run_script_text(const std::string& script, const std::string& events = "");

// Checks one row; used by every subsystem's table.
void expect_case(const ScriptCase& c);

}  // namespace tarn::test
