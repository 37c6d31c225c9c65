/*
 * Keeps a combo box's rows and selection, and paints its closed field. The program's and the
 * user's choices both go through set_selected, which copies the row into the base class's text,
 * and paint draws that text. Only the user's choice notifies the window.
 */
#include "platform/headless/controls/combo_box.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// Rows go to the end: none of the table's combo boxes sorts.
int ComboBoxControl::add_item(std::string_view text) {
  // A full list stays unchanged and answers list_error; otherwise the result is the new row's
  // index, 0 for the first.
  if (items_.size() >= max_list_rows) return list_error;
  items_.emplace_back(text);
  return static_cast<int>(items_.size()) - 1;
}

std::string ComboBoxControl::item_text(int index) {
  return index >= 0 && index < item_count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

bool ComboBoxControl::drop_list() const {
  // All bits are compared because CBS_DROPDOWNLIST (3) shares a bit with CBS_DROPDOWN (2).
  return (style() & combo_box_style::drop_down_list) == combo_box_style::drop_down_list;
}

void ComboBoxControl::set_text(const std::string& text) {
  if (!drop_list()) Control::set_text(text);
}

bool ComboBoxControl::select(ControlHost& host, const std::vector<int>& rows) {
  host.focus(id());
  set_selected(rows.at(0));
  // Comes last because the window's handler may destroy this control; no member is touched
  // afterwards.
  host.notify(id(), notify_code::list_sel_change);
  return true;
}

void ComboBoxControl::set_selected(int row) {
  // An index outside the rows clears the selection to -1 and empties the field.
  selected_ = row >= 0 && row < static_cast<int>(items_.size()) ? row : -1;
  // Calls the base directly, since this class's set_text refuses text for a drop-down list.
  Control::set_text(selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)]);
}

std::uint32_t ComboBoxControl::shown_style() const {
  return Control::shown_style() & ~(window_style::border | window_style::vscroll | window_style::hscroll);
}

std::uint32_t ComboBoxControl::shown_ex_style() const { return ex_style() & ~window_ex_style::client_edge; }

int ComboBoxControl::field_height() const {
  const FontSpec& f = font() ? *font() : paint::system_font();
  return paint::text_painter().line_height(f) + 8;
}

void ComboBoxControl::describe(ControlState& state) const {
  Control::describe(state);
  // Follows the base call, which wrote the dropped list's height here.
  state.height = field_height();
  state.items = items_;
  state.selected = selected_;
}

// The closed box: a sunken field with the drop-down arrow at its right.
void ComboBoxControl::paint(Bitmap& b) const {
  const int field = field_height();
  const Rect box = paint::paint_box(rect());
  const Rect outer{box.x, box.y, box.width, field};
  paint::sunken_edge(b, outer);
  const Rect inside = paint::inset(outer, 2);
  b.fill(inside, colours().background);
  // The arrow shrinks to fit a narrow field, so it never starts left of it.
  const int arrow = std::min(paint::scroll_bar_size, inside.width);
  paint::arrow_button(b, {inside.x + inside.width - arrow, inside.y, arrow, inside.height}, paint::Direction::down,
                      system_colour::button_face);
  paint::text_line(b, {inside.x + 2, inside.y, std::max(inside.width - arrow - 2, 0), inside.height}, text(), font(),
                   colours().text, paint::Align::left);
}

}  // namespace tarn::platform::headless
