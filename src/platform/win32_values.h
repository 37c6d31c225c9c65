// The Win32 values the system's behaviour names (window and control styles,
// class names, messages and notification codes, virtual keys, colours), as
// named constants. The core uses these and never includes windows.h; the
// values travel through the window layer as plain numbers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarn::platform {

// A colour value: red + 256 green + 65536 blue, without masking.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + 256 * g + 65536 * b; }

// Window styles (WS_*).
namespace window_style {
constexpr std::uint32_t popup = 0x80000000;
constexpr std::uint32_t child = 0x40000000;
constexpr std::uint32_t visible = 0x10000000;
constexpr std::uint32_t disabled = 0x08000000;
constexpr std::uint32_t clip_siblings = 0x04000000;
constexpr std::uint32_t clip_children = 0x02000000;
constexpr std::uint32_t caption = 0xC00000;  // border and dialog frame
constexpr std::uint32_t border = 0x800000;
constexpr std::uint32_t dialog_frame = 0x400000;
constexpr std::uint32_t vscroll = 0x200000;
constexpr std::uint32_t hscroll = 0x100000;
constexpr std::uint32_t system_menu = 0x80000;
constexpr std::uint32_t sizing_border = 0x40000;
constexpr std::uint32_t minimize_box = 0x20000;
constexpr std::uint32_t maximize_box = 0x10000;
constexpr std::uint32_t tab_stop = 0x10000;
constexpr std::uint32_t overlapped_window = 0xCF0000;
}  // namespace window_style

// Extended window styles (WS_EX_*).
namespace window_ex_style {
constexpr std::uint32_t topmost = 0x8;
constexpr std::uint32_t client_edge = 0x200;
}  // namespace window_ex_style

// Button styles (BS_*).
namespace button_style {
constexpr std::uint32_t push_button = 0x0;
constexpr std::uint32_t auto_check_box = 0x3;
constexpr std::uint32_t auto_radio_button = 0x9;
constexpr std::uint32_t owner_draw = 0xB;
constexpr std::uint32_t type_mask = 0xF;
constexpr std::uint32_t bitmap = 0x80;
constexpr std::uint32_t flat = 0x8000;
}  // namespace button_style

// Edit and rich-edit styles (ES_*).
namespace edit_style {
constexpr std::uint32_t multiline = 0x4;
constexpr std::uint32_t auto_vscroll = 0x40;
constexpr std::uint32_t auto_hscroll = 0x80;
constexpr std::uint32_t sunken = 0x4000;  // rich edit only
}  // namespace edit_style

// List-box styles (LBS_*).
namespace list_box_style {
constexpr std::uint32_t notify = 0x1;
constexpr std::uint32_t sort = 0x2;
constexpr std::uint32_t has_strings = 0x40;
constexpr std::uint32_t no_integral_height = 0x100;
}  // namespace list_box_style

// Combo-box styles (CBS_*).
namespace combo_box_style {
constexpr std::uint32_t drop_down = 0x2;
constexpr std::uint32_t drop_down_list = 0x3;
constexpr std::uint32_t has_strings = 0x200;
constexpr std::uint32_t no_integral_height = 0x400;
}  // namespace combo_box_style

// Scroll-bar styles (SBS_*) and which bar a scroll operation addresses (SB_*).
namespace scroll_bar_style {
constexpr std::uint32_t horizontal = 0x0;
constexpr std::uint32_t vertical = 0x1;
}  // namespace scroll_bar_style

// List-view styles (LVS_*, LVS_EX_*).
namespace list_view_style {
constexpr std::uint32_t report = 0x1;
constexpr std::uint32_t show_selection_always = 0x8;
constexpr std::uint32_t ex_grid_lines = 0x1;
constexpr std::uint32_t ex_full_row_select = 0x20;
constexpr std::uint32_t ex_flat_scroll_bar = 0x100;
constexpr std::uint32_t ex_label_tip = 0x4000;
}  // namespace list_view_style

// Static styles (SS_*).
namespace static_style {
constexpr std::uint32_t simple = 0xB;
constexpr std::uint32_t bitmap = 0xE;
constexpr std::uint32_t notify = 0x100;
constexpr std::uint32_t centre_image = 0x200;
}  // namespace static_style

// Window class names, as the window system spells them.
namespace class_name {
constexpr const char* button = "BUTTON";
constexpr const char* edit = "EDIT";
constexpr const char* rich_edit = "RICHEDIT";  // riched32.dll
constexpr const char* static_box = "STATIC";
constexpr const char* list_box = "LISTBOX";
constexpr const char* combo_box = "COMBOBOX";
constexpr const char* scroll_bar = "SCROLLBAR";
constexpr const char* list_view = "SysListView32";
}  // namespace class_name

// Window messages (WM_*) the core names.
namespace message {
constexpr int create = 0x1;
constexpr int size = 0x5;
constexpr int close = 0x10;
constexpr int key_down = 0x100;
constexpr int char_typed = 0x102;
constexpr int command = 0x111;
constexpr int timer = 0x113;
constexpr int hscroll = 0x114;
constexpr int vscroll = 0x115;
constexpr int mouse_move = 0x200;
constexpr int left_down = 0x201;
constexpr int left_up = 0x202;
constexpr int left_double = 0x203;
constexpr int right_down = 0x204;
constexpr int right_up = 0x205;
constexpr int right_double = 0x206;
constexpr int sizing = 0x214;
}  // namespace message

// Control notification codes (the high word of WM_COMMAND's wParam).
namespace notify_code {
constexpr int clicked = 0;           // BN_CLICKED; also STN_CLICKED
constexpr int double_clicked = 5;    // BN_DOUBLECLICKED
constexpr int list_sel_change = 1;   // LBN_SELCHANGE, CBN_SELCHANGE
constexpr int list_double_click = 2; // LBN_DBLCLK, CBN_DBLCLK
constexpr int edit_change = 0x300;   // EN_CHANGE
constexpr int enter_pressed = 0x0A00;  // the layer's own, for CONTROLNOTIFY
constexpr int tab_pressed = 0x0A01;    // the layer's own, for CONTROLNOTIFY
}  // namespace notify_code

// Scroll codes (SB_*) of scroll events.
namespace scroll_code {
constexpr int line_up = 0;
constexpr int line_down = 1;
constexpr int page_up = 2;
constexpr int page_down = 3;
constexpr int thumb_position = 4;
constexpr int thumb_track = 5;
constexpr int top = 6;
constexpr int bottom = 7;
constexpr int end_scroll = 8;
}  // namespace scroll_code

// Check states (BST_*).
namespace check_state {
constexpr int unchecked = 0;
constexpr int checked = 1;
constexpr int indeterminate = 2;
}  // namespace check_state

// Neutral answers a list operation gives for an error (LB_ERR, CB_ERR).
constexpr int list_error = -1;
// The rows a list or combo box of the headless layer holds: a script that
// adds in a loop keeps its memory bounded, and gets list_error past it.
constexpr std::size_t max_list_rows = std::size_t{1} << 20;

// Virtual-key codes (VK_*) the core names beyond letters and digits.
namespace virtual_key {
constexpr int back = 0x08;
constexpr int tab = 0x09;
constexpr int enter = 0x0D;
constexpr int escape = 0x1B;
constexpr int space = 0x20;
constexpr int left = 0x25;
constexpr int up = 0x26;
constexpr int right = 0x27;
constexpr int down = 0x28;
constexpr int numpad0 = 0x60;
constexpr int f1 = 0x70;
}  // namespace virtual_key

// System colours of the classic look, as the layer's windows start with them.
namespace system_colour {
constexpr std::uint32_t window = 0xFFFFFF;       // COLOR_WINDOW
constexpr std::uint32_t window_text = 0x000000;  // COLOR_WINDOWTEXT
constexpr std::uint32_t button_face = 0xF0F0F0;  // COLOR_BTNFACE
constexpr std::uint32_t button_text = 0x000000;  // COLOR_BTNTEXT
}  // namespace system_colour

}  // namespace tarn::platform
