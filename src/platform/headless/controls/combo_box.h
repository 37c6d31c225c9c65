// COMBOBOX: a field above a drop-down list of rows, one of them selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ComboBoxControl final : public Control, public platform::ComboBox {
 public:
  explicit ComboBoxControl(const ControlSpec& spec) : Control(spec) { offer<platform::ComboBox>(this); }

  int add_item(std::string_view text) override;
  const std::vector<std::string>& items() const { return items_; }
  int selected() const { return selected_; }
  // The field shows the selected row (a drop-down list's only text).
  void set_selected(int row);

  int item_count() override { return static_cast<int>(items_.size()); }
  std::string item_text(int index) override;
  int selected() override { return selected_; }
  void select(int index) override { set_selected(index); }

  // The user picks a row from the dropped list: the window always hears of
  // the change. A drop-down combo box reports no double clicks.
  bool select(ControlHost& host, const std::vector<int>& rows) override;
  bool drop_list() const;
  // A drop-down list has no text of its own: setting one is refused, as the
  // window system refuses it; its field shows the selected row.
  void set_text(const std::string& text) override;

  // The class takes its border, scroll bars and client edge off itself.
  std::uint32_t shown_style() const override;
  std::uint32_t shown_ex_style() const override;
  // The window is as high as its field; the height it was given is the
  // dropped list's.
  int field_height() const;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

}  // namespace tarn::platform::headless
