// The list box, combo box, scroll bar and list view objects of the Win32
// layer, a window's own bars, and the edit-line messages: thin wrappers that
// send each class its own messages.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/win32/win32_controls.h"

namespace tarn::platform::win32 {

// LB_* for a list box, CB_* for a combo box.
struct ItemMessages {
  UINT add;
  UINT count;
  UINT text_length;
  UINT text;
  UINT get_selection;
  UINT set_selection;
};
extern const ItemMessages list_box_messages;
extern const ItemMessages combo_box_messages;

template <class Interface>
class Win32ItemList : public Win32Control, public Interface {
 public:
  Win32ItemList(HWND hwnd, ControlClass kind, const ItemMessages& messages)
      : Win32Control(hwnd, kind), m_(messages) {}
  int add_item(std::string_view text) override;
  int item_count() override;
  std::string item_text(int index) override;
  int selected() override;
  void select(int index) override;

 private:
  const ItemMessages& m_;
};

class Win32ListBox final : public Win32ItemList<platform::ListBox> {
 public:
  Win32ListBox(HWND hwnd, ControlClass kind) : Win32ItemList(hwnd, kind, list_box_messages) {}
  platform::ListBox* as_list_box() override { return this; }
};

class Win32ComboBox final : public Win32ItemList<platform::ComboBox> {
 public:
  Win32ComboBox(HWND hwnd, ControlClass kind) : Win32ItemList(hwnd, kind, combo_box_messages) {}
  platform::ComboBox* as_combo_box() override { return this; }
};

// A scroll-bar control (SB_CTL) or a window's own bar (SB_HORZ, SB_VERT).
class Win32Bar final : public platform::ScrollBar {
 public:
  Win32Bar(HWND hwnd, int bar) : hwnd_(hwnd), bar_(bar) {}
  void set_range(int min, int max) override;
  Range range() override;
  void set_position(int position) override;
  int position() override;
  int track_position() override;

 private:
  HWND hwnd_;
  int bar_;
};

class Win32ScrollBar final : public Win32Control {
 public:
  Win32ScrollBar(HWND hwnd, ControlClass kind) : Win32Control(hwnd, kind), bar_(hwnd, SB_CTL) {}
  platform::ScrollBar* as_scroll_bar() override { return &bar_; }

 private:
  Win32Bar bar_;
};

class Win32ListView final : public Win32Control, public platform::ListView {
 public:
  using Win32Control::Win32Control;
  platform::ListView* as_list_view() override { return this; }
  void set_extended_style(std::uint32_t style) override;
  std::uint32_t extended_style() override;
  int string_width(std::string_view text) override;
  void insert_column(int index, std::string_view title) override;
  int column_count() override;
  Column column(int index) override;
  void set_column_width(int index, int width) override;
  int insert_row(int index, std::string_view text) override;
  int row_count() override;
  bool set_cell(int row, int column, std::string_view text) override;
  std::string cell(int row, int column) override;
  bool row_selected(int row) override;
  void select_rows(const std::vector<int>& rows) override;
};

// EM_GETLINECOUNT and EM_GETLINE of an edit or rich-edit control.
int edit_line_count(HWND edit);
std::string edit_line(HWND edit, int index, int max_length);

}  // namespace tarn::platform::win32
