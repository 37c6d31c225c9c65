// SysListView32 in report view: columns with titles and widths, rows of
// cells, the selected rows, and the extended styles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ListViewControl final : public Control, public platform::ListView {
 public:
  explicit ListViewControl(const ControlSpec& spec) : Control(spec) { offer<platform::ListView>(this); }

  void set_extended_style(std::uint32_t style) override { extended_style_ = style; }

  // A column at the end; every row gets an empty cell for it.
  void add_column(const std::string& title, int width);
  // A row at index (past the end: appended) with its first cell; the others empty.
  int insert_row(int index, std::string_view text) override;
  // False when the row or column does not exist.
  bool set_cell(int row, int column, std::string_view text) override;

  int string_width(std::string_view text) override;
  // The font it shows and measures text in: its own, or the list view's
  // default (what Wine's list view measures with when given none).
  FontSpec shown_font() const;
  void insert_column(int index, std::string_view title) override;
  int column_count() override { return static_cast<int>(columns_.size()); }
  Column column(int index) override;
  void set_column_width(int index, int width) override;
  int row_count() override { return static_cast<int>(rows_.size()); }
  std::string cell(int row, int column) override;
  bool row_selected(int row) override;
  void select_rows(const std::vector<int>& rows) override;
  // The user selects exactly these rows (several with the Ctrl key held).
  bool select(ControlHost& host, const std::vector<int>& rows) override;
  const std::vector<ColumnState>& columns() const { return columns_; }
  std::vector<ColumnState>& columns() { return columns_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  // Exactly these rows become selected (those that exist), ascending.
  const std::vector<int>& selected_rows() const { return selected_; }

  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;
  void paint_focused(Bitmap& picture, bool focused) const override;

 private:
  std::uint32_t extended_style_ = 0;
  std::vector<ColumnState> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> selected_;
  int focus_row_ = -1;  // LVIS_FOCUSED: the row the user last clicked

  int fitting_width(int column);
  int header_width(int column);
  int inner_width() const;
};

}  // namespace tarn::platform::headless
