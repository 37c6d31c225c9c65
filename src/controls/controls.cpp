// WCONTROL, SETCONTROLSIZE, CONTROLCOLOR and CLEARCONTROL: controls as a whole.
#include <cstdint>
#include <string>

#include "engine/errors.h"
#include "engine/line_source.h"
#include "engine/machine.h"
#include "controls/statements.h"
#include "controls/control_table.h"
#include "data/argument_words.h"
#include "window/script_window.h"

namespace tarn::controls {

namespace {

using Kind = data::NumberWord::Kind;

constexpr std::int32_t first_script_id = 100;

// WCONTROL's id word: a literal truncated, a name rounded, an undeclared
// name 0; false for a word that is neither (an empty one included).
bool read_new_id(Machine& m, std::int32_t& id) {
  const data::QuietInteger w = data::quiet_integer_word(m, m.word(7), data::Rounding::truncate, data::Rounding::round);
  id = w.value;
  return w.kind != Kind::none;
}

// The run cannot go on once the window is being closed: the user is told
// directly, and the run stops without the failure path.
void refuse_closing_window(Machine& m) {
  const std::string text = "Window Not Open ,line:  " + std::to_string(m.run.current_line + 1);
  m.layer.dialogs.message_box(platform::no_window, text, "Control ID Error", platform::box_flag::ok);
  m.run.run_ended = true;
}

platform::FontSpec control_font(int points) { return {std::string(control_face), points, 400, 0}; }

void create_from_row(Machine& m, const ControlRow& row, const platform::Rect& rect, std::int32_t id) {
  const platform::WindowHandle w = m.run.script_window;
  platform::ControlSpec spec;
  spec.kind = row.kind;
  spec.id = id;
  spec.rect = rect;
  spec.style = row.style;
  spec.ex_style = row.ex_style;
  if (row.font_points != 0) spec.font = control_font(row.font_points);
  if (!m.layer.controls.create_control(w, spec)) return;
  if (row.list_view_ex_style != 0) {
    if (platform::ListView* lv = m.layer.controls.list_view(w, id)) lv->set_extended_style(row.list_view_ex_style);
  }
  switch (row.after) {
    case AfterCreate::focus_to_window:
      m.layer.windows.set_focus(w, 0);
      break;
    case AfterCreate::hide_then_restore:
      m.layer.controls.show_control(w, id, platform::show_command::hide);
      m.layer.controls.show_control(w, id, platform::show_command::restore);
      break;
    case AfterCreate::nothing:
      break;
  }
}

}  // namespace

// WCONTROL type x y width height style id
void st_wcontrol(Machine& m) {
  std::string type = m.word(1);
  for (char& c : type) c = engine::upper_ascii(c);
  std::int32_t id = 0;
  if (!read_new_id(m, id)) return engine::fail_named(m, "Error:Variable for ID,Not Found!", m.word(7));
  if (!m.run.keep_running) return refuse_closing_window(m);
  if (m.layer.controls.control_exists(m.run.script_window, id)) return engine::fail(m, "Error:Duplicate ID!");
  if (id < first_script_id) return engine::fail(m, "Error:Invalid ID!");
  if (type.empty()) return engine::fail(m, "Error:Control Type Not Define!");
  if (m.word(6).empty()) return engine::fail(m, "Error:Control Style Not Define!");
  if (!is_control_type(type)) return engine::fail(m, "Error:Invalid Control!");
  for (int k = 2; k <= 5; ++k) {
    if (m.word(k).empty()) return engine::fail(m, "Error:Invalid Control Parametars!");
  }
  // A word that is no number and no name keeps the previous WCONTROL's value.
  platform::Rect& r = window::script_window(m).last_control_rect;
  if (!data::read_rectangle(m, 2, {&r.x, &r.y, &r.width, &r.height})) {
    return engine::fail(m, "Error:Variable for dimension,Not Found!");
  }
  // A style word of no row (a lower-case one, say) creates nothing and is no failure.
  if (const ControlRow* row = find_control_row(type, m.word(6))) create_from_row(m, *row, r, id);
}

// SETCONTROLSIZE id x y width height
void st_setcontrolsize(Machine& m) {
  for (int k = 1; k <= 5; ++k) {
    if (m.word(k).empty()) return engine::fail(m, "Error:Wrong Number of Parametars!");
  }
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::truncate, data::Rounding::truncate);
  if (id.kind == Kind::undeclared) return engine::fail_named(m, "Error(ID):Varible Not Found!", m.word(1));
  const platform::WindowHandle w = m.run.script_window;
  // A word that is no number and no name keeps that part of the control as it is.
  platform::Rect r = m.layer.controls.control_rect(w, id.value);
  if (!data::read_rectangle(m, 2, {&r.x, &r.y, &r.width, &r.height})) {
    return engine::fail(m, "Error:Parametars,Variable Not Found!");
  }
  if (!m.layer.controls.control_exists(w, id.value)) return engine::fail_named(m, "Error(ID):Control Not Found!", m.word(1));
  m.layer.controls.set_control_rect(w, id.value, r);
}


// CONTROLCOLOR id RGB tr tg tb br bg bb
void st_controlcolor(Machine& m) {
  const data::QuietInteger id = data::quiet_integer_word(m, m.word(1), data::Rounding::truncate, data::Rounding::truncate);
  if (id.kind == Kind::undeclared) return engine::fail_named(m, "Error:Variable not found!", m.word(1));
  if (id.value < first_script_id) return engine::fail_named(m, "Error:Invalid control ID!", m.word(1));
  if (m.word(2) != "RGB") return engine::fail(m, "Error:Keyword 'RGB' Not found!");
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  if (!data::wrapped_colour_words(m, 3, text) || !data::wrapped_colour_words(m, 6, background)) {
    return engine::fail(m, "Error:Variable not found!");
  }
  // An id that no control has is passed over without a word.
  m.layer.controls.set_control_colours(m.run.script_window, id.value, {text, background});
}

// CLEARCONTROL id   (a literal; a name reads as 0)
void st_clearcontrol(Machine& m) {
  const std::int32_t id = data::round_to_int(data::number_from_text(m.word(1)));
  const platform::WindowHandle w = m.run.script_window;
  if (!m.layer.controls.control_exists(w, id)) return engine::fail(m, "Error: ID Not Found!");
  m.layer.controls.set_control_text(w, id, "");
}

}  // namespace tarn::controls
