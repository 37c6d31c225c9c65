#include "events/bindings.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/numbers.h"
#include "engine/line_source.h"
#include "engine/machine.h"
#include "events/script_window_handler.h"

namespace tarn::events {

namespace {

using engine::TwoFields;

// A scan reads the line as the line source gives it, less its last two
// characters (the CR LF), with its leading blanks kept: a binding line must
// start in the first column and have one blank before its argument.
TwoFields read_scan_line(Machine& m, int index, std::string& delivered) {
  m.layer.source.source_line(index, delivered);
  const std::string_view line(delivered.data(), delivered.size() < 2 ? 0 : delivered.size() - 2);
  return engine::scan_fields(line);
}

// The argument as an integer in [low, high], or 0. The value is a stored
// single like every number of the language, then compared with its integer.
int bound_id(std::string_view word, int low, int high) {
  const float v = static_cast<float>(data::number_from_text(word));
  if (v != std::floor(v) || v < static_cast<float>(low) || v > static_cast<float>(high)) return 0;
  return static_cast<int>(v);
}

// SUBID n and SUBMENUID n: from StartLine on, any letter case, the last wins.
template <std::size_t N>
void scan_ids(Machine& m, std::string_view keyword, std::array<std::int32_t, N>& lines, int low, int high) {
  const int n = m.layer.source.source_line_count();
  std::string delivered;
  for (int i = m.run.start_line; i <= n; ++i) {
    const TwoFields f = read_scan_line(m, i, delivered);
    if (!engine::equals_upper(f.first, keyword)) continue;
    if (const int id = bound_id(f.second, low, high)) lines[static_cast<std::size_t>(id)] = i;
  }
}

struct FirstWins {
  std::string_view keyword;
  Binding EventBindings::*binding;
};

// In the order the scans run. Exact case only; the first line found wins.
constexpr FirstWins first_wins[] = {
    {"SUBTIMER", &EventBindings::timer},           {"SUBONSIZE", &EventBindings::size},
    {"SUBVSCROLL", &EventBindings::vscroll},       {"SUBHSCROLL", &EventBindings::hscroll},
    {"SUBMOUSEMOVE", &EventBindings::mouse_move},  {"SUBMBLEFTDOWN", &EventBindings::left_down},
    {"SUBMBLEFTUP", &EventBindings::left_up},      {"SUBMBRIGHTDOWN", &EventBindings::right_down},
    {"SUBMBRIGHTUP", &EventBindings::right_up},
};

void scan_first(Machine& m, const FirstWins& scan) {
  const int n = m.layer.source.source_line_count();
  std::string delivered;
  for (int i = 0; i <= n; ++i) {
    if (read_scan_line(m, i, delivered).first != scan.keyword) continue;
    Binding& b = events::handler(m).bindings.*scan.binding;
    b.line = i;
    b.bound = true;
    return;
  }
}

// SUBKEYDOWN <NAME>: every line, any letter case in both words, the last wins.
void scan_keys(Machine& m) {
  const int n = m.layer.source.source_line_count();
  std::string delivered;
  for (int i = 0; i <= n; ++i) {
    const TwoFields f = read_scan_line(m, i, delivered);
    if (!engine::equals_upper(f.first, "SUBKEYDOWN")) continue;
    if (const auto key = key_index_of(f.second)) {
      Binding& b = events::handler(m).bindings.keys[static_cast<std::size_t>(*key)];
      b.line = i;
      b.bound = true;
    }
  }
}

void scan_menus(Machine& m) {
  scan_ids(m, "SUBMENUID", events::handler(m).bindings.menu_lines, first_bound_menu, last_bound_menu);
}

}  // namespace

void bind_controls(Machine& m) {
  scan_ids(m, "SUBID", events::handler(m).bindings.control_lines, first_bound_control, last_bound_control);
}

void bind_timer(Machine& m) { scan_first(m, first_wins[0]); }

std::vector<std::string_view> first_wins_keywords() {
  std::vector<std::string_view> out;
  for (const FirstWins& f : first_wins) out.push_back(f.keyword);
  return out;
}

void bind_events(Machine& m) {
  bind_controls(m);
  scan_menus(m);
  for (const FirstWins& scan : first_wins) scan_first(m, scan);
  scan_keys(m);
}

void clear_control_and_menu_bindings(Machine& m) {
  events::handler(m).bindings.control_lines.fill(0);
  events::handler(m).bindings.menu_lines.fill(0);
}

}  // namespace tarn::events
