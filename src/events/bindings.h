// The event bindings: for each kind of window event, the line that introduces
// its subroutine, found once by scanning the script text after WAIT.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "events/key_names.h"

namespace tarn {
struct Machine;
}

namespace tarn::events {

// Control ids a SUBID line can bind, and menu ids a SUBMENUID line can.
constexpr int first_bound_control = 100;
constexpr int last_bound_control = 999;
constexpr int first_bound_menu = 1;
constexpr int last_bound_menu = 99;

struct Binding {
  std::int32_t line = 0;  // 0-based line of the binding line
  bool bound = false;
};

struct EventBindings {
  // Index = control id (menu id); 0 = not bound.
  std::array<std::int32_t, last_bound_control + 1> control_lines{};
  std::array<std::int32_t, last_bound_menu + 1> menu_lines{};
  Binding timer;
  Binding size;
  Binding vscroll;
  Binding hscroll;
  Binding mouse_move;
  Binding left_down;
  Binding left_up;
  Binding right_down;
  Binding right_up;
  // In the order of the key-name table.
  std::array<Binding, key_name_count> keys{};
};

// The binding keywords compared in upper case only, where the first line
// found wins, in the order the scans run. SUBID, SUBMENUID and SUBKEYDOWN are
// compared in any case, and their last line wins.
std::vector<std::string_view> first_wins_keywords();

// bind_events(): all twelve scans in their order. StartLine must hold the
// line after WAIT, where the SUBID and SUBMENUID scans begin.
void bind_events(Machine& m);

// The two scans the host's Run Script command makes, in its order.
void bind_timer(Machine& m);
void bind_controls(Machine& m);

// What a new run of the host forgets: the control and menu bindings only.
void clear_control_and_menu_bindings(Machine& m);

}  // namespace tarn::events
