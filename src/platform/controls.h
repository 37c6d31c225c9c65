// Child controls of a window, addressed by the window and their id (100 up
// for a script's, small ids for the host's). Operations every class takes go
// by id here; what only one class does is an object of that class, found by
// window and id, null for a missing id or one of another class, so that a
// caller gives the neutral answer Win32 gives there (LB_ERR, 0, empty text).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layer_types.h"

namespace tarn::platform {

// The Win32 classes the layer creates controls of.
enum class ControlClass { button, edit, rich_edit, static_box, list_box, combo_box, scroll_bar, list_view };

// The class name the window system gives the class (upper case but for the
// list view, as Win32 spells them).
const char* class_name_of(ControlClass kind);

struct ControlSpec {
  ControlClass kind = ControlClass::rich_edit;
  int id = 0;
  Rect rect;
  std::uint32_t style = 0;  // Win32 style bits beyond child and visible
  std::string text;
  std::uint32_t ex_style = 0;
  // The font the control is made with; none keeps the system's. Given here
  // rather than set after, a layer can lay the control out once, in it.
  std::optional<FontSpec> font = std::nullopt;
};

// BUTTON: push buttons, check boxes, radio buttons.
class Button {
 public:
  virtual ~Button() = default;
  // 0 unchecked, 1 checked, 2 indeterminate (check_state in win32_values.h);
  // a push button is unchecked.
  virtual int check_state() = 0;
  // BM_SETCHECK: what a click on a check box or radio button leaves.
  virtual void set_check_state(int state) = 0;
};

// EDIT, and RICHEDIT, which takes the edit messages too.
class Edit {
 public:
  virtual ~Edit() = default;
  struct Margins {
    int left = 0;
    int right = 0;
    bool operator==(const Margins&) const = default;
  };
  // The blank room inside the control's left and right edges, in pixels.
  virtual void set_margins(int left, int right) = 0;
  virtual Margins margins() = 0;
  // EM_GETLINECOUNT: an empty control has one line.
  virtual int line_count() = 0;
  // EM_GETLINE: the line as the control delivers it, at most max_length
  // characters; empty text past the last line.
  virtual std::string line(int index, int max_length) = 0;
};

// RICHEDIT (riched32): the colours are its own, not the parent's to give.
// A rich edit is an Edit too (edit() finds it).
class RichEdit {
 public:
  virtual ~RichEdit() = default;
  // The colour behind the text.
  virtual void set_background(std::uint32_t colour) = 0;
  virtual std::uint32_t background() = 0;
  // The colour of all text, now and typed later.
  virtual void set_text_colour(std::uint32_t colour) = 0;
  virtual std::uint32_t text_colour() = 0;
};

// The texts and the selection of a list box or a combo box's list.
class ItemList {
 public:
  virtual ~ItemList() = default;
  // LB_ADDSTRING, CB_ADDSTRING: at the end, or in its place in a sorted
  // list; the index it went to, list_error when it could not go in (the
  // headless layer holds at most max_list_rows rows a list).
  virtual int add_item(std::string_view text) = 0;
  virtual int item_count() = 0;
  // LB_GETTEXT, CB_GETLBTEXT: empty text for an index outside the list.
  virtual std::string item_text(int index) = 0;
  // LB_GETCURSEL, CB_GETCURSEL: list_error while nothing is selected.
  virtual int selected() = 0;
  // LB_SETCURSEL, CB_SETCURSEL: an index outside the list selects nothing.
  virtual void select(int index) = 0;
};

// LISTBOX.
class ListBox : public ItemList {};

// COMBOBOX.
class ComboBox : public ItemList {};

// A SCROLLBAR control, or one of a window's own bars.
class ScrollBar {
 public:
  virtual ~ScrollBar() = default;
  struct Range {
    int min = 0;
    int max = 0;
    bool operator==(const Range&) const = default;
  };
  // SetScrollRange, redrawn. A range the system refuses (minimum above
  // maximum) becomes 0 to 0; the position is pulled into the new range.
  virtual void set_range(int min, int max) = 0;
  virtual Range range() = 0;
  // SetScrollPos, redrawn, held inside the range.
  virtual void set_position(int position) = 0;
  virtual int position() = 0;
  // GetScrollInfo's nTrackPos: where the user drags the thumb while a drag
  // lasts, the position otherwise.
  virtual int track_position() = 0;
};

// A window's own bars (SB_HORZ, SB_VERT).
enum class Bar { horizontal, vertical };

// SysListView32 in report view. Rows and columns count from 0; a cell is a
// row's sub-item, sub-item 0 being the row's own text.
class ListView {
 public:
  virtual ~ListView() = default;
  // LVM_SETEXTENDEDLISTVIEWSTYLE with mask 0: the extended styles, whole.
  virtual void set_extended_style(std::uint32_t style) = 0;
  struct Column {
    std::string title;
    int width = 0;
    bool operator==(const Column&) const = default;
  };
  // LVM_GETSTRINGWIDTH: the text's width in the list view's font.
  virtual int string_width(std::string_view text) = 0;
  // LVM_INSERTCOLUMN, left-aligned, as wide as the title and "XX" in the
  // list view's font; an index past the last column appends it, a negative
  // one inserts nothing. The cells from that column on move right.
  virtual void insert_column(int index, std::string_view title) = 0;
  virtual int column_count() = 0;
  // An index outside the columns gives an empty column.
  virtual Column column(int index) = 0;
  // LVM_SETCOLUMNWIDTH, in pixels. -2 fits the column to its title and
  // cells (the last column then fills the view), another negative width to
  // its cells.
  virtual void set_column_width(int index, int width) = 0;
  // LVM_INSERTITEM: a row with its text at the index (past the last row:
  // appended); the rows from there move down with their cells and states.
  // The row it became, -1 for a negative index.
  virtual int insert_row(int index, std::string_view text) = 0;
  virtual int row_count() = 0;
  // LVM_SETITEMTEXT, LVM_GETITEMTEXT. Only a row that is there, in column 0
  // or a column that is there, takes a text; false otherwise.
  virtual bool set_cell(int row, int column, std::string_view text) = 0;
  virtual std::string cell(int row, int column) = 0;
  // LVM_GETITEMSTATE with LVIS_SELECTED.
  virtual bool row_selected(int row) = 0;
  // Exactly these rows become selected, as the user selects them.
  virtual void select_rows(const std::vector<int>& rows) = 0;
};

// ShowWindow commands the core names.
namespace show_command {
constexpr int hide = 0;     // SW_HIDE
constexpr int restore = 9;  // SW_RESTORE
}  // namespace show_command

// A control's own colours: its text, and its background (the face of a push
// button the layer draws).
struct ControlColours {
  std::uint32_t text = 0;
  std::uint32_t background = 0;
  bool operator==(const ControlColours&) const = default;
};

// Which typed keys a control reports to its window instead of taking them.
struct NotifyFlags {
  bool tab = false;
  bool enter = false;
  bool operator==(const NotifyFlags&) const = default;
};

class Controls {
 public:
  virtual ~Controls() = default;

  // A visible child with an empty text but spec.text; false when the window
  // is not open, the id is taken (nothing is created then) or creation fails.
  virtual bool create_control(WindowHandle window, const ControlSpec& spec) = 0;
  virtual bool control_exists(WindowHandle window, int id) = 0;
  // The class of the control with the id; none when there is none.
  virtual std::optional<ControlClass> control_class(WindowHandle window, int id) = 0;
  // In the client coordinates of the window.
  virtual void set_control_rect(WindowHandle window, int id, const Rect& rect) = 0;
  virtual Rect control_rect(WindowHandle window, int id) = 0;
  virtual void set_control_text(WindowHandle window, int id, const std::string& text) = 0;
  // The whole text; empty text for a missing id.
  virtual std::string control_text(WindowHandle window, int id) = 0;
  // The control redraws in the font; the font it had before is released.
  virtual void set_control_font(WindowHandle window, int id, const FontSpec& font) = 0;
  // The font set last; none while the control keeps the system's font.
  virtual std::optional<FontSpec> control_font(WindowHandle window, int id) = 0;
  // The layer keeps both colours with the control, makes its background brush
  // of the background colour (releasing the one before) and repaints it; a
  // missing id does nothing. A new control has the system's button-text
  // colour on the button-face, window or scroll-bar colour of its class.
  virtual void set_control_colours(WindowHandle window, int id, const ControlColours& colours) = 0;
  virtual ControlColours control_colours(WindowHandle window, int id) = 0;
  // ShowWindow with the command (show_command).
  virtual void show_control(WindowHandle window, int id, int command) = 0;
  virtual bool control_visible(WindowHandle window, int id) = 0;
  // From now on a Tab or Enter typed into the control is reported to the
  // window as a control notification (tab_pressed, enter_pressed) instead.
  virtual void set_control_notify(WindowHandle window, int id, NotifyFlags flags) = 0;
  virtual NotifyFlags control_notify(WindowHandle window, int id) = 0;

  // The object of one class; null for a missing id or another class.
  virtual Button* button(WindowHandle window, int id) = 0;
  virtual Edit* edit(WindowHandle window, int id) = 0;  // EDIT and RICHEDIT
  virtual RichEdit* rich_edit(WindowHandle window, int id) = 0;
  virtual ListBox* list_box(WindowHandle window, int id) = 0;
  virtual ComboBox* combo_box(WindowHandle window, int id) = 0;
  virtual ScrollBar* scroll_bar(WindowHandle window, int id) = 0;
  virtual ListView* list_view(WindowHandle window, int id) = 0;
  // A window's own bar; null for a window that is not open.
  virtual ScrollBar* window_scroll_bar(WindowHandle window, Bar bar) = 0;
};

}  // namespace tarn::platform
