// How each control class paints itself into the window's picture, in the
// classic look: frames and edges, faces in the control's colours, texts in
// its font, check marks, rows, scroll-bar arrows and thumbs, list-view
// headers and cells.
#include <algorithm>
#include <string_view>

#include "platform/headless/controls/button.h"
#include "platform/headless/controls/combo_box.h"
#include "platform/headless/controls/control_paint.h"
#include "platform/headless/controls/edit.h"
#include "platform/headless/controls/list_box.h"
#include "platform/headless/controls/list_view.h"
#include "platform/headless/controls/rich_edit.h"
#include "platform/headless/controls/scroll_bar.h"
#include "platform/headless/controls/static_box.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

namespace {

using paint::Align;
using paint::Direction;
namespace colour = paint::colour;
constexpr int bar = paint::scroll_bar_size;

// A scroll bar: arrows at both ends, the track between, and the thumb where
// the position lies in the range (none for an empty range).
void scroll_bar_in(Bitmap& b, const Rect& r, bool vertical, const ScrollState& s, std::uint32_t track) {
  b.fill(r, track);
  const int length = vertical ? r.height : r.width;
  const int thick = vertical ? r.width : r.height;
  const int arrow = std::min(thick, length / 2);
  const Rect first = vertical ? Rect{r.x, r.y, r.width, arrow} : Rect{r.x, r.y, arrow, r.height};
  const Rect last = vertical ? Rect{r.x, r.y + r.height - arrow, r.width, arrow}
                             : Rect{r.x + r.width - arrow, r.y, arrow, r.height};
  paint::arrow_button(b, first, vertical ? Direction::up : Direction::left, system_colour::button_face);
  paint::arrow_button(b, last, vertical ? Direction::down : Direction::right, system_colour::button_face);
  const int room = length - 2 * arrow - thick;
  if (room < 0) return;
  // An empty range shows its thumb at the start, as the window system draws it.
  const long long span = static_cast<long long>(s.max) - s.min;
  const long long offset = span <= 0 ? 0 : static_cast<long long>(room) * (static_cast<long long>(s.position) - s.min) / span;
  const int at = arrow + static_cast<int>(offset);
  const Rect thumb = vertical ? Rect{r.x, r.y + at, r.width, thick} : Rect{r.x + at, r.y, thick, r.height};
  b.fill(thumb, system_colour::button_face);
  paint::raised_edge(b, thumb);
}

// The non-client parts a control's styles give it: a border, a client edge,
// the scroll bars it shows. Returns the client rectangle inside them.
Rect frame_of(Bitmap& b, const Control& c) {
  Rect r = paint::paint_box(c.rect());
  // ES_SUNKEN gives a rich edit no edge of its own, as Wine draws it.
  if (c.shown_ex_style() & window_ex_style::client_edge) {
    paint::sunken_edge(b, r);
    r = paint::inset(r, 2);
  } else if (c.shown_style() & window_style::border) {
    paint::frame(b, r, colour::frame);
    r = paint::inset(r, 1);
  }
  const std::uint32_t s = c.shown_style();
  const bool v = (s & window_style::vscroll) != 0 && r.width > bar;
  const bool h = (s & window_style::hscroll) != 0 && r.height > bar;
  if (v) scroll_bar_in(b, {r.x + r.width - bar, r.y, bar, r.height - (h ? bar : 0)}, true, {0, 100, 0}, colour::white);
  if (h) scroll_bar_in(b, {r.x, r.y + r.height - bar, r.width - (v ? bar : 0), bar}, false, {0, 100, 0}, colour::white);
  if (v && h) b.fill({r.x + r.width - bar, r.y + r.height - bar, bar, bar}, system_colour::button_face);
  return {r.x, r.y, std::max(r.width - (v ? bar : 0), 0), std::max(r.height - (h ? bar : 0), 0)};
}

int line_height(const Control& c) {
  return paint::text_painter().line_height(c.font() ? *c.font() : paint::system_font());
}

}  // namespace

// Push buttons: the layer's own (owner-drawn) in the control's colours, the
// system's in its button colours; check boxes and radio buttons on the
// control's background with their box and caption beside it.
void ButtonControl::paint(Bitmap& b) const {
  const std::uint32_t type = style() & button_style::type_mask;
  const bool flat = (style() & button_style::flat) != 0;
  const Rect outer = paint::paint_box(rect());
  if (type == button_style::owner_draw || type == button_style::push_button) {
    const bool drawn = type == button_style::owner_draw;
    b.fill(outer, drawn ? colours().background : system_colour::button_face);
    if (flat) {
      paint::frame(b, outer, drawn ? colour::frame : colour::black);
    } else {
      paint::raised_edge(b, outer);
    }
    if (style() & button_style::bitmap) return;
    paint::text_line(b, paint::inset(outer, 2), text(), font(), drawn ? colours().text : system_colour::button_text,
                     Align::centre);
    return;
  }
  const Rect r = frame_of(b, *this);
  b.fill(r, colours().background);
  if (is_check_box()) {
    const Rect box{r.x, r.y + (r.height - 13) / 2, 13, 13};
    b.fill(box, colour::white);
    if (flat) {
      paint::frame(b, box, colour::black);
    } else {
      paint::sunken_edge(b, box);
    }
    if (check_ != platform::check_state::unchecked) paint::check_mark(b, box, colour::black);
  } else if (is_radio_button()) {
    paint::radio(b, {r.x, r.y + (r.height - 12) / 2, 12, 12}, check_ == platform::check_state::checked);
  }
  paint::text_line(b, {r.x + 17, r.y, std::max(r.width - 17, 0), r.height}, text(), font(), colours().text, Align::left);
}

// A text at the top left (a picture box shows its background only).
void StaticControl::paint(Bitmap& b) const {
  const Rect r = frame_of(b, *this);
  b.fill(r, colours().background);
  if ((style() & 0x1F) == static_style::bitmap) return;
  paint::text_lines(b, r, text(), font(), colours().text);
}

void EditControl::paint(Bitmap& b) const {
  const Rect r = frame_of(b, *this);
  b.fill(r, colours().background);
  const Rect text_room{r.x + 1 + margins_.left, r.y + 1, std::max(r.width - 2 - margins_.left - margins_.right, 0),
                       std::max(r.height - 1, 0)};
  paint::text_lines(b, text_room, text(), font(), colours().text);
}

// A rich edit keeps colours of its own, whatever its window answers.
void RichEditControl::paint(Bitmap& b) const {
  const Rect r = frame_of(b, *this);
  b.fill(r, background_);
  paint::text_lines(b, {r.x + 1, r.y + 1, std::max(r.width - 2, 0), std::max(r.height - 1, 0)}, text(), font(),
                    text_colour_);
}

void ListBoxControl::paint(Bitmap& b) const {
  const Rect r = frame_of(b, *this);
  b.fill(r, colours().background);
  const int h = line_height(*this);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Rect row{r.x, r.y + static_cast<int>(i) * h, r.width, h};
    if (row.y >= r.y + r.height) break;
    const bool chosen = static_cast<int>(i) == selected_;
    if (chosen) b.fill(row, colour::highlight);
    paint::text_line(b, {row.x + 2, row.y, std::max(row.width - 2, 0), row.height}, items_[i], font(),
                     chosen ? colour::white : colours().text, Align::left);
  }
}

// The closed box: a sunken field with the drop-down arrow at its right.
void ComboBoxControl::paint(Bitmap& b) const {
  const int field = field_height();
  const Rect box = paint::paint_box(rect());
  const Rect outer{box.x, box.y, box.width, field};
  paint::sunken_edge(b, outer);
  const Rect inside = paint::inset(outer, 2);
  b.fill(inside, colours().background);
  const int arrow = std::min(bar, inside.width);
  paint::arrow_button(b, {inside.x + inside.width - arrow, inside.y, arrow, inside.height}, Direction::down,
                      system_colour::button_face);
  paint::text_line(b, {inside.x + 2, inside.y, std::max(inside.width - arrow - 2, 0), inside.height}, text(), font(),
                   colours().text, Align::left);
}

void ScrollBarControl::paint(Bitmap& b) const {
  scroll_bar_in(b, paint::paint_box(rect()), vertical(), scroll_, colours().background);
}

// Report view: a header of column buttons, then the rows, cell by cell.
void ListViewControl::paint(Bitmap& b) const {
  const Rect r = frame_of(b, *this);
  b.fill(r, colour::white);
  const int h = paint::text_painter().line_height(shown_font());
  const int header = columns_.empty() ? 0 : h + 6;
  const bool full_row = (extended_style_ & list_view_style::ex_full_row_select) != 0;
  const bool grid = (extended_style_ & list_view_style::ex_grid_lines) != 0;
  // Column edges are summed wide and cut to the picture's margin.
  const auto edge = [&](long long v) { return static_cast<int>(std::min<long long>(v, r.x + 8192LL)); };
  long long x = r.x;
  for (const ColumnState& c : columns_) {
    const Rect head{edge(x), r.y, edge(x + std::max(c.width, 0)) - edge(x), header};
    b.fill(head, system_colour::button_face);
    paint::raised_edge(b, head);
    paint::text_line(b, {head.x + 6, head.y, std::max(head.width - 8, 0), head.height}, c.title, shown_font(),
                     colour::black, Align::left);
    x += std::max(c.width, 0);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int y = r.y + header + static_cast<int>(i) * h;
    if (y >= r.y + r.height) break;
    const bool chosen = std::binary_search(selected_.begin(), selected_.end(), static_cast<int>(i));
    long long column_x = r.x;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
      const int cx = edge(column_x);
      const int w = edge(column_x + std::max(columns_[k].width, 0)) - cx;
      column_x += std::max(columns_[k].width, 0);
      const bool lit = chosen && (full_row || k == 0);
      if (lit) b.fill({cx, y, w, h}, colour::highlight);
      const std::string_view cell = k < rows_[i].size() ? std::string_view(rows_[i][k]) : std::string_view();
      paint::text_line(b, {cx + 2, y, std::max(w - 4, 0), h}, cell, shown_font(), lit ? colour::white : colour::black,
                       Align::left);
      if (grid) b.fill({cx + w - 1, y, 1, h}, colour::light);
    }
  }
  // Grid lines run across the whole list, below the rows too.
  if (!grid || h <= 0) return;
  for (int y = r.y + header + h - 1; y < r.y + r.height; y += h) b.fill({r.x, y, r.width, 1}, colour::light);
}

}  // namespace tarn::platform::headless
