/*
 * Maps a type word and a style word to the window class, styles, font size and follow-up step of a
 * control, all as constant data. Lookups scan the rows in order, while the type words stand in a
 * second list that answers whether a type exists at all. Both are static, so the spans and row
 * pointers handed out stay valid for the whole run.
 */
#include "controls/control_table.h"

#include <array>

#include "platform/win32_values.h"

namespace tarn::controls {

namespace {

using K = ControlKind;
using A = AfterCreate;

namespace ws = platform::window_style;
namespace bs = platform::button_style;
namespace es = platform::edit_style;
namespace lbs = platform::list_box_style;
namespace cbs = platform::combo_box_style;
namespace sbs = platform::scroll_bar_style;
namespace lvs = platform::list_view_style;
namespace ss = platform::static_style;

// Every control is a visible child window.
constexpr std::uint32_t shown = ws::child | ws::visible;
constexpr std::uint32_t both_bars = ws::vscroll | ws::hscroll;
// This is an extended style and belongs in the ex_style column. Both columns are plain 32-bit
// numbers, so the compiler would not notice it being combined into the ordinary style.
constexpr std::uint32_t edge = platform::window_ex_style::client_edge;
// Without no_integral_height Windows shrinks a list box to a whole number of items, and the
// control would not keep the height the script asked for.
constexpr std::uint32_t list_strings = lbs::no_integral_height | lbs::has_strings;
constexpr std::uint32_t combo_strings = cbs::has_strings | cbs::no_integral_height;
// Extended list view styles have their own numbering and are set by a message after creation,
// which is why they fill the last column and not ex_style.
constexpr std::uint32_t extended_list_view =
    lvs::ex_label_tip | lvs::ex_flat_scroll_bar | lvs::ex_full_row_select | lvs::ex_grid_lines;

// The row count is part of the type: too many rows fail to compile, but too few leave blank rows
// at the end, so change it with the list. Check boxes and radio buttons share K::button with push
// buttons, since Windows makes them all from one class and tells them apart by style. Values are
// positional: style, extended style, font points, follow-up step, list view styles.
constexpr std::array<ControlRow, 27> rows{{
    {"WBUTTON", "SYS_TYPE", K::button, shown | bs::owner_draw, 0, 8, A::nothing, 0},
    {"WBUTTON", "FLAT_TYPE", K::button, shown | bs::flat | bs::owner_draw, 0, 8, A::focus_to_window, 0},
    {"WBUTTON", "XP_TYPE", K::button, shown | bs::flat | bs::push_button, 0, 8, A::focus_to_window, 0},
    {"WBUTTON", "BMP_TYPE", K::button, shown | bs::bitmap, 0, 0, A::nothing, 0},
    {"WEDITBOX", "CLASSIC", K::edit, shown | ws::border | ws::tab_stop | es::auto_hscroll | es::auto_vscroll, edge, 0,
     A::nothing, 0},
    {"WEDITBOX", "FLAT", K::edit, shown | es::sunken, edge, 8, A::nothing, 0},
    {"WEDITBOX", "MULTILINE", K::edit, shown | ws::border | both_bars | es::sunken | es::auto_hscroll | es::multiline,
     edge, 0, A::nothing, 0},
    {"WRICHEDIT", "SINGLE", K::rich_edit, shown | ws::border | es::sunken | es::auto_hscroll, edge, 0,
     A::hide_then_restore, 0},
    {"WRICHEDIT", "MULTILINE", K::rich_edit, shown | both_bars | es::sunken | es::auto_hscroll | es::multiline, 0, 0,
     A::hide_then_restore, 0},
    {"WCOMBOBOX", "DROPLIST", K::combo_box, shown | ws::border | ws::vscroll | combo_strings | cbs::drop_down_list,
     edge, 9, A::nothing, 0},
    {"WCOMBOBOX", "DROPDOWN", K::combo_box, shown | ws::border | combo_strings | cbs::drop_down, edge, 9, A::nothing,
     0},
    {"WLISTBOX", "LSORT", K::list_box, shown | ws::border | ws::vscroll | list_strings | lbs::sort, edge, 8,
     A::nothing, 0},
    {"WLISTBOX", "LSTANDARD", K::list_box, shown | ws::border | ws::vscroll | list_strings | lbs::sort | lbs::notify,
     edge, 8, A::nothing, 0},
    {"WLISTBOX", "LSTANDARD|LNOTIFY", K::list_box, shown | ws::border | both_bars | list_strings | lbs::notify, edge,
     8, A::nothing, 0},
    {"WSCROLLBAR", "HSCROLL", K::scroll_bar, shown | sbs::horizontal, 0, 0, A::nothing, 0},
    {"WSCROLLBAR", "VSCROLL", K::scroll_bar, shown | sbs::vertical, 0, 0, A::nothing, 0},
    {"WLISTVIEW", "NORMAL", K::list_view, shown | ws::border | lvs::report, 0, 0, A::nothing, 0},
    {"WLISTVIEW", "FULLSELECT", K::list_view, shown | ws::border | lvs::report, 0, 0, A::nothing,
     lvs::ex_full_row_select},
    {"WLISTVIEW", "EXTENDED", K::list_view, shown | ws::border | lvs::report, 0, 0, A::nothing, extended_list_view},
    {"WCHECKBOX", "BORDER", K::button, shown | ws::border | bs::auto_check_box, 0, 8, A::nothing, 0},
    {"WCHECKBOX", "NORMAL", K::button, shown | bs::auto_check_box, 0, 8, A::nothing, 0},
    {"WCHECKBOX", "FLAT", K::button, shown | bs::flat | bs::auto_check_box, 0, 8, A::nothing, 0},
    {"WRADIOBUTTON", "BORDER", K::button, shown | ws::border | bs::auto_radio_button, 0, 8, A::nothing, 0},
    {"WRADIOBUTTON", "NORMAL", K::button, shown | bs::auto_radio_button, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "BORDER", K::static_box, shown | ws::border | ss::notify | ss::simple, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "NORMAL", K::static_box, shown | ss::notify | ss::simple, 0, 8, A::nothing, 0},
    {"WSTATICBOX", "BITMAP", K::static_box, shown | ss::centre_image | ss::notify | ss::bitmap, 0, 0, A::nothing, 0},
}};

// Must name the same types as the rows. A type added to the rows alone would be found by
// find_control_row yet denied by is_control_type. The size matters here too, as an unfilled entry
// would be an empty string and make an empty word count as a type.
constexpr std::array<std::string_view, 10> type_words{
    "WBUTTON", "WEDITBOX", "WRICHEDIT", "WCOMBOBOX", "WLISTBOX",
    "WSCROLLBAR", "WLISTVIEW", "WCHECKBOX", "WRADIOBUTTON", "WSTATICBOX",
};

}  // namespace

std::span<const ControlRow> control_rows() { return rows; }

// Does no folding itself: a lower-case "wbutton" gives false, so the caller upper-cases first.
bool is_control_type(std::string_view upper_type) {
  for (std::string_view t : type_words) {
    if (t == upper_type) return true;
  }
  return false;
}

// Both words are needed, because FLAT belongs to WEDITBOX and to WCHECKBOX with different styles.
// The style word is compared whole and in its exact case: "LSTANDARD|LNOTIFY" is one word with a
// row of its own, not two flags to be split, and "flat" finds nothing. A null result does not tell
// a wrong type from a wrong style; is_control_type does.
const ControlRow* find_control_row(std::string_view upper_type, std::string_view style_word) {
  for (const ControlRow& r : rows) {
    if (r.type_word == upper_type && r.style_word == style_word) return &r;
  }
  return nullptr;
}

}  // namespace tarn::controls
