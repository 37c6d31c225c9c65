// ADDSTRING, GETSTRING, GETSELECTED, GETSCROLLPOSITION, GETTHUMBPOSITION,
// SETSCROLLRANGE, GETSTATE, GETLINECOUNT and GETLINE: what a
// script reads from and sets in the lists, scroll bars, buttons and edit
// controls of its window. Each layer operation serves its own class and gives
// a neutral value for any other, so these routines never look at classes.
#include "engine/errors.h"
#include "engine/machine.h"
#include "controls/statements.h"
#include "data/argument_words.h"
#include "platform/control_operations.h"

namespace tarn::controls {

namespace {

constexpr std::string_view id_not_found = "Error(ID):Varible Not Found!";
constexpr std::string_view varible_not_found = "Error:Varible Not Found!";
constexpr std::string_view variable_not_found = "Error:Variable Not Found!";

platform::WindowHandle window(Machine& m) { return m.run.script_window; }

bool control_exists(Machine& m, std::int32_t id) { return m.layer.controls.control_exists(window(m), id); }

// The id of word 1; a name is rounded except where the statement truncates.
std::optional<std::int32_t> control_id(Machine& m, data::Rounding rule = data::Rounding::round) {
  m.run.error_flag = true;
  return data::reported_integer_word(m, m.word(1), rule, id_not_found);
}

// ADDSTRING's quoted text: from the line's first double quote to the next
// one, or to the end of the line when there is no second.
std::string_view quoted_text(Machine& m) {
  const std::string_view line = m.statement_text();
  const std::size_t open = line.find('"');
  const std::size_t close = line.find('"', open + 1);
  const std::size_t length = close == std::string_view::npos ? std::string_view::npos : close - open - 1;
  return line.substr(open + 1, length);
}

using NumberRead = int (*)(platform::Controls&, platform::WindowHandle, int);

// GETSELECTED and its family: a missing control is silent.
void read_into_number_silently(Machine& m, NumberRead read) {
  const auto id = control_id(m);
  if (!id) return;
  if (control_exists(m, *id) && !data::store_number_word(m, m.word(2), read(m.layer.controls, window(m), *id), variable_not_found)) {
    return;
  }
  data::succeed(m);
}

// GETSTATE and its family: a missing control is reported.
void read_into_number(Machine& m, NumberRead read) {
  const auto id = control_id(m);
  if (!id) return;
  if (!control_exists(m, *id)) return engine::fail_named(m, "Error(ID):Control Not Found!", m.word(1));
  if (!data::store_number_word(m, m.word(2), read(m.layer.controls, window(m), *id), varible_not_found)) return;
  data::succeed(m);
}

}  // namespace

// ADDSTRING id "text" | ADDSTRING id text$
void st_addstring(Machine& m) {
  const auto id = control_id(m, data::Rounding::truncate);
  if (!id) return;
  if (m.word(2).find('"') != std::string::npos) {
    if (control_exists(m, *id)) platform::add_list_item(m.layer.controls, window(m), *id, quoted_text(m));
    return data::succeed(m);
  }
  const std::string* text = data::reported_string_word(m, m.word(2), "Error:String Variable Not Found!");
  if (!text) return;
  // A missing control adds nothing: the operation finds no list to add to.
  platform::add_list_item(m.layer.controls, window(m), *id, *text);
  data::succeed(m);
}

// GETSTRING id index text$
void st_getstring(Machine& m) {
  const auto id = control_id(m);
  if (!id) return;
  const auto index = data::reported_integer_word(m, m.word(2), data::Rounding::round, varible_not_found);
  if (!index) return;
  if (control_exists(m, *id)) {
    const std::string text = platform::list_item_text(m.layer.controls, window(m), *id, *index);
    if (!data::store_string_word(m, m.word(3), text, variable_not_found)) return;
  }
  data::succeed(m);
}

// GETSELECTED id index
void st_getselected(Machine& m) { read_into_number_silently(m, platform::selected_index); }

// GETSCROLLPOSITION id position
void st_getscrollposition(Machine& m) { read_into_number_silently(m, platform::scroll_position); }

// GETTHUMBPOSITION id position
void st_getthumbposition(Machine& m) { read_into_number_silently(m, platform::thumb_position); }

// GETSTATE id state
void st_getstate(Machine& m) { read_into_number(m, platform::button_check); }

// GETLINECOUNT id count
void st_getlinecount(Machine& m) { read_into_number(m, platform::line_count); }

// GETLINE id index text$
void st_getline(Machine& m) {
  const auto id = control_id(m);
  if (!id) return;
  const auto index = data::reported_integer_word(m, m.word(2), data::Rounding::round, id_not_found);
  if (!index) return;
  if (!control_exists(m, *id)) return engine::fail_named(m, "Error(ID):Control Not Found!", m.word(1));
  const std::string text = platform::edit_line(m.layer.controls, window(m), *id, *index);
  if (!data::store_string_word(m, m.word(3), text, varible_not_found)) return;
  data::succeed(m);
}

// SETSCROLLRANGE id|-1|-2 minimum maximum
// -1 and -2 are the window's own horizontal and vertical bars, whose
// position stays; a control's thumb goes to the new minimum.
void st_setscrollrange(Machine& m) {
  const std::string& target = m.word(1);
  const bool window_bar = target == "-1" || target == "-2";
  std::optional<std::int32_t> id;
  if (!window_bar && !(id = control_id(m))) return;
  const auto minimum = data::reported_integer_word(m, m.word(2), data::Rounding::truncate, varible_not_found);
  if (!minimum) return;
  const auto maximum = data::reported_integer_word(m, m.word(3), data::Rounding::truncate, varible_not_found);
  if (!maximum) return;
  if (window_bar) {
    const auto bar = target == "-1" ? platform::Bar::horizontal : platform::Bar::vertical;
    platform::set_window_scroll_range(m.layer.controls, window(m), bar, *minimum, *maximum);
  } else if (control_exists(m, *id)) {
    platform::set_scroll_range(m.layer.controls, window(m), *id, *minimum, *maximum);
    platform::set_scroll_position(m.layer.controls, window(m), *id, *minimum);
  } else {
    return engine::fail_named(m, "Error(SR):ID Not Found!", target);
  }
  data::succeed(m);
}

}  // namespace tarn::controls
