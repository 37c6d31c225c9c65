// COMBOBOX: a field above a drop-down list, whose rows and selection take
// the list box's operations under CB_* messages.
#pragma once

#include "platform/win32/controls/list_box.h"

namespace tarn::platform::win32 {

extern const ItemMessages combo_box_messages;

class Win32ComboBox final : public Win32ItemList<platform::ComboBox> {
 public:
  Win32ComboBox(HWND hwnd, ControlClass kind) : Win32ItemList(hwnd, kind, combo_box_messages) {
    offer<platform::ComboBox>(this);
  }
};

}  // namespace tarn::platform::win32
