// The columns, rows and cells of a report-style list view as Win32 keeps
// them: a row holds its texts by sub-item, and only sub-items that have a
// column (and the row's own text) take a text. The control supplies the text
// widths of its font and the width inside its frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace tarn::platform::headless {

class ListViewModel : public platform::ListView {
 public:
  void insert_column(int index, std::string_view title) override;
  int column_count() override { return static_cast<int>(columns_.size()); }
  Column column(int index) override { return has_column(index) ? columns_[index] : Column{}; }
  void set_column_width(int index, int width) override;
  void insert_row(int index, std::string_view text) override;
  int row_count() override { return static_cast<int>(rows_.size()); }
  void set_cell(int row, int column, std::string_view text) override;
  std::string cell(int row, int column) override;
  bool row_selected(int row) override { return has_row(row) && rows_[row].selected; }
  void select_rows(const std::vector<int>& rows) override;

  // The width inside the control's frame, that the last column can fill.
  virtual int inner_width() = 0;

  // What the view shows: each row's texts under the columns, the selection.
  std::vector<std::string> shown_row(int row) const;
  std::vector<int> selected_rows() const;
  const std::vector<Column>& columns() const { return columns_; }

 private:
  struct Row {
    std::vector<std::string> cells;  // by sub-item
    bool selected = false;
  };
  bool has_column(int index) const { return index >= 0 && index < static_cast<int>(columns_.size()); }
  bool has_row(int index) const { return index >= 0 && index < static_cast<int>(rows_.size()); }
  int fitting_width(int column);
  int header_width(int column);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
};

}  // namespace tarn::platform::headless
