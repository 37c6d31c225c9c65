// What the data statements keep between lines: the fraction digits of the
// number format, the name the last assignment wrote and the random generator.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {
struct Machine;
}

namespace tarn::data {

constexpr int default_decimals = 2;
constexpr int max_decimals = 40;

// The 32-bit linear congruential generator of RND. Seeded from the tick count
// at its first use and never reset: it lives as long as the program.
struct RandomGenerator {
  std::uint32_t seed = 0;
  bool seeded = false;
};

struct DataState {
  DataState();
  ~DataState();
  DataState(const DataState&) = delete;
  DataState& operator=(const DataState&) = delete;

  int decimals = default_decimals;
  // Elements the script's array words have declared since the store was last
  // emptied; capped so that no script can take all the memory there is.
  std::int64_t array_elements = 0;
  std::string assign_target;
  RandomGenerator random;
};

// Empties the variable store, the assignment target name and the count of
// array elements.
void clear_variables(Machine& m);

}  // namespace tarn::data
