// ADDLVCOLUMN, ADDLVITEM, ADDLVTEXT, GETLVTEXT, GETLVSELECTED and
// LVCOLUMNHSIZE: the columns, rows and cells of a report-style list view.
// Rows and columns count from 0; column 0 is the row's own text. A missing
// control is never reported, and the layer's list-view operations do nothing
// on a control of another class.
#include <initializer_list>

#include "data/numbers.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "controls/statements.h"
#include "data/argument_words.h"
#include "platform/control_operations.h"

namespace tarn::controls {

namespace {

constexpr std::string_view varible_not_found = "Error:Varible Not Found!";
constexpr std::string_view variable_not_found = "Error:Variable Not Found!";

platform::WindowHandle window(Machine& m) { return m.run.script_window; }

bool control_exists(Machine& m, std::int32_t id) { return m.layer.controls.control_exists(window(m), id); }

// The steps every list-view statement starts with: the words that must be
// there, then the id of word 1 (a name rounded).
std::optional<std::int32_t> control_id(Machine& m, std::initializer_list<int> required) {
  for (int k : required) {
    if (m.word(k).empty()) {
      engine::fail(m, "Error:Wrong number of parameters!");
      return std::nullopt;
    }
  }
  m.run.error_flag = true;
  return data::reported_integer_word(m, m.word(1), data::Rounding::round, "Error(ID):Varible Not Found!");
}

// A row, column or width word: a name is truncated.
std::optional<std::int32_t> index_word(Machine& m, int k) {
  return data::reported_integer_word(m, m.word(k), data::Rounding::truncate, varible_not_found);
}

using Insert = void (*)(platform::Controls&, platform::WindowHandle, int, int,
                        std::string_view);

// ADDLVCOLUMN and ADDLVITEM: an index and the text of a string variable.
void insert_at(Machine& m, Insert insert) {
  const auto id = control_id(m, {1, 2, 3});
  if (!id) return;
  const auto index = index_word(m, 2);
  if (!index) return;
  const std::string* text = data::reported_string_word(m, m.word(3), variable_not_found);
  if (!text) return;
  if (control_exists(m, *id)) insert(m.layer.controls, window(m), *id, *index, *text);
  data::succeed(m);
}

struct Cell {
  std::int32_t id;
  std::int32_t row;
  std::int32_t column;
};

std::optional<Cell> cell_words(Machine& m) {
  const auto id = control_id(m, {1, 2, 3});
  if (!id) return std::nullopt;
  const auto row = index_word(m, 2);
  if (!row) return std::nullopt;
  const auto column = index_word(m, 3);
  if (!column) return std::nullopt;
  return Cell{*id, *row, *column};
}

// The lowest selected row, -1 when none is.
std::int32_t first_selected_row(Machine& m, std::int32_t id) {
  const std::int32_t rows = platform::list_view_row_count(m.layer.controls, window(m), id);
  for (std::int32_t r = 0; r < rows; ++r) {
    if (platform::list_view_row_selected(m.layer.controls, window(m), id, r)) return r;
  }
  return -1;
}

bool names_a_variable(std::string_view word) {
  return data::is_name_starter(word.front()) || data::digit_starters.find(word.front()) != std::string_view::npos;
}

}  // namespace

// ADDLVCOLUMN id column title$
void st_addlvcolumn(Machine& m) { insert_at(m, platform::insert_list_view_column); }

// ADDLVITEM id row text$
void st_addlvitem(Machine& m) { insert_at(m, platform::insert_list_view_row); }

// ADDLVTEXT id row column text$
void st_addlvtext(Machine& m) {
  const auto cell = cell_words(m);
  if (!cell) return;
  const std::string* text = data::reported_string_word(m, m.word(4), variable_not_found);
  if (!text) return;
  if (control_exists(m, cell->id)) {
    platform::set_list_view_cell(m.layer.controls, window(m), cell->id, cell->row, cell->column, *text);
  }
  data::succeed(m);
}

// GETLVTEXT id row column text$
void st_getlvtext(Machine& m) {
  const auto cell = cell_words(m);
  if (!cell) return;
  if (control_exists(m, cell->id)) {
    const std::string text = platform::list_view_cell(m.layer.controls, window(m), cell->id, cell->row, cell->column);
    if (!data::store_string_word(m, m.word(4), text, variable_not_found)) return;
  }
  data::succeed(m);
}

// GETLVSELECTED id row
// No selected row gives -1. A word 2 that is no number variable is reported
// rather than ending the run without a word.
void st_getlvselected(Machine& m) {
  const auto id = control_id(m, {1, 2});
  if (!id) return;
  const std::string& target = m.word(2);
  if (!names_a_variable(target)) return engine::fail_named(m, variable_not_found, target);
  if (!control_exists(m, *id)) return data::succeed(m);
  if (!data::store_number_word(m, target, first_selected_row(m, *id), variable_not_found)) return;
  data::succeed(m);
}

// LVCOLUMNHSIZE id column width
void st_lvcolumnhsize(Machine& m) {
  const auto id = control_id(m, {});
  if (!id) return;
  const auto column = index_word(m, 2);
  if (!column) return;
  const auto width = index_word(m, 3);
  if (!width) return;
  if (control_exists(m, *id)) platform::set_list_view_column_width(m.layer.controls, window(m), *id, *column, *width);
  data::succeed(m);
}

}  // namespace tarn::controls
