// What the data statements keep between lines: the fraction digits of the
// number format, the name the last assignment wrote, the random generator, and
// the parsed form of assignment lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarn {
struct Machine;
}

namespace tarn::data {

struct LetLine;  // an assignment line as parsed, see assignment.cpp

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
  std::string assign_target;
  RandomGenerator random;

  // Indexed by line; an entry is used only while its line's text is the same.
  std::vector<std::unique_ptr<LetLine>> let_lines;
};

// Empties the variable store and the assignment target name.
void clear_variables(Machine& m);

}  // namespace tarn::data
