// Controls of the Win32 layer: a record per control the layer created (its
// class, and the font it gave it), and the class objects, which send the
// class's messages to the control.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <optional>

#include "platform/controls.h"

namespace tarn::platform::win32 {

class Win32Control {
 public:
  Win32Control(HWND hwnd, ControlClass kind) : hwnd_(hwnd), kind_(kind) {}
  virtual ~Win32Control();
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  ControlClass kind() const { return kind_; }
  // The control redraws in the font, and the font it had is released.
  void set_font(const FontSpec& spec);
  virtual std::optional<FontSpec> font() const;
  // The colours the window answers the control's colour requests with, and
  // its background brush, replaced (and the old one released) with them.
  void set_colours(const ControlColours& colours);
  const ControlColours& colours() const { return colours_; }
  HBRUSH brush() const { return brush_; }
  void set_notify(NotifyFlags flags);
  NotifyFlags notify() const { return notify_; }

  virtual platform::Button* as_button() { return nullptr; }
  virtual platform::Edit* as_edit() { return nullptr; }
  virtual platform::RichEdit* as_rich_edit() { return nullptr; }
  virtual platform::ListBox* as_list_box() { return nullptr; }
  virtual platform::ComboBox* as_combo_box() { return nullptr; }
  virtual platform::ScrollBar* as_scroll_bar() { return nullptr; }
  virtual platform::ListView* as_list_view() { return nullptr; }

 protected:
  bool has_own_font() const { return font_ != nullptr; }

 private:
  HWND hwnd_;
  ControlClass kind_;
  HFONT font_ = nullptr;
  ControlColours colours_;
  HBRUSH brush_ = nullptr;
  NotifyFlags notify_;
};

std::unique_ptr<Win32Control> make_control_record(HWND hwnd, ControlClass kind);

class Win32Button final : public Win32Control, public platform::Button {
 public:
  using Win32Control::Win32Control;
  platform::Button* as_button() override { return this; }
  int check_state() override;
  void set_check_state(int state) override;
};

class Win32Edit : public Win32Control, public platform::Edit {
 public:
  using Win32Control::Win32Control;
  platform::Edit* as_edit() override { return this; }
  void set_margins(int left, int right) override;
  Margins margins() override;
  int line_count() override;
  std::string line(int index, int max_length) override;
};

class Win32RichEdit final : public Win32Edit, public platform::RichEdit {
 public:
  Win32RichEdit(HWND hwnd, ControlClass kind);
  platform::RichEdit* as_rich_edit() override { return this; }
  void set_background(std::uint32_t colour) override;
  // riched32 answers neither EM_GETMARGINS nor a question for its
  // background, so the layer keeps what it set.
  void set_margins(int left, int right) override;
  Margins margins() override { return margins_; }
  std::uint32_t background() override { return background_; }
  void set_text_colour(std::uint32_t colour) override;
  std::uint32_t text_colour() override;
  // What the control draws its text in: its default character format.
  std::optional<FontSpec> font() const override;

 private:
  std::uint32_t background_;
  Margins margins_;
};

// The list box, combo box, scroll bar and list view objects are in
// win32_list_controls.h.

}  // namespace tarn::platform::win32
