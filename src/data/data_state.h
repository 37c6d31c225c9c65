// What the data statements keep between lines: the variable store, the
// fraction digits of the number format, the name the last assignment wrote
// and the random generator.
#pragma once

#include <cstdint>
#include <string>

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
  RandomGenerator random;
};

inline DataState& state(Machine& m) { return m.part<DataState>(engine::PartSlot::data); }
inline const DataState& state(const Machine& m) { return m.part<DataState>(engine::PartSlot::data); }
inline VariableStore& vars(Machine& m) { return state(m).vars; }

// Empties the variable store, the assignment target name and the count of
// array elements.
void clear_variables(Machine& m);

}  // namespace tarn::data
