#include "platform/headless/controls/list_view_model.h"

#include <algorithm>

namespace tarn::platform::headless {

// The room the list view leaves round a title: what "XX" takes in its font.
void ListViewModel::insert_column(int index, std::string_view title) {
  if (index < 0) return;
  const int at = std::min(index, column_count());
  const int width = string_width(title) + string_width("XX");
  columns_.insert(columns_.begin() + at, Column{std::string(title), width});
}

namespace {
// The room the list view leaves after a cell's text and after a title.
constexpr int label_padding = 12;
constexpr int title_padding = 11;
constexpr int fit_with_title = -2;  // LVSCW_AUTOSIZE_USEHEADER
}  // namespace

// As wide as the widest text in the column.
int ListViewModel::fitting_width(int column) {
  int widest = 0;
  for (int r = 0; r < row_count(); ++r) widest = std::max(widest, string_width(cell(r, column)));
  return widest + label_padding;
}

// As the cells and the title need; the last column fills the view.
int ListViewModel::header_width(int column) {
  if (column == column_count() - 1) {
    int others = 0;
    for (int c = 0; c < column; ++c) others += columns_[c].width;
    return std::max(fitting_width(column), inner_width() - others);
  }
  return std::max(fitting_width(column), string_width(columns_[column].title) + title_padding);
}

// A negative width asks the view to fit the column: to the title as well
// for -2, to the cells for any other.
void ListViewModel::set_column_width(int index, int width) {
  if (!has_column(index)) return;
  columns_[index].width = width >= 0 ? width : width == fit_with_title ? header_width(index) : fitting_width(index);
}

void ListViewModel::insert_row(int index, std::string_view text) {
  if (index < 0) return;
  const int at = std::min(index, row_count());
  rows_.insert(rows_.begin() + at, Row{{std::string(text)}, false});
}

void ListViewModel::set_cell(int row, int column, std::string_view text) {
  if (!has_row(row) || column < 0 || (column > 0 && column >= column_count())) return;
  std::vector<std::string>& cells = rows_[row].cells;
  if (static_cast<int>(cells.size()) <= column) cells.resize(column + 1);
  cells[column].assign(text);
}

std::string ListViewModel::cell(int row, int column) {
  if (!has_row(row) || column < 0) return {};
  const std::vector<std::string>& cells = rows_[row].cells;
  return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

void ListViewModel::select_rows(const std::vector<int>& rows) {
  for (Row& r : rows_) r.selected = false;
  for (int r : rows) {
    if (has_row(r)) rows_[r].selected = true;
  }
}

std::vector<std::string> ListViewModel::shown_row(int row) const {
  std::vector<std::string> shown(columns_.size());
  if (!has_row(row)) return shown;
  const std::vector<std::string>& cells = rows_[row].cells;
  for (std::size_t c = 0; c < shown.size() && c < cells.size(); ++c) shown[c] = cells[c];
  return shown;
}

std::vector<int> ListViewModel::selected_rows() const {
  std::vector<int> selected;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    if (rows_[r].selected) selected.push_back(r);
  }
  return selected;
}

}  // namespace tarn::platform::headless
