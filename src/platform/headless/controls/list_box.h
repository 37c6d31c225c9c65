// LISTBOX: rows of text, kept sorted with LBS_SORT, and one selected row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/controls/control.h"
#include "platform/headless/controls/row_list.h"

namespace tarn::platform::headless {

class ListBoxControl final : public Control, public platform::ListBox {
 public:
  explicit ListBoxControl(const ControlSpec& spec) : Control(spec) { offer<platform::ListBox>(this); }

  // The row a new text goes to: the end, or with LBS_SORT before the first
  // row that sorts after it (case-insensitively, as the class compares).
  int add_item(std::string_view text) override;
  std::vector<std::string> items() const { return items_.all(); }
  // -1 for none; a row outside the list selects none.
  int selected() const { return selected_; }
  void set_selected(int row);

  int item_count() override { return static_cast<int>(items_.size()); }
  std::string item_text(int index) override;
  int selected() override { return selected_; }
  void select(int index) override { set_selected(index); }

  // The user's choice of one row, and a double click on a row.
  bool select(ControlHost& host, const std::vector<int>& rows) override;
  void double_click(ControlHost& host, std::optional<int> row) override;

  // The row height of the control's font, and how many rows fit.
  int row_height() const;
  bool overflows() const;
  std::uint32_t shown_style() const override;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  RowList items_;
  int selected_ = -1;
};

}  // namespace tarn::platform::headless
