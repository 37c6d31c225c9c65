// Scripts run as the runner runs them, on whichever layer the driver gives.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "layer_driver.h"

namespace tarn::test {

// One row of a script table, on either layer: the script, the user's input
// (as in an events file of tarn run), the boxes it shows as tarn run writes
// them ("[CAPTION] TEXT", box_line.h) and its exit status.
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

// The names the window tables were first written with.
using WindowCase = ScriptCase;
template <class Info>
std::string row_name(const Info& row) {
  return row.param.name;
}

// A driver and a fresh machine on its layer.
class Session {
 public:
  Session();
  // The whole program; when the inputs run out the user closes the window.
  void run(const std::string& script, const std::string& events = "");
  // The host window, the script and its main part, up to the wait.
  void start(const std::string& script);
  // Runs another text from its first line in the started program, as the
  // main part runs (for state a script cannot set before the run).
  void run_lines(const std::string& text);
  // The user closes the script window; the program ends.
  void close_by_user();
  // The boxes shown so far, as tarn run writes them.
  std::vector<std::string> box_lines();
  int exit_status() const;

  std::unique_ptr<LayerDriver> driver;
  platform::WindowLayer& layer;
  Machine machine;
};

// Given every row expect_case runs, after it ran; the native tests give the
// rows to the static checker this way.
using CaseObserver = void (*)(const ScriptCase&);
extern CaseObserver case_observer;

// Checks one row; used by every subsystem's table.
void expect_case(const ScriptCase& c);
inline void expect_window_case(const ScriptCase& c) { expect_case(c); }

// The bytes of a small Windows program image ending at image_size (the
// headers and one section), for runners in tests.
std::string fake_runner_image(std::size_t image_size = 0x400);

// Writes bytes to a file; false when it cannot.
bool write_bytes(const std::string& path, const std::string& bytes);
std::string read_bytes(const std::string& path);

}  // namespace tarn::test
