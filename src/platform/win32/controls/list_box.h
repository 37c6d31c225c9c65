// LISTBOX: rows of text and one selected row. A combo box's list takes the
// same five operations under its own message numbers (combo_box.h), so the
// class object is written once over a table of them.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/controls/control.h"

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

// Every operation but the add lets a list being filled redraw first.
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

extern template class Win32ItemList<platform::ListBox>;
extern template class Win32ItemList<platform::ComboBox>;

extern const ItemMessages list_box_messages;

// Rows added one after another repaint the list once (held_redraw.h).
class Win32ListBox final : public Win32ItemList<platform::ListBox> {
 public:
  Win32ListBox(HWND hwnd, ControlClass kind) : Win32ItemList(hwnd, kind, list_box_messages) {
    offer<platform::ListBox>(this);
  }
  int add_item(std::string_view text) override;
};

}  // namespace tarn::platform::win32
