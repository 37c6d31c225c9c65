// SysListView32 in report view: columns with titles and widths, rows of
// cells, the selected rows, and the extended styles.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ListViewControl final : public Control, public platform::ListView {
 public:
  using Control::Control;
  platform::ListView* as_list_view() override { return this; }

  void set_extended_style(std::uint32_t style) override { extended_style_ = style; }
  std::uint32_t extended_style() override { return extended_style_; }

  // A column at the end; every row gets an empty cell for it.
  void add_column(const std::string& title, int width);
  // A row at index (clamped to the end) with its first cell; the others empty.
  int insert_row(int index, const std::string& text);
  // False when the row or column does not exist.
  bool set_cell(int row, int column, const std::string& text);
  const std::vector<ColumnState>& columns() const { return columns_; }
  std::vector<ColumnState>& columns() { return columns_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  // Exactly these rows become selected (those that exist), ascending.
  void select_rows(const std::vector<int>& rows);
  const std::vector<int>& selected_rows() const { return selected_; }

  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  std::uint32_t extended_style_ = 0;
  std::vector<ColumnState> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> selected_;
};

}  // namespace tarn::platform::headless
