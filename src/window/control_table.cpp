#include "window/control_table.h"

#include <array>

namespace tarn::window {

namespace {

using K = ControlKind;
using A = AfterCreate;

// Style bits: 0x50000000 child and visible; 0x800000 border; 0x200000 and
// 0x100000 the scroll bars; 0xB owner-drawn button, 0x8000 its flat frame;
// 0x80 a bitmap button; 0x3 and 0x9 the automatic check box and radio button.
// Extended style 0x200 is the sunken client edge. List views get their
// extended styles (full-row select 0x20; with grid lines, flat scroll bars and
// label tips 0x4121) after creation.
constexpr std::array<ControlRow, 27> rows{{
    {"WBUTTON", "SYS_TYPE", K::button, 0x5000000B, 0, 8, A::nothing, 0},
    {"WBUTTON", "FLAT_TYPE", K::button, 0x5000800B, 0, 8, A::focus_to_window, 0},
    {"WBUTTON", "XP_TYPE", K::button, 0x50008000, 0, 8, A::focus_to_window, 0},
    {"WBUTTON", "BMP_TYPE", K::button, 0x50000080, 0, 0, A::nothing, 0},
    {"WEDITBOX", "CLASSIC", K::edit, 0x508100C0, 0x200, 0, A::nothing, 0},
    {"WEDITBOX", "FLAT", K::edit, 0x50004000, 0x200, 8, A::nothing, 0},
    {"WEDITBOX", "MULTILINE", K::edit, 0x50B04084, 0x200, 0, A::nothing, 0},
    {"WRICHEDIT", "SINGLE", K::rich_edit, 0x50804080, 0x200, 0, A::hide_then_restore, 0},
    {"WRICHEDIT", "MULTILINE", K::rich_edit, 0x50304084, 0, 0, A::hide_then_restore, 0},
    {"WCOMBOBOX", "DROPLIST", K::combo_box, 0x50A00603, 0x200, 9, A::nothing, 0},
    {"WCOMBOBOX", "DROPDOWN", K::combo_box, 0x50800602, 0x200, 9, A::nothing, 0},
    {"WLISTBOX", "LSORT", K::list_box, 0x50A00142, 0x200, 8, A::nothing, 0},
    {"WLISTBOX", "LSTANDARD", K::list_box, 0x50A00143, 0x200, 8, A::nothing, 0},
    {"WLISTBOX", "LSTANDARD|LNOTIFY", K::list_box, 0x50B00141, 0x200, 8, A::nothing, 0},
    {"WSCROLLBAR", "HSCROLL", K::scroll_bar, 0x50000000, 0, 0, A::nothing, 0},
    {"WSCROLLBAR", "VSCROLL", K::scroll_bar, 0x50000001, 0, 0, A::nothing, 0},
    {"WLISTVIEW", "NORMAL", K::list_view, 0x50800001, 0, 0, A::nothing, 0},
    {"WLISTVIEW", "FULLSELECT", K::list_view, 0x50800001, 0, 0, A::nothing, 0x20},
    {"WLISTVIEW", "EXTENDED", K::list_view, 0x50800001, 0, 0, A::nothing, 0x4121},
    {"WCHECKBOX", "BORDER", K::button, 0x50800003, 0, 8, A::nothing, 0},
    {"WCHECKBOX", "NORMAL", K::button, 0x50000003, 0, 8, A::nothing, 0},
    {"WCHECKBOX", "FLAT", K::button, 0x50008003, 0, 8, A::nothing, 0},
    {"WRADIOBUTTON", "BORDER", K::button, 0x50800009, 0, 8, A::nothing, 0},
    {"WRADIOBUTTON", "NORMAL", K::button, 0x50000009, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "BORDER", K::static_box, 0x5080010B, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "NORMAL", K::static_box, 0x5000010B, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "BITMAP", K::static_box, 0x5000030E, 0, 0, A::nothing, 0},
}};

constexpr std::array<std::string_view, 10> type_words{
    "WBUTTON", "WEDITBOX", "WRICHEDIT", "WCOMBOBOX", "WLISTBOX",
    "WSCROLLBAR", "WLISTVIEW", "WCHECKBOX", "WRADIOBUTTON", "WSTATICBOX",
};

}  // namespace

std::span<const ControlRow> control_rows() { return rows; }

bool is_control_type(std::string_view upper_type) {
  for (std::string_view t : type_words) {
    if (t == upper_type) return true;
  }
  return false;
}

const ControlRow* find_control_row(std::string_view upper_type, std::string_view style_word) {
  for (const ControlRow& r : rows) {
    if (r.type_word == upper_type && r.style_word == style_word) return &r;
  }
  return nullptr;
}

}  // namespace tarn::window
