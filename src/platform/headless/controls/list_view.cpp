#include "platform/headless/controls/list_view.h"

#include <algorithm>

#include "platform/headless/controls/end_ellipsis.h"
#include "platform/headless/controls/paint_pieces.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

void ListViewControl::add_column(const std::string& title, int width) {
  columns_.push_back({title, width});
  for (auto& row : rows_) row.resize(columns_.size());
}

int ListViewControl::insert_row(int index, std::string_view text) {
  if (index < 0) return -1;
  const int at = std::min(index, static_cast<int>(rows_.size()));
  std::vector<std::string> row(std::max<std::size_t>(columns_.size(), 1));
  row[0] = text;
  rows_.insert(rows_.begin() + at, std::move(row));
  for (int& s : selected_) {
    if (s >= at) ++s;
  }
  if (focus_row_ >= at) ++focus_row_;
  return at;
}

bool ListViewControl::set_cell(int row, int column, std::string_view text) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return false;
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(std::max<std::size_t>(columns_.size(), 1))) return false;
  if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = text;
  return true;
}

namespace {
// The room the list view leaves after a cell's text and after a title.
constexpr int label_padding = 12;
constexpr int title_padding = 11;
constexpr int fit_with_title = -2;  // LVSCW_AUTOSIZE_USEHEADER
}  // namespace

FontSpec ListViewControl::shown_font() const {
  static const FontSpec list_view_default{"MS Shell Dlg", 8, 400, 0};
  return font() ? *font() : list_view_default;
}

int ListViewControl::string_width(std::string_view text) { return paint::text_painter().width(text, shown_font()); }

// The column takes an empty cell in every row, and the cells from its place
// on move one column right; a row's own text stays in column 0.
void ListViewControl::insert_column(int index, std::string_view title) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(std::min(index, column_count()));
  const int width = string_width(title) + string_width("XX");
  columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(at), {std::string(title), width});
  const std::size_t from = std::max<std::size_t>(at, 1);
  for (auto& row : rows_) {
    if (row.size() < from) row.resize(from);
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(from), std::string());
  }
}

ListView::Column ListViewControl::column(int index) {
  if (index < 0 || index >= column_count()) return {};
  const ColumnState& c = columns_[static_cast<std::size_t>(index)];
  return {c.title, c.width};
}

// As wide as the widest text in the column.
int ListViewControl::fitting_width(int column) {
  int widest = 0;
  for (int r = 0; r < row_count(); ++r) widest = std::max(widest, string_width(cell(r, column)));
  return widest + label_padding;
}

// As the cells and the title need; the last column fills the view.
int ListViewControl::header_width(int column) {
  const int fit = fitting_width(column);
  if (column < column_count() - 1) {
    return std::max(fit, string_width(columns_[static_cast<std::size_t>(column)].title) + title_padding);
  }
  int others = 0;
  for (int c = 0; c < column; ++c) others += columns_[static_cast<std::size_t>(c)].width;
  return std::max(fit, inner_width() - others);
}

// Inside a one-pixel border where the control has one.
int ListViewControl::inner_width() const {
  return rect().width - ((style() & window_style::border) ? 2 : 0);
}

void ListViewControl::set_column_width(int index, int width) {
  if (index < 0 || index >= column_count()) return;
  const int w = width >= 0 ? width : width == fit_with_title ? header_width(index) : fitting_width(index);
  columns_[static_cast<std::size_t>(index)].width = w;
}

std::string ListViewControl::cell(int row, int column) {
  if (row < 0 || row >= row_count() || column < 0) return {};
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string();
}

bool ListViewControl::row_selected(int row) { return std::binary_search(selected_.begin(), selected_.end(), row); }

// The rows are clicked in turn (with Ctrl after the first): the last one
// clicked has the focus rectangle.
bool ListViewControl::select(ControlHost& host, const std::vector<int>& rows) {
  host.focus(id());
  select_rows(rows);
  for (int r : rows) {
    if (r >= 0 && r < row_count()) focus_row_ = r;
  }
  return true;
}

void ListViewControl::select_rows(const std::vector<int>& rows) {
  selected_.clear();
  for (int r : rows) {
    if (r >= 0 && r < static_cast<int>(rows_.size())) selected_.push_back(r);
  }
  std::sort(selected_.begin(), selected_.end());
  selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
}

void ListViewControl::describe(ControlState& state) const {
  Control::describe(state);
  state.extended_style = extended_style_;
  state.columns = columns_;
  // One cell per column in the state, "" where nothing was set.
  for (const auto& row : rows_) {
    std::vector<std::string> cells = row;
    cells.resize(columns_.size());
    state.rows.push_back(std::move(cells));
  }
  state.selected_rows = selected_;
}

namespace {
// Where the report view puts its text, as Wine draws it: the header is the
// font's height and 4 more, a row the font's height and 1 more; a title
// keeps 8 pixels clear on either side, a row's own text starts 7 in and the
// other cells' 5, and each ends at its column's right edge.
constexpr int header_room = 4;
constexpr int row_room = 1;
constexpr int title_margin = 8;
constexpr int first_cell_margin = 7;
constexpr int cell_margin = 5;
// The selection's bar starts 2 pixels into the first column.
constexpr int selection_inset = 2;
constexpr int label_tail = 7;
constexpr std::uint32_t highlight_text = paint::colour::white;  // COLOR_HIGHLIGHTTEXT

// The pixels of DrawFocusRect: every other one along the edges of r,
// inverted, on a grid fixed to the control.
void focus_rect(Bitmap& b, const Rect& r) {
  const auto invert = [&](int x, int y) {
    if (b.contains(x, y) && (x + y) % 2 != 0) b.set(x, y, b.at(x, y) ^ 0xFFFFFF);
  };
  for (int x = r.x; x < r.x + r.width; ++x) {
    invert(x, r.y);
    if (r.height > 1) invert(x, r.y + r.height - 1);
  }
  for (int y = r.y + 1; y < r.y + r.height - 1; ++y) {
    invert(r.x, y);
    if (r.width > 1) invert(r.x + r.width - 1, y);
  }
}
}  // namespace

void ListViewControl::paint(Bitmap& b) const { paint_focused(b, false); }

// Report view: a header of column buttons (and an empty one after the last
// column), then the rows, cell by cell, each text cut with "..." where its
// column is too narrow. The selection shows while the list view has the
// focus, or always with LVS_SHOWSELALWAYS, then in the face colour; the
// row the user last clicked has the focus rectangle. Painted on a picture
// of the client area, so that nothing leaves the control.
void ListViewControl::paint_focused(Bitmap& b, bool focused) const {
  const Rect r = paint_frame(b);
  if (r.width <= 0 || r.height <= 0) return;
  Bitmap view(r.width, r.height, paint::colour::white);
  const FontSpec font = shown_font();
  paint::TextPainter& painter = paint::text_painter();
  const auto width_of = [&](std::string_view t) { return painter.width(t, font); };
  const auto text = [&](const Rect& room, std::string_view t, std::uint32_t c) {
    if (room.width > 0) paint::text_line(view, room, end_ellipsis(t, room.width, width_of), font, c, paint::Align::left);
  };
  const int h = painter.line_height(font);
  const int header = columns_.empty() ? 0 : h + header_room;
  const int row_height = h + row_room;
  const bool full_row = (extended_style_ & list_view_style::ex_full_row_select) != 0;
  const bool grid = (extended_style_ & list_view_style::ex_grid_lines) != 0;
  const bool shown = focused || (style() & list_view_style::show_selection_always) != 0;
  const std::uint32_t bar = focused ? paint::colour::highlight : system_colour::button_face;
  const std::uint32_t bar_text = focused ? highlight_text : system_colour::button_text;
  // Column edges are summed wide and cut to the view's width.
  const auto edge = [&](long long v) { return static_cast<int>(std::min<long long>(v, r.width)); };
  std::vector<int> lefts;
  long long x = 0;
  for (const ColumnState& c : columns_) {
    lefts.push_back(edge(x));
    x += std::max(c.width, 0);
  }
  lefts.push_back(edge(x));
  const auto button = [&](const Rect& head) {
    view.fill(head, system_colour::button_face);
    paint::soft_raised_edge(view, head);
  };
  for (std::size_t k = 0; k < columns_.size(); ++k) {
    const Rect head{lefts[k], 0, lefts[k + 1] - lefts[k], header};
    if (head.width <= 0) continue;
    button(head);
    text({head.x + title_margin, 0, head.width - 2 * title_margin, header}, columns_[k].title, paint::colour::black);
  }
  // The empty button after the last column runs on past the view's right
  // edge, so that edge shows none of its frame.
  constexpr int past_the_edge = 2;
  if (!columns_.empty() && lefts.back() < r.width) {
    button({lefts.back(), 0, r.width - lefts.back() + past_the_edge, header});
  }
  const int all = lefts.back();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const long long top = header + static_cast<long long>(i) * row_height;
    if (top >= r.height) break;
    const int y = static_cast<int>(top);
    const bool chosen = shown && std::binary_search(selected_.begin(), selected_.end(), static_cast<int>(i));
    // Without full-row select the bar is the row's label: its text and 7
    // pixels after it, within the first column.
    const int label_end = lefts.size() > 1 && !rows_[i].empty()
                              ? static_cast<int>(std::min<long long>(
                                    first_cell_margin + static_cast<long long>(width_of(rows_[i][0])) + label_tail,
                                    lefts[1]))
                              : 0;
    const int bar_end = full_row ? all : label_end;
    const Rect lit{selection_inset, y, std::max(bar_end - selection_inset, 0), row_height};
    if (chosen) view.fill(lit, bar);
    for (std::size_t k = 0; k < columns_.size(); ++k) {
      const int w = lefts[k + 1] - lefts[k];
      const int margin = k == 0 ? first_cell_margin : cell_margin;
      const std::string_view cell = k < rows_[i].size() ? std::string_view(rows_[i][k]) : std::string_view();
      const bool on_bar = chosen && (full_row || k == 0);
      text({lefts[k] + margin, y + row_room, w - margin, h}, cell, on_bar ? bar_text : paint::colour::black);
      if (grid) view.fill({lefts[k] + w - 1, y, 1, row_height}, paint::colour::light);
    }
    if (focused && static_cast<int>(i) == focus_row_) focus_rect(view, lit);
  }
  // Grid lines run across the whole list, below the rows too.
  if (grid && row_height > 0) {
    for (int y = header + row_height - 1; y < r.height; y += row_height) view.fill({0, y, r.width, 1}, paint::colour::light);
  }
  for (int y = 0; y < r.height; ++y) {
    for (int vx = 0; vx < r.width; ++vx) b.set(r.x + vx, r.y + y, view.at(vx, y));
  }
}

}  // namespace tarn::platform::headless
