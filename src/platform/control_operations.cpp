/*
 * Each function looks up the control's class object afresh from window and id, calls it through
 * the pointer when there is one, and otherwise returns a fixed answer. No pointer is kept between
 * calls, so a control destroyed in between is simply not found the next time.
 */
#include "platform/control_operations.h"

#include "platform/win32_values.h"

namespace tarn::platform {

namespace {

// Both classes derive from ItemList, so the callers need one null test whichever lookup succeeds;
// null comes back only when both fail.
ItemList* item_list(Controls& c, WindowHandle w, int id) {
  if (ListBox* list = c.list_box(w, id)) return list;
  return c.combo_box(w, id);
}

}  // namespace

// The index from add_item is dropped, so a caller does not learn that an item was refused.
void add_list_item(Controls& c, WindowHandle w, int id, std::string_view text) {
  if (ItemList* list = item_list(c, w, id)) list->add_item(text);
}

std::string list_item_text(Controls& c, WindowHandle w, int id, int index) {
  ItemList* list = item_list(c, w, id);
  return list ? list->item_text(index) : std::string();
}

// The same value stands for a list with nothing selected and for no list at all.
int selected_index(Controls& c, WindowHandle w, int id) {
  ItemList* list = item_list(c, w, id);
  return list ? list->selected() : list_error;
}

int scroll_position(Controls& c, WindowHandle w, int id) {
  ScrollBar* bar = c.scroll_bar(w, id);
  return bar ? bar->position() : 0;
}

// Differs from scroll_position only during a drag: with the position at 10 and the thumb dragged
// to 40, this gives 40.
int thumb_position(Controls& c, WindowHandle w, int id) {
  ScrollBar* bar = c.scroll_bar(w, id);
  return bar ? bar->track_position() : 0;
}

void set_scroll_range(Controls& c, WindowHandle w, int id, int min, int max) {
  if (ScrollBar* bar = c.scroll_bar(w, id)) bar->set_range(min, max);
}

void set_scroll_position(Controls& c, WindowHandle w, int id, int position) {
  if (ScrollBar* bar = c.scroll_bar(w, id)) bar->set_position(position);
}

// A window's own bars have no id, so this takes the other lookup, by direction.
void set_window_scroll_range(Controls& c, WindowHandle w, Bar which, int min, int max) {
  if (ScrollBar* bar = c.window_scroll_bar(w, which)) bar->set_range(min, max);
}

// Check states run from 0 to 2, so -1 cannot be mistaken for an unchecked button.
int button_check(Controls& c, WindowHandle w, int id) {
  Button* button = c.button(w, id);
  return button ? button->check_state() : -1;
}

// An empty edit already counts one line, so 0 can only mean that no edit was found.
int line_count(Controls& c, WindowHandle w, int id) {
  Edit* edit = c.edit(w, id);
  return edit ? edit->line_count() : 0;
}

// The limit is passed down to the control: of a line of 300 characters, at most 254 come back.
std::string edit_line(Controls& c, WindowHandle w, int id, int index) {
  Edit* edit = c.edit(w, id);
  return edit ? edit->line(index, longest_line) : std::string();
}

void insert_list_view_column(Controls& c, WindowHandle w, int id, int index, std::string_view title) {
  if (ListView* view = c.list_view(w, id)) view->insert_column(index, title);
}

void insert_list_view_row(Controls& c, WindowHandle w, int id, int index, std::string_view text) {
  if (ListView* view = c.list_view(w, id)) view->insert_row(index, text);
}

// The false that set_cell gives for a missing row or column is dropped here.
void set_list_view_cell(Controls& c, WindowHandle w, int id, int row, int column, std::string_view text) {
  if (ListView* view = c.list_view(w, id)) view->set_cell(row, column, text);
}

std::string list_view_cell(Controls& c, WindowHandle w, int id, int row, int column) {
  ListView* view = c.list_view(w, id);
  return view ? view->cell(row, column) : std::string();
}

int list_view_row_count(Controls& c, WindowHandle w, int id) {
  ListView* view = c.list_view(w, id);
  return view ? view->row_count() : 0;
}

bool list_view_row_selected(Controls& c, WindowHandle w, int id, int row) {
  ListView* view = c.list_view(w, id);
  return view && view->row_selected(row);
}

void set_list_view_column_width(Controls& c, WindowHandle w, int id, int column, int width) {
  if (ListView* view = c.list_view(w, id)) view->set_column_width(column, width);
}

}  // namespace tarn::platform
