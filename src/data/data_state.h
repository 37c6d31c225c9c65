// What the data statements keep between lines: the variable store, the
// fraction digits of the number format, the name the last assignment wrote
// and the random generator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/variables.h"
#include "engine/machine.h"

namespace tarn::data {

constexpr int default_decimals = 2;
constexpr int max_decimals = 40;

// The 32-bit linear congruential generator of RND. Seeded from the tick count
// at its first use and never reset: it lives as long as the program.
struct RandomGenerator {
  std::uint32_t seed = 0;
  bool seeded = false;
};

struct DataState : engine::Part {
  VariableStore vars;
  int decimals = default_decimals;
  // Elements the script's array words have declared since the store was last
  // emptied; capped so that no script can take all the memory there is.
  std::int64_t array_elements = 0;
  std::string assign_target;
  // The serial of the prepared form whose target assign_target holds (0:
  // none), so that a line run again does not copy the name again.
  std::uint64_t assign_target_of = 0;
  std::uint64_t forms_made = 0;  // serials given to forms so far
  RandomGenerator random;
};

inline DataState& state(Machine& m) { return m.part<DataState>(engine::PartSlot::data); }
inline const DataState& state(const Machine& m) { return m.part<DataState>(engine::PartSlot::data); }
inline VariableStore& vars(Machine& m) { return state(m).vars; }

// Sets the assignment target to the name of the form with that serial
// (0: a name no form keeps), copying only when another form set it last.
// The copy is out of line, so that the statements that run most keep a small frame.
[[gnu::noinline]] inline void copy_assign_target(DataState& d, std::uint64_t form, std::string_view name) {
  d.assign_target.assign(name);
  d.assign_target_of = form;
}
inline void set_assign_target(Machine& m, std::uint64_t form, std::string_view name) {
  DataState& d = state(m);
  if (form == 0 || d.assign_target_of != form) [[unlikely]] copy_assign_target(d, form, name);
}
inline std::uint64_t new_form_serial(Machine& m) { return ++state(m).forms_made; }

// Empties the variable store, the assignment target name and the count of
// array elements.
void clear_variables(Machine& m);

}  // namespace tarn::data
