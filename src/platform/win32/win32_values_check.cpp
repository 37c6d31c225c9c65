// The core names the Win32 values it needs without windows.h
// (win32_values.h); this build has windows.h, and stops when one of them
// is not the system's own. System colours are no constants of the headers:
// the Wine tests compare them with what the system gives.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include "platform/controls.h"
#include "platform/win32_values.h"

namespace tarn::platform::win32 {

namespace {

// Class names are compared without regard to case, as the system finds them.
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Usable in static_assert because it is constexpr: it walks both names together and stops at the
// first difference or at the end of the shorter one.
constexpr bool same_class_name(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (lower(*a) != lower(*b)) return false;
  }
  // At least one name has ended here, so they match only if both have: "Edit" against "EditX"
  // compares the terminator with X and fails.
  return *a == *b;
}

// The channels differ from each other so that a swapped order shows: RGB(1, 2, 3) is 0x030201, and
// with red and blue exchanged it would be 0x010203.
static_assert(rgb(1, 2, 3) == RGB(1, 2, 3) && rgb(255, 128, 7) == RGB(255, 128, 7));

// Each value has an assertion of its own, so a failed build points at the very name that differs.
// Nothing of this is left at run time.
static_assert(window_style::popup == WS_POPUP);
static_assert(window_style::child == WS_CHILD);
static_assert(window_style::visible == WS_VISIBLE);
static_assert(window_style::disabled == WS_DISABLED);
static_assert(window_style::clip_siblings == WS_CLIPSIBLINGS);
static_assert(window_style::clip_children == WS_CLIPCHILDREN);
// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so a test for it has to compare both
// bits and not just look for a non-zero result.
static_assert(window_style::caption == WS_CAPTION);
static_assert(window_style::border == WS_BORDER);
static_assert(window_style::dialog_frame == WS_DLGFRAME);
static_assert(window_style::vscroll == WS_VSCROLL);
static_assert(window_style::hscroll == WS_HSCROLL);
static_assert(window_style::system_menu == WS_SYSMENU);
static_assert(window_style::sizing_border == WS_THICKFRAME);
static_assert(window_style::minimize_box == WS_MINIMIZEBOX);
static_assert(window_style::maximize_box == WS_MAXIMIZEBOX);
static_assert(window_style::tab_stop == WS_TABSTOP);
static_assert(list_view_style::show_selection_always == LVS_SHOWSELALWAYS);
// Also a combination: caption, system menu, sizing border and the minimize and maximize boxes.
static_assert(window_style::overlapped_window == WS_OVERLAPPEDWINDOW);

// Extended styles are a separate set of bits, passed to CreateWindowEx in their own argument; they
// must not be mixed with the styles above.
static_assert(window_ex_style::topmost == WS_EX_TOPMOST);
static_assert(window_ex_style::client_edge == WS_EX_CLIENTEDGE);

// The button kinds are numbers in the low four bits, not flags: BS_AUTOCHECKBOX is 3 and
// BS_AUTORADIOBUTTON 9, which share a bit. A kind is therefore found by masking with type_mask and
// comparing; bitmap and flat are true flags outside the mask.
static_assert(button_style::push_button == BS_PUSHBUTTON);
static_assert(button_style::auto_check_box == BS_AUTOCHECKBOX);
static_assert(button_style::auto_radio_button == BS_AUTORADIOBUTTON);
static_assert(button_style::owner_draw == BS_OWNERDRAW);
static_assert(button_style::type_mask == BS_TYPEMASK);
static_assert(button_style::bitmap == BS_BITMAP);
static_assert(button_style::flat == BS_FLAT);

// Styles of a control class use the low 16 bits, and each class gives them its own meaning, so
// these values hold for edit controls only. ES_SUNKEN comes from richedit.h and is for rich-edit
// controls.
static_assert(edit_style::multiline == ES_MULTILINE);
static_assert(edit_style::auto_vscroll == ES_AUTOVSCROLL);
static_assert(edit_style::auto_hscroll == ES_AUTOHSCROLL);
static_assert(edit_style::sunken == ES_SUNKEN);

static_assert(list_box_style::notify == LBS_NOTIFY);
static_assert(list_box_style::sort == LBS_SORT);
static_assert(list_box_style::has_strings == LBS_HASSTRINGS);
static_assert(list_box_style::no_integral_height == LBS_NOINTEGRALHEIGHT);

// CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST 3, so testing the bit of the first also matches the
// second.
static_assert(combo_box_style::drop_down == CBS_DROPDOWN);
static_assert(combo_box_style::drop_down_list == CBS_DROPDOWNLIST);
static_assert(combo_box_style::has_strings == CBS_HASSTRINGS);
static_assert(combo_box_style::no_integral_height == CBS_NOINTEGRALHEIGHT);

// SBS_HORZ is 0: a horizontal bar is one without SBS_VERT, and no bit test can find it.
static_assert(scroll_bar_style::horizontal == SBS_HORZ);
static_assert(scroll_bar_style::vertical == SBS_VERT);

static_assert(list_view_style::report == LVS_REPORT);
// The LVS_EX values are no window styles: a list view takes and returns them through messages of
// its own, such as LVM_GETEXTENDEDLISTVIEWSTYLE.
static_assert(list_view_style::ex_grid_lines == LVS_EX_GRIDLINES);
static_assert(list_view_style::ex_full_row_select == LVS_EX_FULLROWSELECT);
static_assert(list_view_style::ex_flat_scroll_bar == LVS_EX_FLATSB);
static_assert(list_view_style::ex_label_tip == LVS_EX_LABELTIP);

// SS_SIMPLE and SS_BITMAP are type numbers in the low bits, of which a static control has one;
// SS_NOTIFY and SS_CENTERIMAGE are flags added to the type.
static_assert(static_style::simple == SS_SIMPLE);
static_assert(static_style::bitmap == SS_BITMAP);
static_assert(static_style::notify == SS_NOTIFY);
static_assert(static_style::centre_image == SS_CENTERIMAGE);

// Compared by content, since == on two string literals would compare addresses.
static_assert(same_class_name(class_name::button, WC_BUTTONA));
static_assert(same_class_name(class_name::edit, WC_EDITA));
// The rich-edit 1.0 class, the one riched32.dll registers; later versions of the control have
// other class names.
static_assert(same_class_name(class_name::rich_edit, RICHEDIT_CLASS10A));
static_assert(same_class_name(class_name::static_box, WC_STATICA));
static_assert(same_class_name(class_name::list_box, WC_LISTBOXA));
static_assert(same_class_name(class_name::combo_box, WC_COMBOBOXA));
static_assert(same_class_name(class_name::scroll_bar, WC_SCROLLBARA));
static_assert(same_class_name(class_name::list_view, WC_LISTVIEWA));

static_assert(message::create == WM_CREATE);
static_assert(message::size == WM_SIZE);
static_assert(message::close == WM_CLOSE);
static_assert(message::key_down == WM_KEYDOWN);
static_assert(message::char_typed == WM_CHAR);
static_assert(message::command == WM_COMMAND);
static_assert(message::timer == WM_TIMER);
static_assert(message::hscroll == WM_HSCROLL);
static_assert(message::vscroll == WM_VSCROLL);
static_assert(message::mouse_move == WM_MOUSEMOVE);
static_assert(message::left_down == WM_LBUTTONDOWN);
static_assert(message::left_up == WM_LBUTTONUP);
static_assert(message::left_double == WM_LBUTTONDBLCLK);
static_assert(message::right_down == WM_RBUTTONDOWN);
static_assert(message::right_up == WM_RBUTTONUP);
static_assert(message::right_double == WM_RBUTTONDBLCLK);
static_assert(message::sizing == WM_SIZING);

// One constant serves buttons and static controls because both codes are 0.
static_assert(notify_code::clicked == BN_CLICKED && notify_code::clicked == STN_CLICKED);
static_assert(notify_code::double_clicked == BN_DOUBLECLICKED);
// List boxes and combo boxes share these codes, 1 for a changed selection and 2 for a double
// click. The code alone does not tell which class sent it.
static_assert(notify_code::list_sel_change == LBN_SELCHANGE && notify_code::list_sel_change == CBN_SELCHANGE);
static_assert(notify_code::list_double_click == LBN_DBLCLK && notify_code::list_double_click == CBN_DBLCLK);
static_assert(notify_code::edit_change == EN_CHANGE);
// enter_pressed and tab_pressed are the layer's own, in no header.

static_assert(scroll_code::line_up == SB_LINEUP);
// The same numbers serve horizontal bars, where the headers call them left and right: SB_LINERIGHT
// is 1 as well.
static_assert(scroll_code::line_down == SB_LINEDOWN);
static_assert(scroll_code::page_up == SB_PAGEUP);
static_assert(scroll_code::page_down == SB_PAGEDOWN);
static_assert(scroll_code::thumb_position == SB_THUMBPOSITION);
static_assert(scroll_code::thumb_track == SB_THUMBTRACK);
static_assert(scroll_code::top == SB_TOP);
static_assert(scroll_code::bottom == SB_BOTTOM);
static_assert(scroll_code::end_scroll == SB_ENDSCROLL);

// The three answers of BM_GETCHECK, 0, 1 and 2.
static_assert(check_state::unchecked == BST_UNCHECKED);
static_assert(check_state::checked == BST_CHECKED);
static_assert(check_state::indeterminate == BST_INDETERMINATE);

// Both are -1, so one constant covers a failed request, or no selection, in either kind of list.
static_assert(list_error == LB_ERR && list_error == CB_ERR);

static_assert(virtual_key::back == VK_BACK);
static_assert(virtual_key::tab == VK_TAB);
static_assert(virtual_key::enter == VK_RETURN);
static_assert(virtual_key::escape == VK_ESCAPE);
static_assert(virtual_key::space == VK_SPACE);
static_assert(virtual_key::left == VK_LEFT);
static_assert(virtual_key::up == VK_UP);
static_assert(virtual_key::right == VK_RIGHT);
static_assert(virtual_key::down == VK_DOWN);
// The keypad digits follow one another from here, as the function keys do from VK_F1, so checking
// the first of each run fixes the rest.
static_assert(virtual_key::numpad0 == VK_NUMPAD0);
static_assert(virtual_key::f1 == VK_F1);

// The ShowWindow commands the controls' interface names.
static_assert(show_command::hide == SW_HIDE);
static_assert(show_command::restore == SW_RESTORE);

}  // namespace

}  // namespace tarn::platform::win32
