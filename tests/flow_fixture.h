// Scripts of the branching and loop tables run with variables already holding
// values, so they need no assignment statement.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "check/check_cases.h"
#include "data/variables.h"
#include "script_harness.h"
#include "data/data_state.h"

namespace tarn::test {

// a = 2.5, b = 2.5, c = 1, z = 0.1 (stored in single precision), n = 3.7,
// h = 2.5; strings s = t = "abc", u = "abd", v = "ABC"; an integer k, a long
// string w and a file f.
inline void set_values(Machine& m) {
  const std::pair<const char*, double> numbers[] = {{"a", 2.5}, {"b", 2.5}, {"c", 1}, {"z", 0.1},
                                                    {"n", 3.7}, {"h", 2.5}, {"i", 0}, {"j", 0}};
  for (const auto& [name, value] : numbers) {
    data::vars(m).declare(data::VarKind::number, name);
    data::store_number(m, name, value);
  }
  const std::pair<const char*, const char*> strings[] = {{"s", "abc"}, {"t", "abc"}, {"u", "abd"}, {"v", "ABC"}};
  for (const auto& [name, text] : strings) {
    data::vars(m).declare(data::VarKind::string, name);
    data::store_string(m, name, text);
  }
  data::vars(m).declare(data::VarKind::integer, "k");
  data::vars(m).declare(data::VarKind::long_string, "w");
  data::vars(m).declare(data::VarKind::file, "f");
}

inline ScriptResult run_with_values(ScriptRun& run, const std::string& script) {
  set_values(run.machine);
  return run.run(script);
}

inline void expect_with_values(const ScriptCase& c) {
  ScriptRun run;
  const ScriptResult r = run_with_values(run, c.script);
  EXPECT_EQ(r.boxes, c.boxes) << "script:\n" << c.script;
  EXPECT_EQ(r.exit, c.exit) << "script:\n" << c.script;
  // The variables set_values gives, as declarations the checker can read.
  check_clean_case(c.name, c.script, c.boxes, c.exit, "DEFNUM a b c z n h i j\nDEFSTR s t u v\nDEFINT k\nDEFLSTR w\nDEFFILE f\n");
}

// A line that shows a box "[t] text".
inline std::string show(const std::string& text) { return "MESSAGEBOX \"t\" & \"" + text + "\""; }

}  // namespace tarn::test
