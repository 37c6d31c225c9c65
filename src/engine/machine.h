// The interpreter's whole state: one object, built fresh for every test case.
// The engine holds the run state, the lines and the words; every subsystem
// keeps its own part, made by the registry and reached through the
// subsystem's own accessor.
#pragma once

#include <array>
#include <cstddef>

#include "engine/line_source.h"
#include "engine/registry.h"
#include "engine/run_state.h"
#include "platform/window_layer.h"

namespace tarn {

struct Machine {
  explicit Machine(platform::WindowLayer window_layer);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  platform::WindowLayer layer;
  engine::RunState run;
  engine::LineTable lines;
  engine::StatementWords words;

  // The raw statement text: the cleaned text of the line being executed.
  const std::string& statement_text() const { return words.line().text; }
  // The line whose statement is running, for the form the statement keeps.
  engine::PreparedLine& executing_line() { return words.line(); }
  const std::string& word(int k) const { return words[k]; }

  // A subsystem's part, as the subsystem's accessor casts it. The part was
  // made by placement new at the start of its room, so the room's address
  // is the part's; std::launder would say so too, but it makes the compiler
  // keep the address in a register in the statements that run most.
  template <class T>
  T& part(engine::PartSlot slot) {
    return *reinterpret_cast<T*>(rooms_ + static_cast<std::size_t>(slot) * engine::part_room);
  }
  template <class T>
  const T& part(engine::PartSlot slot) const {
    return *reinterpret_cast<const T*>(rooms_ + static_cast<std::size_t>(slot) * engine::part_room);
  }

 private:
  alignas(engine::part_alignment) std::byte rooms_[engine::part_slots * engine::part_room];
  std::array<engine::Part*, engine::part_slots> made_{};
};

}  // namespace tarn
