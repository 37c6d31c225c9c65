#include "platform/headless/controls/list_view.h"

#include <algorithm>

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

bool ListViewControl::select(ControlHost& host, const std::vector<int>& rows) {
  host.focus(id());
  select_rows(rows);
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

// Report view: a header of column buttons, then the rows, cell by cell.
void ListViewControl::paint(Bitmap& b) const {
  const Rect r = paint_frame(b);
  b.fill(r, paint::colour::white);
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
    paint::soft_raised_edge(b, head);
    paint::text_line(b, {head.x + 6, head.y, std::max(head.width - 8, 0), head.height}, c.title, shown_font(),
                     paint::colour::black, paint::Align::left);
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
      if (lit) b.fill({cx, y, w, h}, paint::colour::highlight);
      const std::string_view cell = k < rows_[i].size() ? std::string_view(rows_[i][k]) : std::string_view();
      paint::text_line(b, {cx + 2, y, std::max(w - 4, 0), h}, cell, shown_font(), lit ? paint::colour::white : paint::colour::black,
                       paint::Align::left);
      if (grid) b.fill({cx + w - 1, y, 1, h}, paint::colour::light);
    }
  }
  // Grid lines run across the whole list, below the rows too.
  if (!grid || h <= 0) return;
  for (int y = r.y + header + h - 1; y < r.y + r.height; y += h) b.fill({r.x, y, r.width, 1}, paint::colour::light);
}

}  // namespace tarn::platform::headless
