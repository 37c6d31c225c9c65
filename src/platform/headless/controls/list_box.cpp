/*
 * Keeps the rows and the selected index together, so that adding, choosing and painting agree on
 * which row is meant. User actions take the focus and change the selection before the window is
 * notified, so its handler already sees the new row. Whether the vertical bar shows is worked out
 * from the row count and font at the time of asking.
 */
#include "platform/headless/controls/list_box.h"

#include <algorithm>

#include "platform/headless/controls/paint_pieces.h"
#include "platform/headless/controls/row_order.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

int ListBoxControl::add_item(std::string_view text) {
  // A full list refuses the text and leaves rows and selection as they were.
  if (items_.size() >= max_list_rows) return list_error;
  const bool sorted = (style() & list_box_style::sort) != 0;
  const std::size_t at = sorted ? items_.sorted_position(text) : items_.size();
  items_.insert(at, std::string(text));
  // The selection stays on its row, which moved down when a row came before it.
  if (selected_ >= static_cast<int>(at)) ++selected_;
  return static_cast<int>(at);
}

std::string ListBoxControl::item_text(int index) {
  return index >= 0 && index < item_count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

void ListBoxControl::set_selected(int row) {
  selected_ = row >= 0 && row < static_cast<int>(items_.size()) ? row : -1;
}

// A click on a row selects it, and only a list box with LBS_NOTIFY tells its
// window, each time, changed or not; the second click of a double click then
// reports the double click.
bool ListBoxControl::select(ControlHost& host, const std::vector<int>& rows) {
  host.focus(id());
  // Only the first row counts, and at() throws if there is none; an index outside the list clears
  // the selection.
  set_selected(rows.at(0));
  if (style() & list_box_style::notify) host.notify(id(), notify_code::list_sel_change);
  return true;
}

void ListBoxControl::double_click(ControlHost& host, std::optional<int> row) {
  host.focus(id());
  if (row) set_selected(*row);
  if (!(style() & list_box_style::notify)) return;
  // The id is copied because the first notification may close the window and this control with it;
  // a false answer then stops the second one, and no member is touched after it.
  const int own_id = id();
  if (host.notify(own_id, notify_code::list_sel_change)) host.notify(own_id, notify_code::list_double_click);
}

int ListBoxControl::row_height() const {
  const FontSpec& f = font() ? *font() : paint::system_font();
  return paint::text_painter().line_height(f);
}

bool ListBoxControl::overflows() const {
  // The client edge takes 2 pixels at top and bottom, the border 1. A box 100 high with a client
  // edge has 96 inside: six rows of 16 fit exactly, a seventh overflows. The products are wide so
  // that many rows cannot overflow an int.
  const long long inside = static_cast<long long>(rect().height) - ((ex_style() & window_ex_style::client_edge) ? 4 : 0) -
                           ((style() & window_style::border) ? 2 : 0);
  return static_cast<long long>(items_.size()) * row_height() > inside;
}

std::uint32_t ListBoxControl::shown_style() const {
  // Both bars are cleared first; the vertical one returns only if the control's style has it and
  // the rows overflow.
  const std::uint32_t s = Control::shown_style() & ~(window_style::vscroll | window_style::hscroll);
  return overflows() ? s | (style() & window_style::vscroll) : s;
}

void ListBoxControl::describe(ControlState& state) const {
  Control::describe(state);
  state.items = items_.all();
  state.selected = selected_;
}

void ListBoxControl::paint(Bitmap& b) const {
  const Rect r = paint_frame(b);
  b.fill(r, colours().background);
  const int h = row_height();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Rect row{r.x, r.y + static_cast<int>(i) * h, r.width, h};
    // Stops at the first row starting below the client area; one that starts inside is still
    // painted, even if it is cut off.
    if (row.y >= r.y + r.height) break;
    const bool chosen = static_cast<int>(i) == selected_;
    if (chosen) b.fill(row, paint::colour::highlight);
    paint::text_line(b, {row.x + 2, row.y, std::max(row.width - 2, 0), row.height}, items_[i], font(),
                     chosen ? paint::colour::white : colours().text, paint::Align::left);
  }
}

}  // namespace tarn::platform::headless
