// BUTTON: push buttons (also drawn by the layer), check boxes and radio buttons.
#pragma once

#include "platform/headless/controls/control.h"

namespace tarn::platform::headless {

class ButtonControl final : public Control, public platform::Button {
 public:
  explicit ButtonControl(const ControlSpec& spec) : Control(spec) { offer<platform::Button>(this); }

  int check_state() override { return check_; }
  // As BM_SETCHECK: a push button stays unchecked.
  void set_check_state(int state) override;
  bool is_check_box() const;
  bool is_radio_button() const;
  std::uint32_t shown_style() const override;

  void click(ControlHost& host) override;
  // The click; false when the window's answer closed the window.
  bool click_and_tell(ControlHost& host);
  void double_click(ControlHost& host, std::optional<int> row) override;
  void key_down(ControlHost& host, int virtual_key) override;
  std::uint32_t face_colour() const override;
  std::uint32_t class_background() const override;
  void describe(ControlState& state) const override;
  void paint(Bitmap& picture) const override;

 private:
  // As BM_SETCHECK sets it; a radio button's tab stop goes with its check.
  void set_check(int state);

  int check_ = 0;
  std::optional<bool> tab_stop_;
};

}  // namespace tarn::platform::headless
