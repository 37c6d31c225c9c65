#include "platform/headless/controls/list_view.h"

#include <algorithm>

namespace tarn::platform::headless {

void ListViewControl::add_column(const std::string& title, int width) {
  columns_.push_back({title, width});
  for (auto& row : rows_) row.resize(columns_.size());
}

int ListViewControl::insert_row(int index, const std::string& text) {
  const int at = std::clamp(index, 0, static_cast<int>(rows_.size()));
  std::vector<std::string> row(std::max<std::size_t>(columns_.size(), 1));
  row[0] = text;
  rows_.insert(rows_.begin() + at, std::move(row));
  for (int& s : selected_) {
    if (s >= at) ++s;
  }
  return at;
}

bool ListViewControl::set_cell(int row, int column, const std::string& text) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0) return false;
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(std::max<std::size_t>(columns_.size(), 1))) return false;
  if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = text;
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

}  // namespace tarn::platform::headless
